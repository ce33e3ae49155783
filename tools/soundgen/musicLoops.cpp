/*
 * Composes four-bar stereo themes by placing notes of the Instruments voices at times counted in
 * beats. Four of them are plain score data handed to arpeggioTheme(), which lays arpeggio, pads,
 * bass and melody into one buffer; lively() does its own mixing because it adds drums and a busier
 * bass. In both, arpeggioTone() turns pattern steps into notes of the current chord, and the
 * buffer is normalised once everything is mixed, so the amplitudes in the scores matter relative
 * to one another.
 */
#include "musicLoops.h"

#include "instruments.h"

#include <array>
#include <vector>

namespace {

constexpr float kPeak = 0.7f;
constexpr int kBars = 4;
constexpr int kBeatsPerBar = 4;

struct Chord {
    std::array<int, 3> tones;  // MIDI notes
    int root;                  // MIDI note of the bass
};

struct Melody {
    // Counted from the start of the theme, not of the bar: 0 to 16 spans the four bars, and beat 6
    // is the third beat of bar two.
    double beat;
    int note;
};

float midi(int note) { return Instruments::midiFrequency(note); }

// Steps past the third tone carry on an octave higher. For the chord 57, 60, 64, step 2 is 64,
// step 3 is 57 + 12 = 69 and step 4 is 72. Steps must not be negative.
int arpeggioTone(const Chord &chord, int step) { return chord.tones[step % 3] + 12 * (step / 3); }

// A theme of four bars: an arpeggio over the chords, held pad tones, a bass on
// the bar's halves and a bell melody on top.
struct ArpeggioScore {
    double bpm;
    Chord chords[kBars];
    // Steps for arpeggioTone(), not notes, so one pattern fits every chord.
    int pattern[8];
    // The pattern restarts with each bar and wraps after eight steps. With 12 steps a bar, three
    // to a beat, its first four entries are played again to fill the bar.
    int stepsPerBar;  // arpeggio notes a bar, walking the pattern
    float pluckAmplitude;
    float pluckDecay;
    float pan;  // the arpeggio alternates between -pan and +pan
    std::vector<Melody> melody;
    float bellAmplitude;
    float bellDecay;
};

// At 80 beats a minute a beat is 0.75 seconds and the theme 12 seconds; a bar of 8 steps then has
// one every 0.375 seconds.
SoundBuffer arpeggioTheme(const ArpeggioScore &score) {
    const double beat = 60.0 / score.bpm;
    SoundBuffer buffer(2, beat * kBeatsPerBar * kBars, true);
    const double step = kBeatsPerBar * beat / score.stepsPerBar;
    for (int bar = 0; bar < kBars; ++bar) {
        const Chord &chord = score.chords[bar];
        const double barStart = bar * kBeatsPerBar * beat;
        for (int i = 0; i < score.stepsPerBar; ++i) {
            const float pan = i % 2 == 0 ? -score.pan : score.pan;
            // The length is 0 because a pluck rings by its decay alone and runs on under the
            // following notes.
            Instruments::pluck(
                buffer,
                {barStart + i * step, 0, midi(arpeggioTone(chord, score.pattern[i % 8])), score.pluckAmplitude, pan}, 6,
                score.pluckDecay);
        }
        // The pads sound an octave below the arpeggio's chord. They are held for the whole bar and
        // released after it, so one chord fades out under the next.
        for (int tone : chord.tones)
            Instruments::pad(buffer, {barStart, kBeatsPerBar * beat, midi(tone - 12), 0.05f, 0});
        // The bass notes fall on beats 0 and 2 of the bar and last 1.3 beats, which leaves a gap
        // before the next one.
        for (int half = 0; half < 2; ++half)
            Instruments::bass(buffer, {barStart + half * 2 * beat, 1.3 * beat, midi(chord.root), 0.28f, 0});
    }
    for (const Melody &m : score.melody)
        Instruments::bell(buffer, {m.beat * beat, 0, midi(m.note), score.bellAmplitude, 0.1f}, score.bellDecay);
    // Has to come last: anything mixed in afterwards would not be counted in the peak.
    buffer.normalise(kPeak);
    return buffer;
}

}  // namespace

SoundBuffer MusicLoops::calm() {
    return arpeggioTheme(
        {80,
         {{{57, 60, 64}, 45}, {{57, 60, 65}, 41}, {{55, 60, 64}, 48}, {{55, 59, 62}, 43}},
         {0, 1, 2, 3, 4, 3, 2, 1},
         8,
         0.22f,
         2.2f,
         0.35f,
         {{0, 76}, {2.5, 74}, {3, 72}, {4, 72}, {6, 69}, {8, 67}, {10, 72}, {12, 71}, {14, 74}, {15, 76}},
         0.12f,
         2.5f});
}

SoundBuffer MusicLoops::morocco() {
    return arpeggioTheme({96,
                          {{{62, 66, 69}, 38}, {{63, 67, 70}, 39}, {{62, 66, 69}, 38}, {{60, 63, 67}, 36}},
                          {0, 1, 2, 1, 0, 2, 1, 3},
                          12,
                          0.18f,
                          3.0f,
                          0.3f,
                          {{0, 74},
                           {1, 75},
                           {1.5, 78},
                           {2, 79},
                           {4, 78},
                           {5, 75},
                           {6, 74},
                           {8, 81},
                           {9, 79},
                           {10, 78},
                           {12, 75},
                           {13, 74},
                           {14, 72},
                           {15, 74}},
                          0.11f,
                          3.0f});
}

SoundBuffer MusicLoops::switzerland() {
    return arpeggioTheme(
        {100,
         {{{67, 71, 74}, 43}, {{60, 64, 67}, 48}, {{62, 66, 69}, 50}, {{67, 71, 74}, 43}},
         {0, 2, 1, 2, 0, 2, 1, 2},
         12,
         0.2f,
         2.6f,
         0.4f,
         {{0, 79}, {1, 83}, {2, 86}, {4, 84}, {5, 79}, {6, 76}, {8, 78}, {9, 81}, {10, 86}, {12, 83}, {14, 79}},
         0.12f,
         2.2f});
}

SoundBuffer MusicLoops::bonus() {
    return arpeggioTheme({132,
                          {{{60, 64, 67}, 48}, {{57, 60, 64}, 45}, {{53, 57, 60}, 41}, {{55, 59, 62}, 43}},
                          {0, 1, 2, 3, 2, 1, 2, 3},
                          16,
                          0.15f,
                          4.5f,
                          0.45f,
                          {{0, 72},
                           {0.5, 76},
                           {1, 79},
                           {2, 84},
                           {4, 81},
                           {5, 76},
                           {6, 72},
                           {8, 77},
                           {9, 81},
                           {10, 84},
                           {12, 83},
                           {13, 79},
                           {14, 74},
                           {15, 79}},
                          0.1f,
                          3.5f});
}

// At 120 beats a minute a beat lasts 0.5 seconds and the theme 8 seconds. There are no pads; the
// drums and a bass note on every beat carry it instead.
SoundBuffer MusicLoops::lively() {
    const double beat = 60.0 / 120.0;
    SoundBuffer buffer(2, beat * kBeatsPerBar * kBars, true);
    const Chord chords[kBars] = {{{62, 65, 69}, 38}, {{58, 62, 65}, 46}, {{60, 64, 67}, 48}, {{57, 61, 64}, 45}};
    const int pattern[8] = {0, 1, 2, 1, 3, 2, 1, 2};
    // A fixed seed makes the hi-hats come out the same on every run. The noise calls share this
    // generator, so adding or reordering one changes the samples of those after it.
    Lcg random(0x11e1eu);
    for (int bar = 0; bar < kBars; ++bar) {
        const Chord &chord = chords[bar];
        const double barStart = bar * kBeatsPerBar * beat;
        // Sixteen steps a bar play the eight-step pattern exactly twice, one note every 0.125
        // seconds.
        for (int sixteenth = 0; sixteenth < 16; ++sixteenth) {
            const float pan = sixteenth % 2 == 0 ? -0.4f : 0.4f;
            Instruments::pluck(
                buffer,
                {barStart + sixteenth * beat / 4, 0, midi(arpeggioTone(chord, pattern[sixteenth % 8])), 0.16f, pan}, 5,
                4.5f);
        }
        for (int b = 0; b < kBeatsPerBar; ++b) {
            const double at = barStart + b * beat;
            // Even beats take the root and odd beats the fifth, seven semitones above: 38 and 45
            // in the first bar.
            Instruments::bass(buffer, {at, 0.8 * beat, midi(chord.root + (b % 2 == 0 ? 0 : 7)), 0.3f, 0});
            // Noise ignores the length and frequency, hence the zeros. The hit on the beat is
            // quiet and fades in about 0.12 seconds; the one half a beat later is louder and lasts
            // about 0.2.
            Instruments::noise(buffer, {at, 0, 0, 0.05f, 0.2f}, 60, true, random);
            Instruments::noise(buffer, {at + beat / 2, 0, 0, 0.12f, 0.2f}, 35, true, random);
            // A quick drop from 120 to 45 Hz within 0.18 seconds acts as the bass drum, on beats 0
            // and 2 of the bar.
            if (b % 2 == 0) Instruments::glide(buffer, {at, 0.18, 120, 0.55f, 0}, 45);
        }
    }
    const Melody melody[] = {{0, 74}, {1.5, 77}, {2, 76},  {3, 74},  {4, 70},  {6, 72},
                             {8, 72}, {9.5, 76}, {10, 79}, {12, 76}, {13, 73}, {14, 69}};
    for (const Melody &m : melody) Instruments::bell(buffer, {m.beat * beat, 0, midi(m.note), 0.1f, -0.1f}, 3.0f);
    buffer.normalise(kPeak);
    return buffer;
}
