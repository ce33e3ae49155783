// One named entry of the music player's list: the looping stream it plays.
#pragma once
#include <string>
#include "xuiResource.h"

class xuiAudioStream;

class xuiMusicTrack : public xuiResource {
public:
    static constexpr int32_t kKind = kKindMusicTrack;
    xuiMusicTrack() : xuiResource(kKindMusicTrack) {}

    std::u16string name;
    xuiAudioStream *stream = nullptr;  // not owned
};
