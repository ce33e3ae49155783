#include "xuiMusicPlayer.h"

#include <mutex>

#include "xuiAudioStream.h"
#include "xuiMusicLock.h"
#include "xuiMusicTrack.h"

xuiMusicPlayer::xuiMusicPlayer() : xuiResource(kKindMusicPlayer) {}

xuiMusicPlayer::~xuiMusicPlayer() {
    // No handler may run for a player that is gone.
    xuiAudioStream::disarmAll(this);
}

void xuiMusicPlayer::addTrack(xuiMusicTrack *track) {
    std::lock_guard lock(theMusicLock);
    if (track) m_tracks.push_back(track);
}

xuiMusicTrack *xuiMusicPlayer::track(const std::u16string &name) const {
    std::lock_guard lock(theMusicLock);
    for (xuiMusicTrack *candidate : m_tracks) {
        if (candidate->name == name) return candidate;
    }
    return nullptr;
}

xuiMusicTrack *xuiMusicPlayer::currentTrack() const {
    std::lock_guard lock(theMusicLock);
    return m_current;
}

xuiMusicTrack *xuiMusicPlayer::nextTrack() const {
    std::lock_guard lock(theMusicLock);
    return m_next;
}

xuiMusicTrack *xuiMusicPlayer::fadingOutTrack() const {
    std::lock_guard lock(theMusicLock);
    return m_fadingOut;
}

// The track's stream, or null when it has none or it is already deleted: a document is
// deleted node by node, and a slide end that arrives in between must not reach a
// stream that is gone.
xuiAudioStream *xuiMusicPlayer::streamOf(const xuiMusicTrack *track) {
    return track && xuiAudioStream::isLive(track->stream) ? track->stream : nullptr;
}

void xuiMusicPlayer::startFadeIn(xuiMusicTrack *track) {
    if (xuiAudioStream *stream = streamOf(track)) stream->fadeIn(0.0f, 1.0f, fadeInInterval, this);
}

void xuiMusicPlayer::startFadeOut(xuiMusicTrack *track) {
    m_fadingOut = track;
    if (xuiAudioStream *stream = streamOf(track)) stream->fadeOut(this, fadeOutInterval);
}

void xuiMusicPlayer::play(const std::u16string &name) {
    std::lock_guard lock(theMusicLock);
    xuiMusicTrack *found = track(name);
    if (!found) return;
    if (!m_fadingOut) startFadeOut(m_current);
    queueTrack(found);
}

void xuiMusicPlayer::queueTrack(xuiMusicTrack *track) {
    std::lock_guard lock(theMusicLock);
    if (m_next) return;  // a switch is under way: the request is dropped
    m_next = track;
    if (!m_fadingOut) startFadeIn(track);
}

void xuiMusicPlayer::fadeOutTrack(xuiMusicTrack *track) {
    std::lock_guard lock(theMusicLock);
    if (!m_fadingOut) startFadeOut(track);
}

// A current track that is fading out is left alone: its slide to silence must run
// on to its end, which stops it and lets the switch go on. Pausing it would replace
// that slide (the track would never stop), and resuming it would bring it back to
// full volume beside the track that follows.
bool xuiMusicPlayer::currentIsFadingOut() const { return m_current && m_current == m_fadingOut; }

void xuiMusicPlayer::fadeOutCurrent() {
    std::lock_guard lock(theMusicLock);
    xuiAudioStream *stream = streamOf(m_current);
    if (stream && !currentIsFadingOut()) stream->slideVolume(&pauseWhenSilent, 0.0f, fadeOutInterval, this);
}

void xuiMusicPlayer::fadeInCurrent() {
    std::lock_guard lock(theMusicLock);
    xuiAudioStream *stream = streamOf(m_current);
    if (stream && !currentIsFadingOut()) stream->fade(0.0f, 1.0f, fadeInInterval);
}

void xuiMusicPlayer::fadeInFinished(xuiMusicPlayer *player, xuiAudioStream *) {
    if (player->m_next) {
        player->m_current = player->m_next;
        player->m_next = nullptr;
    }
}

void xuiMusicPlayer::fadeOutFinished(xuiMusicPlayer *player, xuiAudioStream *) {
    if (!player->m_fadingOut) return;
    xuiMusicTrack *taken = player->m_next;
    player->m_fadingOut = nullptr;
    player->m_current = nullptr;
    player->startFadeIn(taken);
}

void xuiMusicPlayer::pauseWhenSilent(xuiMusicPlayer *player, xuiAudioStream *) {
    if (xuiAudioStream *stream = streamOf(player->m_current)) stream->pause();
}
