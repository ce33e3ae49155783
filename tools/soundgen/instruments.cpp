/*
 * Synthesises each voice sample by sample and adds it to the caller's buffer, so notes overlap
 * simply by being mixed in turn. Every voice turns the note's start into a first frame, works out
 * how many frames it sounds, and shapes its wave with a short attack or swell so that it does not
 * begin with a jump. Pluck, bell and noise last as long as their decay takes to fade, while pad,
 * bass and glide follow the note's length. No state remains between calls except in the random
 * generator that noise() is given.
 */
#include "instruments.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr double kAttack = 0.004;

// Seconds until an exponential decay falls below one thousandth.
double ringTime(double decay) { return std::log(1000.0) / decay; }

std::int64_t frameAt(double seconds) { return std::llround(seconds * SoundBuffer::kRate); }

// A straight ramp from 0 to 1; without it a voice could start at full level and click.
float attack(double t, double time = kAttack) { return t < time ? static_cast<float>(t / time) : 1.0f; }

// Rises over rise seconds, holds, and falls over fall seconds after hold.
float swell(double t, double rise, double hold, double fall) {
    if (t < rise) return static_cast<float>(0.5 - 0.5 * std::cos(t / rise * 3.141592653589793));
    if (t < hold) return 1.0f;
    if (t < hold + fall) return static_cast<float>(0.5 + 0.5 * std::cos((t - hold) / fall * 3.141592653589793));
    return 0.0f;
}

}  // namespace

// Note 69 is 440 Hz and twelve notes double the frequency, so 57 gives 220 Hz and 81 gives 880 Hz.
float Instruments::midiFrequency(int note) { return 440.0f * std::pow(2.0f, (note - 69) / 12.0f); }

void Instruments::pluck(SoundBuffer &buffer, const Note &note, int harmonics, float decay) {
    struct Harmonic {
        double frequency, level, decay;
    };
    std::vector<Harmonic> parts;
    // Harmonics from 16 kHz up are left out. The second harmonic has level 1 / 2^1.5, about 0.35,
    // and decays 1.7 times as fast as the first.
    for (int k = 1; k <= harmonics && note.frequency * k < 16000; ++k)
        parts.push_back({note.frequency * k, 1.0 / std::pow(k, 1.5), decay * (1 + 0.7 * (k - 1))});
    const std::int64_t first = frameAt(note.start);
    // The first harmonic decays slowest, so its fading time covers the others. The decay must be
    // above zero; 2.2 gives about 3.1 seconds.
    const std::int64_t count = frameAt(ringTime(decay));
    for (std::int64_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / SoundBuffer::kRate;
        double value = 0;
        for (const Harmonic &h : parts) value += std::sin(kTwoPi * h.frequency * t) * h.level * std::exp(-t * h.decay);
        buffer.mixPanned(first + i, note.pan, static_cast<float>(value) * note.amplitude * attack(t));
    }
}

void Instruments::pad(SoundBuffer &buffer, const Note &note) {
    // Half the length at most, so that a short note finishes its rise before the release starts.
    const double rise = std::min(0.6, note.length / 2);
    const double fall = 0.8;
    const std::int64_t first = frameAt(note.start);
    const std::int64_t count = frameAt(note.length + fall);
    for (std::int64_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / SoundBuffer::kRate;
        const float level = note.amplitude * swell(t, rise, note.length, fall);
        const double octave = 0.25 * std::sin(kTwoPi * note.frequency * 2 * t);
        // The sides are 0.15 percent below and above the note: 219.67 and 220.33 Hz for 220 Hz.
        // The shared octave is not detuned. The note's pan has no effect here.
        const float left = static_cast<float>(std::sin(kTwoPi * note.frequency * 0.9985 * t) + octave) * level;
        const float right = static_cast<float>(std::sin(kTwoPi * note.frequency * 1.0015 * t) + octave) * level;
        if (buffer.channels() == 1) {
            buffer.mix(first + i, 0, (left + right) / 2);
        } else {
            buffer.mix(first + i, 0, left);
            buffer.mix(first + i, 1, right);
        }
    }
}

void Instruments::bass(SoundBuffer &buffer, const Note &note) {
    const double release = 0.06;
    const std::int64_t first = frameAt(note.start);
    const std::int64_t count = frameAt(note.length + release);
    for (std::int64_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / SoundBuffer::kRate;
        const double phase = kTwoPi * note.frequency * t;
        const double value = std::sin(phase) + 0.35 * std::sin(2 * phase) + 0.1 * std::sin(3 * phase);
        // The decay runs while the note is held, leaving about 8 percent after one second. The
        // swell then fades what is left over 0.06 seconds, so the note does not stop abruptly.
        const float level = note.amplitude * attack(t, 0.008) * static_cast<float>(std::exp(-t * 2.5)) *
                            swell(t, 0.0, note.length, release);
        buffer.mixPanned(first + i, note.pan, static_cast<float>(value) * level);
    }
}

void Instruments::bell(SoundBuffer &buffer, const Note &note, float decay) {
    struct Partial {
        double ratio, level, decay;
    };
    // The first partial decays at the plain rate and the others faster, so ringTime(decay) is long
    // enough for the whole sum.
    static const Partial partials[] = {{1.0, 1.0, 1.0}, {2.0, 0.5, 1.5}, {2.76, 0.35, 2.0}, {5.4, 0.15, 3.5}};
    const std::int64_t first = frameAt(note.start);
    const std::int64_t count = frameAt(ringTime(decay));
    for (std::int64_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / SoundBuffer::kRate;
        double value = 0;
        for (const Partial &p : partials)
            value += p.level * std::sin(kTwoPi * note.frequency * p.ratio * t) * std::exp(-t * decay * p.decay);
        buffer.mixPanned(first + i, note.pan, static_cast<float>(value) * note.amplitude * attack(t, 0.002));
    }
}

void Instruments::glide(SoundBuffer &buffer, const Note &note, float endFrequency) {
    const std::int64_t first = frameAt(note.start);
    const std::int64_t count = frameAt(note.length);
    // The phase is added up frame by frame because the frequency changes. Multiplying the current
    // frequency by the time would bend too far: a glide from 120 to 45 Hz would end at 45 - 75 =
    // -30 Hz.
    double phase = 0;
    for (std::int64_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / SoundBuffer::kRate;
        const double along = t / note.length;
        phase += kTwoPi * (note.frequency + (endFrequency - note.frequency) * along) / SoundBuffer::kRate;
        // Hold and fall add up to the note's length, so the fade reaches silence where the loop
        // ends.
        const float level = note.amplitude * swell(t, 0.01, note.length * 0.4, note.length * 0.6);
        buffer.mixPanned(first + i, note.pan, static_cast<float>(std::sin(phase) + 0.2 * std::sin(2 * phase)) * level);
    }
}

void Instruments::noise(SoundBuffer &buffer, const Note &note, float decay, bool bright, Lcg &random) {
    const std::int64_t first = frameAt(note.start);
    const std::int64_t count = frameAt(ringTime(decay));
    float previous = 0;
    for (std::int64_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / SoundBuffer::kRate;
        // One number is drawn per frame, so a burst's length also decides which numbers the next
        // burst gets from the same generator.
        const float white = random.range(-1.0f, 1.0f);
        // The difference between neighbouring samples cancels slow movement and keeps the fast;
        // halving it holds the result between -1 and 1.
        const float value = bright ? (white - previous) * 0.5f : white;
        previous = white;
        buffer.mixPanned(first + i, note.pan,
                         value * note.amplitude * attack(t, 0.001) * static_cast<float>(std::exp(-t * decay)));
    }
}
