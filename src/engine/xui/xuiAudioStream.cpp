/*
 * Plays one looping music file from memory and tells a music player when a volume slide has ended.
 * Loading opens the file and creates a channel over its bytes; the fades then set a volume, arm a
 * handler and start a slide, whose end reaches syncTrampoline. The handler fields and the list of
 * live streams are shared with that callback, so they are touched under theMusicLock. A stream
 * without a channel stays silent, and arming it reports the end immediately.
 */
#include "xuiAudioStream.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "Exception.h"
#include "xuiAudioLayer.h"
#include "xuiMusicLock.h"
#include "xuiMusicPlayer.h"
#include "xuiTruncate.h"
#include "zebvfs.h"

namespace {

constexpr uint32_t kStreamFlags = audioUnicodeName | audioLoop;
constexpr uint32_t kSlideEndOnce = audioSyncOneTime | audioSyncSlideEnd;

// Every stream alive, so that an owner going away can disarm its handlers. Guarded by theMusicLock.
std::vector<xuiAudioStream *> &liveStreams() {
    static std::vector<xuiAudioStream *> streams;
    return streams;
}

}  // namespace

xuiAudioStream::xuiAudioStream() : xuiResource(kKindAudioStream) {
    std::lock_guard lock(theMusicLock);
    liveStreams().push_back(this);
}

xuiAudioStream::~xuiAudioStream() {
    {
        std::lock_guard lock(theMusicLock);
        auto &streams = liveStreams();
        streams.erase(std::remove(streams.begin(), streams.end(), this), streams.end());
        // A sync procedure waiting for the lock will then find no handler, and calls nothing on
        // the owner.
        disarm();
    }
    // Not under the lock: freeing waits for a running sync procedure, which takes the lock.
    if (m_channel) xuiAudioLayer::current().streamFree(m_channel);
    // Closed only after the channel is freed, because the channel plays straight from the entry's
    // memory that this handle owns.
    zebvfsClose(m_file);
}

void xuiAudioStream::load(const std::u16string &path) {
    try {
        m_file = zebvfsOpen(path, u"rb");
    } catch (const Exception &) {
        m_file = nullptr;  // a missing entry leaves the stream silent
    }
    // Only archive handles expose memory, so a loose file from a directory mount gets no channel
    // and stays silent too.
    if (zebvfsData(m_file) && zebvfsSize(m_file) > 0)
        m_channel = xuiAudioLayer::current().streamCreateFile(true, zebvfsData(m_file), 0, uint64_t(zebvfsSize(m_file)),
                                                              kStreamFlags);
}

// Maps 0 to 1 onto the layer's 0 to 100: 0.5 gives 50, and 1.7 gives 170, held to 100.
int xuiAudioStream::toVolume(float value) { return std::clamp(xuiTruncate(value * 100.0f), 0, 100); }

int xuiAudioStream::toMilliseconds(float seconds) { return xuiTruncate(double(seconds) * 1000.0); }

// Expects theMusicLock to be held. A supersedable handler yields only to one that is not: a
// fadeOut replaces the handler of a pending slideVolume, but a second slideVolume leaves the first
// handler in place.
void xuiAudioStream::arm(Handler handler, xuiMusicPlayer *owner, bool supersedable) {
    if (!handler || !owner) return;
    if (!m_channel) {
        // Nothing plays, so the slide is over at once: the player's switch goes on
        // instead of waiting for a notification that never comes.
        handler(owner, this);
        return;
    }
    if (m_handler && !(m_handlerSupersedable && !supersedable)) return;  // the earlier handler stays
    // The sync already set reads the handler fields when it fires, so replacing them is enough;
    // setting another would add a second notification.
    const bool syncSet = m_handler != nullptr;
    m_handler = handler;
    m_handlerOwner = owner;
    m_handlerSupersedable = supersedable;
    if (!syncSet) xuiAudioLayer::current().channelSetSync(m_channel, kSlideEndOnce, 0, &syncTrampoline, this);
}

void xuiAudioStream::disarm() {
    m_handler = nullptr;
    m_handlerOwner = nullptr;
    m_handlerSupersedable = false;
}

void xuiAudioStream::startPlayback() {
    // The play call's second argument asks for a restart, so a paused stream goes on from where it
    // stopped and any other begins at the start.
    const bool resume = m_paused;
    m_paused = false;
    xuiAudioLayer::current().channelPlay(m_channel, !resume);
}

void xuiAudioStream::fadeOut(xuiMusicPlayer *owner, float seconds) {
    std::lock_guard lock(theMusicLock);
    arm(&xuiMusicPlayer::fadeOutFinished, owner, false);
    // A stream faded out while paused is no longer resumed: its next start plays from the
    // beginning.
    m_paused = false;
    xuiAudioLayer::current().channelSlideAttributes(m_channel, audioKeepFrequency, audioSilenceAndStop, audioKeepPan,
                                                    toMilliseconds(seconds));
}

void xuiAudioStream::fadeIn(float from, float to, float seconds, xuiMusicPlayer *owner) {
    std::lock_guard lock(theMusicLock);
    fadeInArming(from, to, seconds, &xuiMusicPlayer::fadeInFinished, owner);
}

void xuiAudioStream::fadeInArming(float from, float to, float seconds, Handler finished, xuiMusicPlayer *owner) {
    const xuiAudioLayer &audio = xuiAudioLayer::current();
    // The order matters: the slide runs from the current volume, so the starting level is set
    // first, and the handler is armed before the slide so that even a very short one finds it.
    audio.channelSetAttributes(m_channel, audioKeepFrequency, toVolume(from), audioKeepPan);
    arm(finished, owner, false);
    audio.channelSlideAttributes(m_channel, audioKeepFrequency, toVolume(to), audioKeepPan, toMilliseconds(seconds));
    startPlayback();
}

void xuiAudioStream::fade(float from, float to, float seconds) {
    std::lock_guard lock(theMusicLock);
    // A pause still waiting for its slide to end is cancelled by this fade.
    if (m_handlerSupersedable) disarm();
    fadeInArming(from, to, seconds, nullptr, nullptr);
}

bool xuiAudioStream::slideVolume(Handler handler, float to, float seconds, xuiMusicPlayer *owner) {
    std::lock_guard lock(theMusicLock);
    // Answered before arming, so without a channel the handler is not called, unlike in fadeOut
    // and fadeIn.
    if (!m_channel) return false;
    arm(handler, owner, true);
    return xuiAudioLayer::current().channelSlideAttributes(m_channel, audioKeepFrequency, toVolume(to), audioKeepPan,
                                                           toMilliseconds(seconds));
}

void xuiAudioStream::pause() {
    std::lock_guard lock(theMusicLock);
    m_paused = true;
    xuiAudioLayer::current().channelPause(m_channel);
}

void xuiAudioStream::syncTrampoline(audioHandle, audioHandle, uint32_t, void *user) {
    if (!user) return;
    std::lock_guard lock(theMusicLock);
    auto *stream = static_cast<xuiAudioStream *>(user);
    const Handler handler = stream->m_handler;
    xuiMusicPlayer *owner = stream->m_handlerOwner;
    // Disarmed before the call, so that the handler can arm this stream again without its new
    // setting being wiped. A stream disarmed earlier gives a null handler here, and the
    // notification is dropped.
    stream->disarm();
    if (handler) handler(owner, stream);
}

// Compares addresses only and never follows the pointer, so it may be asked about a stream that
// has already been destroyed.
bool xuiAudioStream::isLive(const xuiAudioStream *stream) {
    if (!stream) return false;
    std::lock_guard lock(theMusicLock);
    const auto &streams = liveStreams();
    return std::find(streams.begin(), streams.end(), stream) != streams.end();
}

void xuiAudioStream::disarmAll(const xuiMusicPlayer *owner) {
    std::lock_guard lock(theMusicLock);
    for (xuiAudioStream *stream : liveStreams()) {
        // The sync itself stays set on the channel; when it fires, the trampoline finds no handler
        // and the departed owner is not touched.
        if (stream->m_handler && stream->m_handlerOwner == owner) stream->disarm();
    }
}
