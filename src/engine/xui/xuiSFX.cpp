/*
 * Loads a sound file into one sample and plays it on a channel from the audio layer. setLoop has
 * to come before load, which fixes the loop flag in the sample. Without a sample, play and stop do
 * nothing.
 */
#include "xuiSFX.h"

#include "Exception.h"
#include "xuiAudioLayer.h"
#include "zebvfs.h"

namespace {
constexpr uint32_t kSampleFlags = audioUnicodeName | audioSampleTakeOver;
}

xuiSFX::xuiSFX() : xuiResource(kKindSFX) {}

xuiSFX::~xuiSFX() {
    if (m_sample) xuiAudioLayer::current().sampleFree(m_sample);
}

void xuiSFX::load(const std::u16string &path) {
    zebvfsHandle *file = nullptr;
    try {
        file = zebvfsOpen(path, u"rb");
    } catch (const Exception &) {
        return;  // a missing entry leaves the effect silent
    }
    // An empty file leaves m_sample at 0, the same silent state as a missing one.
    if (zebvfsData(file) && zebvfsSize(file) > 0)
        m_sample = xuiAudioLayer::current().sampleLoad(true, zebvfsData(file), 0, uint32_t(zebvfsSize(file)), 1,
                                                       kSampleFlags | (m_loop ? audioLoop : 0));
    zebvfsClose(file);
}

void xuiSFX::play() {
    if (!m_sample) return;
    const xuiAudioLayer &audio = xuiAudioLayer::current();
    const audioHandle channel = audio.sampleGetChannel(m_sample, false);
    // When no channel is given, m_channel keeps the earlier one for isPlaying to ask about.
    if (channel) {
        audio.channelPlay(channel, true);
        m_channel = channel;
    }
}

void xuiSFX::stop() {
    if (m_sample) xuiAudioLayer::current().sampleStop(m_sample);
}

bool xuiSFX::isPlaying() const {
    return m_sample && xuiAudioLayer::current().channelIsActive(m_channel) == audioPlaying;
}
