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
  double beat;
  int note;
};

float midi(int note) { return Instruments::midiFrequency(note); }

int arpeggioTone(const Chord& chord, int step) { return chord.tones[step % 3] + 12 * (step / 3); }

}  // namespace

SoundBuffer MusicLoops::calm() {
  const double beat = 60.0 / 80.0;
  SoundBuffer buffer(2, beat * kBeatsPerBar * kBars, true);
  const Chord chords[kBars] = {{{57, 60, 64}, 45}, {{57, 60, 65}, 41}, {{55, 60, 64}, 48}, {{55, 59, 62}, 43}};
  const int pattern[8] = {0, 1, 2, 3, 4, 3, 2, 1};
  for (int bar = 0; bar < kBars; ++bar) {
    const Chord& chord = chords[bar];
    const double barStart = bar * kBeatsPerBar * beat;
    for (int eighth = 0; eighth < 8; ++eighth) {
      const float pan = eighth % 2 == 0 ? -0.35f : 0.35f;
      Instruments::pluck(buffer, {barStart + eighth * beat / 2, 0, midi(arpeggioTone(chord, pattern[eighth])), 0.22f, pan},
                         6, 2.2f);
    }
    for (int tone : chord.tones) Instruments::pad(buffer, {barStart, kBeatsPerBar * beat, midi(tone - 12), 0.05f, 0});
    for (int half = 0; half < 2; ++half)
      Instruments::bass(buffer, {barStart + half * 2 * beat, 1.3 * beat, midi(chord.root), 0.28f, 0});
  }
  const Melody melody[] = {{0, 76}, {2.5, 74}, {3, 72}, {4, 72}, {6, 69}, {8, 67}, {10, 72}, {12, 71}, {14, 74}, {15, 76}};
  for (const Melody& m : melody) Instruments::bell(buffer, {m.beat * beat, 0, midi(m.note), 0.12f, 0.1f}, 2.5f);
  buffer.normalise(kPeak);
  return buffer;
}

SoundBuffer MusicLoops::lively() {
  const double beat = 60.0 / 120.0;
  SoundBuffer buffer(2, beat * kBeatsPerBar * kBars, true);
  const Chord chords[kBars] = {{{62, 65, 69}, 38}, {{58, 62, 65}, 46}, {{60, 64, 67}, 48}, {{57, 61, 64}, 45}};
  const int pattern[8] = {0, 1, 2, 1, 3, 2, 1, 2};
  Lcg random(0x11e1eu);
  for (int bar = 0; bar < kBars; ++bar) {
    const Chord& chord = chords[bar];
    const double barStart = bar * kBeatsPerBar * beat;
    for (int sixteenth = 0; sixteenth < 16; ++sixteenth) {
      const float pan = sixteenth % 2 == 0 ? -0.4f : 0.4f;
      Instruments::pluck(buffer,
                         {barStart + sixteenth * beat / 4, 0, midi(arpeggioTone(chord, pattern[sixteenth % 8])), 0.16f, pan},
                         5, 4.5f);
    }
    for (int b = 0; b < kBeatsPerBar; ++b) {
      const double at = barStart + b * beat;
      Instruments::bass(buffer, {at, 0.8 * beat, midi(chord.root + (b % 2 == 0 ? 0 : 7)), 0.3f, 0});
      Instruments::noise(buffer, {at, 0, 0, 0.05f, 0.2f}, 60, true, random);
      Instruments::noise(buffer, {at + beat / 2, 0, 0, 0.12f, 0.2f}, 35, true, random);
      if (b % 2 == 0) Instruments::glide(buffer, {at, 0.18, 120, 0.55f, 0}, 45);
    }
  }
  const Melody melody[] = {{0, 74}, {1.5, 77}, {2, 76}, {3, 74}, {4, 70}, {6, 72},
                           {8, 72}, {9.5, 76}, {10, 79}, {12, 76}, {13, 73}, {14, 69}};
  for (const Melody& m : melody) Instruments::bell(buffer, {m.beat * beat, 0, midi(m.note), 0.1f, -0.1f}, 3.0f);
  buffer.normalise(kPeak);
  return buffer;
}
