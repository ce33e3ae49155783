// One playing voice: a sample's playback or a stream. It reads its source through a small buffer,
// resamples it linearly to the output rate, applies volume and pan, and runs its attribute slides,
// whose ends fire the channel's syncs.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>
#include "audioLayer.h"
#include "audioSlide.h"
#include "audioSource.h"
#include "audioSyncSink.h"

class audioChannel {
public:
    // stream: a stream, else a sample's playback (the two have separate global volumes).
    audioChannel(audioHandle handle, std::unique_ptr<audioSource> source, bool loop, bool stream);

    bool isStream() const { return stream_; }
    // audioPlaying, audioPaused or audioStopped.
    std::uint32_t activity() const;

    void play(bool restart);
    bool pause();
    void stop();
    void setAttributes(int frequency, int volume, int pan);
    // frames: the slide's length in output frames. False when every value is a keep value.
    bool slideAttributes(int frequency, int volume, int pan, std::int64_t frames);
    void addSync(audioHandle sync, audioSyncProc proc, void *user, bool once);

    // Adds the channel's next frames to out (stereo, when it plays) at the output rate, scaled by the
    // global volume, and moves its slides on; syncs that fire go to the sink.
    void mix(float *out, std::size_t frames, int outputRate, float globalVolume, audioSyncSink &sink);

private:
    enum class state { stopped, playing, paused };
    struct sync {
        audioHandle handle;
        audioSyncProc proc;
        void *user;
        bool once;
    };

    void rewind();
    void render(float *out, std::size_t frames, double step, float leftGain, float rightGain);
    void fillBuffer();
    std::int64_t framesToSlideEnd() const;
    void finishDueSlides(audioSyncSink &sink);
    float frequencyValue(int frequency) const;

    audioHandle handle_;
    std::unique_ptr<audioSource> source_;
    bool loop_;
    bool stream_;
    state state_ = state::stopped;
    bool ended_ = false;  // played to its end: the next play starts over
    audioSlide frequency_;
    audioSlide volume_{100};
    audioSlide pan_{0};
    bool stopAtVolumeSlideEnd_ = false;
    std::vector<sync> syncs_;

    std::vector<float> buffer_;  // stereo frames read from the source
    std::size_t buffered_ = 0;   // frames in the buffer
    double position_ = 0;        // read position in the buffer, in frames
    bool sourceDone_ = false;    // the source has nothing more to give
};
