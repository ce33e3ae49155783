// A short sound effect played on demand (clicks, finds, game events): one sample
// with at most one playback, a new playback taking over the playing one.
#pragma once
#include <string>
#include "audioLayer.h"
#include "xuiResource.h"

class xuiSFX : public xuiResource {
public:
    static constexpr int32_t kKind = kKindSFX;
    xuiSFX();
    ~xuiSFX() override;

    // Reads the whole file from the archive; anything else leaves the effect silent.
    void load(const std::u16string &path);
    void play();
    void stop();
    bool isPlaying() const;

    void setLoop(bool loop) { m_loop = loop; }
    bool loop() const { return m_loop; }
    audioHandle sample() const { return m_sample; }
    audioHandle channel() const { return m_channel; }

private:
    audioHandle m_sample = 0;
    audioHandle m_channel = 0;
    bool m_loop = false;
};
