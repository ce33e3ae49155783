// A music file played as a looping stream, with volume fades whose end can call
// back once (the music player's end handlers). The audio layer reports the end
// of a slide on its own thread; the handlers run inside theMusicLock.
#pragma once
#include <string>
#include "audioLayer.h"
#include "xuiResource.h"

class xuiMusicPlayer;
class zebvfsHandle;

class xuiAudioStream : public xuiResource {
public:
    static constexpr int32_t kKind = kKindAudioStream;
    // An end handler: the player it was armed for, and the stream.
    using Handler = void (*)(xuiMusicPlayer *owner, xuiAudioStream *stream);

    xuiAudioStream();
    ~xuiAudioStream() override;

    // Reads the whole file; a missing or unreadable file leaves the stream silent.
    void load(const std::u16string &path);

    // Fades to silence and stops; the owner's fade-out-finished handler runs when the slide ends.
    void fadeOut(xuiMusicPlayer *owner, float seconds);
    // Sets the volume to from, slides it to to and starts (or resumes) playback; the owner's
    // fade-in-finished handler runs when the slide ends.
    void fadeIn(float from, float to, float seconds, xuiMusicPlayer *owner);
    // fadeIn without a handler. Also cancels a pause of this stream still waiting for its slide.
    void fade(float from, float to, float seconds);
    // Slides the volume without starting playback; arms the handler when given. Such a
    // handler is superseded by a later fade of the stream.
    bool slideVolume(Handler handler, float to, float seconds, xuiMusicPlayer *owner);
    // Marks the stream paused and pauses its channel.
    void pause();

    audioHandle channel() const { return m_channel; }
    bool paused() const { return m_paused; }
    Handler armedHandler() const { return m_handler; }
    xuiMusicPlayer *armedOwner() const { return m_handlerOwner; }

    // The procedure given to the audio layer's slide-end sync (user = the stream).
    static void syncTrampoline(audioHandle sync, audioHandle channel, uint32_t data, void *user);
    // Whether the stream exists (not yet deleted).
    static bool isLive(const xuiAudioStream *stream);
    // Disarms every live stream whose handler was armed for owner (an owner going away).
    static void disarmAll(const xuiMusicPlayer *owner);

    // Volumes 0..1 as the audio layer's 0..100, durations as milliseconds.
    static int toVolume(float value);
    static int toMilliseconds(float seconds);

private:
    void arm(Handler handler, xuiMusicPlayer *owner, bool supersedable);
    void disarm();
    void fadeInArming(float from, float to, float seconds, Handler finished, xuiMusicPlayer *owner);
    void startPlayback();

    zebvfsHandle *m_file = nullptr;
    audioHandle m_channel = 0;
    bool m_paused = false;
    Handler m_handler = nullptr;
    xuiMusicPlayer *m_handlerOwner = nullptr;
    bool m_handlerSupersedable = false;
};
