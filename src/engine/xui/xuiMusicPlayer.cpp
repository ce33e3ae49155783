#include "xuiMusicPlayer.h"

#include <mutex>

#include "xuiAudioStream.h"
#include "xuiMusicLock.h"
#include "xuiMusicTrack.h"

xuiMusicPlayer::xuiMusicPlayer() : xuiResource(kKindMusicPlayer) {}

xuiMusicPlayer::~xuiMusicPlayer()
{
    // No handler may run for a player that is gone.
    xuiAudioStream::disarmAll(this);
}

void xuiMusicPlayer::addTrack(xuiMusicTrack *track)
{
    std::lock_guard lock(theMusicLock);
    if (track)
        m_tracks.push_back(track);
}

xuiMusicTrack *xuiMusicPlayer::track(const std::u16string &name) const
{
    std::lock_guard lock(theMusicLock);
    for (xuiMusicTrack *candidate : m_tracks) {
        if (candidate->name == name)
            return candidate;
    }
    return nullptr;
}

xuiMusicTrack *xuiMusicPlayer::currentTrack() const
{
    std::lock_guard lock(theMusicLock);
    return m_current;
}

xuiMusicTrack *xuiMusicPlayer::nextTrack() const
{
    std::lock_guard lock(theMusicLock);
    return m_next;
}

xuiMusicTrack *xuiMusicPlayer::fadingOutTrack() const
{
    std::lock_guard lock(theMusicLock);
    return m_fadingOut;
}

void xuiMusicPlayer::startFadeIn(xuiMusicTrack *track)
{
    if (track && track->stream)
        track->stream->fadeIn(0.0f, 1.0f, fadeInInterval, this);
}

void xuiMusicPlayer::startFadeOut(xuiMusicTrack *track)
{
    m_fadingOut = track;
    if (track && track->stream)
        track->stream->fadeOut(this, fadeOutInterval);
}

void xuiMusicPlayer::play(const std::u16string &name)
{
    std::lock_guard lock(theMusicLock);
    xuiMusicTrack *found = track(name);
    if (!found)
        return;
    if (!m_fadingOut)
        startFadeOut(m_current);
    queueTrack(found);
}

void xuiMusicPlayer::queueTrack(xuiMusicTrack *track)
{
    std::lock_guard lock(theMusicLock);
    if (m_next)
        return;  // a switch is under way: the request is dropped
    m_next = track;
    if (!m_fadingOut)
        startFadeIn(track);
}

void xuiMusicPlayer::fadeOutTrack(xuiMusicTrack *track)
{
    std::lock_guard lock(theMusicLock);
    if (!m_fadingOut)
        startFadeOut(track);
}

void xuiMusicPlayer::fadeOutCurrent()
{
    std::lock_guard lock(theMusicLock);
    if (m_current && m_current->stream)
        m_current->stream->slideVolume(&pauseWhenSilent, 0.0f, fadeOutInterval, this);
}

void xuiMusicPlayer::fadeInCurrent()
{
    std::lock_guard lock(theMusicLock);
    if (m_current && m_current->stream)
        m_current->stream->fade(0.0f, 1.0f, fadeInInterval);
}

void xuiMusicPlayer::fadeInFinished(xuiMusicPlayer *player, xuiAudioStream *)
{
    if (player->m_next) {
        player->m_current = player->m_next;
        player->m_next = nullptr;
    }
}

void xuiMusicPlayer::fadeOutFinished(xuiMusicPlayer *player, xuiAudioStream *)
{
    if (!player->m_fadingOut)
        return;
    xuiMusicTrack *taken = player->m_next;
    player->m_fadingOut = nullptr;
    player->m_current = nullptr;
    player->startFadeIn(taken);
}

void xuiMusicPlayer::pauseWhenSilent(xuiMusicPlayer *player, xuiAudioStream *)
{
    if (player->m_current && player->m_current->stream)
        player->m_current->stream->pause();
}
