// The two music themes: stereo loops whose end runs straight into their start.
#pragma once
#include "soundBuffer.h"

class MusicLoops {
public:
  // A calm arpeggio over A minor, F, C and G at 80 beats a minute: 12 seconds.
  static SoundBuffer calm();
  // A livelier theme in D minor with bass, drums and bells at 120 beats a minute: 8 seconds.
  static SoundBuffer lively();
};
