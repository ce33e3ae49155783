// Background music: named tracks, each on a looping stream. Switching fades the
// playing track out and, once its fade-out has ended, fades the new one in;
// requests made during a switch are dropped. Pausing fades the current track to
// silence and pauses it; resuming fades it back in. Every operation holds
// theMusicLock; the end handlers run inside it on the audio layer's thread.
#pragma once
#include <string>
#include <vector>
#include "xuiResource.h"

class xuiAudioStream;
class xuiMusicTrack;

class xuiMusicPlayer : public xuiResource {
public:
    static constexpr int32_t kKind = kKindMusicPlayer;
    xuiMusicPlayer();
    ~xuiMusicPlayer() override;

    void addTrack(xuiMusicTrack *track);
    // Switches to the first track of that name; an unknown name does nothing.
    void play(const std::u16string &name);
    void queueTrack(xuiMusicTrack *track);
    // Fades the track out (when no track fades out yet).
    void fadeOutTrack(xuiMusicTrack *track);
    // Pause: the current track slides to silence and is paused there (not while it fades out).
    void fadeOutCurrent();
    // Resume: the current track fades in from where it was paused (not while it fades out).
    void fadeInCurrent();

    xuiMusicTrack *track(const std::u16string &name) const;
    const std::vector<xuiMusicTrack *> &tracks() const { return m_tracks; }
    xuiMusicTrack *currentTrack() const;
    xuiMusicTrack *nextTrack() const;
    xuiMusicTrack *fadingOutTrack() const;

    float crossfadeInterval = 0.0f;  // stored, not used
    float fadeInInterval = 0.0f;
    float fadeOutInterval = 0.0f;

    // End handlers, run inside theMusicLock when a stream's slide ends.
    static void fadeInFinished(xuiMusicPlayer *player, xuiAudioStream *stream);
    static void fadeOutFinished(xuiMusicPlayer *player, xuiAudioStream *stream);
    static void pauseWhenSilent(xuiMusicPlayer *player, xuiAudioStream *stream);

private:
    static xuiAudioStream *streamOf(const xuiMusicTrack *track);
    void startFadeIn(xuiMusicTrack *track);
    void startFadeOut(xuiMusicTrack *track);
    bool currentIsFadingOut() const;

    std::vector<xuiMusicTrack *> m_tracks;  // not owned
    xuiMusicTrack *m_current = nullptr;
    xuiMusicTrack *m_next = nullptr;
    xuiMusicTrack *m_fadingOut = nullptr;
};
