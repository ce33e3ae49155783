/*
 * Plays one source into a shared stereo buffer, resampling it by linear interpolation. The control
 * methods only change state and attributes; mix() does the work in short runs, calling render()
 * for the sound, advancing the slides and reporting those that end. render() pulls frames through
 * fillBuffer(), which also joins loops. position_ counts source frames from the start of buffer_,
 * so the two have to be changed together.
 */
#include "audioChannel.h"
#include <algorithm>
#include <cstring>

namespace {

constexpr std::size_t bufferFrames = 1024;
// Attributes stay fixed over at most this many output frames (1.5 ms at 44100 Hz).
constexpr std::size_t attributeStep = 64;
constexpr int minFrequency = 100;
constexpr int maxFrequency = 100000;

float clampedVolume(int volume) { return static_cast<float>(std::clamp(volume, 0, 100)); }
float clampedPan(int pan) { return static_cast<float>(std::clamp(pan, -100, 100)); }

}  // namespace

// The source must not be null, since its rate becomes the starting frequency. The buffer holds two
// floats per frame, left then right.
audioChannel::audioChannel(audioHandle handle, std::unique_ptr<audioSource> source, bool loop, bool stream)
    : handle_(handle),
      source_(std::move(source)),
      loop_(loop),
      stream_(stream),
      frequency_(static_cast<float>(source_->rate())),
      buffer_(bufferFrames * 2) {}

std::uint32_t audioChannel::activity() const {
    switch (state_) {
        case state::playing:
            return audioPlaying;
        case state::paused:
            return audioPaused;
        case state::stopped:
            break;
    }
    return audioStopped;
}

void audioChannel::play(bool restart) {
    // A channel that ran to its end starts over even without restart; one halted by stop() or
    // pause() goes on from where it was.
    if (restart || ended_) rewind();
    state_ = state::playing;
}

bool audioChannel::pause() {
    if (state_ != state::playing) return false;
    state_ = state::paused;
    return true;
}

void audioChannel::stop() { state_ = state::stopped; }

float audioChannel::frequencyValue(int frequency) const {
    // Zero selects the source's own rate, which is not clamped.
    if (frequency == 0) return static_cast<float>(source_->rate());
    return static_cast<float>(std::clamp(frequency, minFrequency, maxFrequency));
}

void audioChannel::setAttributes(int frequency, int volume, int pan) {
    if (frequency != audioKeepFrequency) frequency_.set(frequencyValue(frequency));
    if (volume != audioKeepVolume) {
        volume_.set(clampedVolume(volume));
        // Setting a volume cancels the stop that an earlier slide was to end in.
        stopAtVolumeSlideEnd_ = false;
    }
    if (pan != audioKeepPan) pan_.set(clampedPan(pan));
}

bool audioChannel::slideAttributes(int frequency, int volume, int pan, std::int64_t frames) {
    if (frequency == audioKeepFrequency && volume == audioKeepVolume && pan == audioKeepPan) return false;
    if (frequency != audioKeepFrequency) frequency_.slideTo(frequencyValue(frequency), frames);
    if (volume != audioKeepVolume) {
        // Set anew by each volume slide, so a later ordinary slide also cancels a pending stop.
        stopAtVolumeSlideEnd_ = volume == audioSilenceAndStop;
        volume_.slideTo(stopAtVolumeSlideEnd_ ? 0.0f : clampedVolume(volume), frames);
    }
    if (pan != audioKeepPan) pan_.slideTo(clampedPan(pan), frames);
    return true;
}

void audioChannel::addSync(audioHandle sync, audioSyncProc proc, void *user, bool once) {
    syncs_.push_back({sync, proc, user, once});
}

void audioChannel::mix(float *out, std::size_t frames, int outputRate, float globalVolume, audioSyncSink &sink) {
    // Slides already due take effect before any sound is rendered.
    finishDueSlides(sink);
    std::size_t done = 0;
    while (done < frames) {
        std::size_t count = frames - done;
        // A run ends at the step limit or at the nearest slide end. With 1000 frames to mix and a
        // slide ending in 100, the first runs are 64 and 36 frames. A silent channel skips the
        // step limit, but its slides still advance.
        if (state_ == state::playing) count = std::min(count, attributeStep);
        if (const std::int64_t toEnd = framesToSlideEnd(); toEnd > 0)
            count = static_cast<std::size_t>(std::min<std::int64_t>(static_cast<std::int64_t>(count), toEnd));
        if (state_ == state::playing) {
            const float gain = volume_.value() / 100.0f * globalVolume;
            const float pan = pan_.value() / 100.0f;
            // Panning only lowers the opposite side: a pan of 50 halves the left and leaves the
            // right at full gain.
            const float leftGain = pan > 0 ? gain * (1.0f - pan) : gain;
            const float rightGain = pan < 0 ? gain * (1.0f + pan) : gain;
            // The step is in source frames per output frame: 22050 Hz into 44100 Hz advances by
            // 0.5.
            render(out + 2 * done, count, frequency_.value() / outputRate, leftGain, rightGain);
        }
        const auto step = static_cast<std::int64_t>(count);
        frequency_.advance(step);
        volume_.advance(step);
        pan_.advance(step);
        done += count;
        finishDueSlides(sink);
    }
}

void audioChannel::rewind() {
    source_->rewind();
    // Drops buffered frames too, or sound from the old position would be heard first.
    buffered_ = 0;
    position_ = 0;
    sourceDone_ = false;
    ended_ = false;
}

void audioChannel::render(float *out, std::size_t frames, double step, float leftGain, float rightGain) {
    for (std::size_t i = 0; i < frames; ++i) {
        auto index = static_cast<std::size_t>(position_);
        // Blending needs the following frame as well, so the buffer is refilled one frame early.
        // Refilling shifts position_, hence the index is taken again.
        if (index + 1 >= buffered_ && !sourceDone_) {
            fillBuffer();
            index = static_cast<std::size_t>(position_);
        }
        // Nothing is left even after a refill. The rest of the output stays as it was, and ended_
        // makes the next play() rewind.
        if (index >= buffered_) {
            state_ = state::stopped;
            ended_ = true;
            return;
        }
        // At the very end the last frame is held instead of blending with silence.
        const float *a = &buffer_[index * 2];
        const float *b = index + 1 < buffered_ ? a + 2 : a;
        const auto f = static_cast<float>(position_ - static_cast<double>(index));
        // Adds to what is already in the output, so channels can be mixed on top of one another.
        out[2 * i] += (a[0] + (b[0] - a[0]) * f) * leftGain;
        out[2 * i + 1] += (a[1] + (b[1] - a[1]) * f) * rightGain;
        position_ += step;
    }
}

void audioChannel::fillBuffer() {
    // Keep the frame under the read position (it is blended with the next one).
    const auto consumed = std::min(static_cast<std::size_t>(position_), buffered_);
    std::memmove(buffer_.data(), buffer_.data() + consumed * 2, (buffered_ - consumed) * 2 * sizeof(float));
    buffered_ -= consumed;
    position_ -= static_cast<double>(consumed);
    bool rewoundWithoutAudio = false;
    while (buffered_ < bufferFrames && !sourceDone_) {
        const std::size_t got = source_->read(buffer_.data() + buffered_ * 2, bufferFrames - buffered_);
        if (got > 0) {
            buffered_ += got;
            rewoundWithoutAudio = false;
        } else if (loop_ && !rewoundWithoutAudio) {
            // The restarted source is appended behind its own last frames, so blending runs across
            // the loop seam.
            source_->rewind();
            rewoundWithoutAudio = true;  // a source that gives nothing after a rewind is finished
        } else {
            sourceDone_ = true;
        }
    }
}

// Zero means that no slide has frames left to run.
std::int64_t audioChannel::framesToSlideEnd() const {
    std::int64_t least = 0;
    for (const audioSlide *slide : {&frequency_, &volume_, &pan_}) {
        const std::int64_t left = slide->framesLeft();
        if (slide->sliding() && (least == 0 || left < least)) least = left;
    }
    return least;
}

void audioChannel::finishDueSlides(audioSyncSink &sink) {
    // All three are called before any result is tested, so slides that end together are all
    // finished in this call.
    const bool frequencyEnded = frequency_.finishDue();
    const bool volumeEnded = volume_.finishDue();
    const bool panEnded = pan_.finishDue();
    if (!frequencyEnded && !volumeEnded && !panEnded) return;
    if (volumeEnded && stopAtVolumeSlideEnd_) {
        stopAtVolumeSlideEnd_ = false;
        // Stops before the syncs are posted, so the channel already counts as stopped by then.
        stop();
    }
    // Each sync is posted once per call, even if several slides ended together; one-time syncs are
    // removed only after posting.
    for (const sync &s : syncs_) sink.post({s.proc, s.handle, handle_, s.user});
    std::erase_if(syncs_, [](const sync &s) { return s.once; });
}
