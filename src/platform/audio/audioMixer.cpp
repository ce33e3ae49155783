/*
 * Keeps samples and channels in two maps under one mutex and sums the channels into stereo blocks.
 * A sample holds decoded audio and the handles of its playbacks; the playbacks themselves share
 * channels_ with the streams. Loading checks the running flag, decodes without the lock, then
 * checks again before storing. Methods that free channels gather the handles under the lock and
 * report them after releasing it, while syncs fired during mixing reach the sink with the lock
 * held.
 */
#include "audioMixer.h"
#include <algorithm>
#include <cmath>
#include "audioDecoder.h"
#include "audioPcmSource.h"

namespace {
constexpr std::size_t scratchFrames = 1024;
}

audioMixer::audioMixer(audioSyncSink &sink) : sink_(sink), scratch_(scratchFrames * 2) {}

void audioMixer::start(int outputRate) {
    std::lock_guard lock(mutex_);
    outputRate_ = outputRate;
    running_ = true;
}

void audioMixer::clear() {
    std::vector<audioHandle> freed;
    {
        std::lock_guard lock(mutex_);
        running_ = false;
        for (const auto &[handle, channel] : channels_) freed.push_back(handle);
        channels_.clear();
        samples_.clear();
    }
    reportFreed(freed);
}

// Call with mutex_ held, as it reads both maps and moves lastHandle_ on.
audioHandle audioMixer::newHandle() {
    // A sample or channel handle is never given twice while in use; 0 is never given. (Sync handles
    // only name a sync to its procedure.)
    do {
        ++lastHandle_;
    } while (lastHandle_ == 0 || samples_.count(lastHandle_) || channels_.count(lastHandle_));
    return lastHandle_;
}

audioChannel *audioMixer::findChannel(audioHandle channel) {
    const auto found = channels_.find(channel);
    return found == channels_.end() ? nullptr : &found->second;
}

// Leaves the owning sample's channel list alone, so the caller must drop the handle there too.
// That also lets freeSample walk the list while erasing.
void audioMixer::eraseChannel(audioHandle channel, std::vector<audioHandle> &freed) {
    channels_.erase(channel);
    freed.push_back(channel);
}

// Call without mutex_ held: a sink that calls back into the mixer would otherwise lock a
// non-recursive mutex twice.
void audioMixer::reportFreed(const std::vector<audioHandle> &freed) {
    for (const audioHandle channel : freed) sink_.channelFreed(channel);
}

audioHandle audioMixer::loadSample(const std::uint8_t *data, std::size_t size, std::uint32_t maxPlaybacks,
                                   std::uint32_t flags) {
    if (maxPlaybacks < 1) return 0;
    {
        std::lock_guard lock(mutex_);
        if (!running_) return 0;
    }
    auto pcm = audioDecodeAll(data, size);
    if (!pcm) return 0;
    std::lock_guard lock(mutex_);
    // clear may have run while the data was being decoded, and a sample stored after it would
    // outlive the reset.
    if (!running_) return 0;
    const audioHandle handle = newHandle();
    samples_[handle] = audioSample{std::move(pcm), maxPlaybacks, flags, {}};
    return handle;
}

bool audioMixer::freeSample(audioHandle sample) {
    std::vector<audioHandle> freed;
    {
        std::lock_guard lock(mutex_);
        const auto found = samples_.find(sample);
        if (found == samples_.end()) return false;
        for (const audioHandle channel : found->second.channels) eraseChannel(channel, freed);
        samples_.erase(found);
    }
    reportFreed(freed);
    return true;
}

audioHandle audioMixer::sampleChannel(audioHandle sample, bool onlyNew) {
    std::vector<audioHandle> freed;
    audioHandle handle = 0;
    {
        std::lock_guard lock(mutex_);
        const auto found = samples_.find(sample);
        if (found == samples_.end()) return 0;
        audioSample &record = found->second;
        // Playbacks that have stopped still count, since a handle leaves the list only here or
        // with its sample. With maxPlaybacks 2 and channels 5 and 6, a take-over frees 5, the
        // oldest, even if it is playing, and the new handle joins behind 6.
        if (record.channels.size() >= record.maxPlaybacks) {
            if (onlyNew || !(record.flags & audioSampleTakeOver)) return 0;
            eraseChannel(record.channels.front(), freed);
            record.channels.pop_front();
        }
        handle = newHandle();
        channels_.try_emplace(handle, handle, std::make_unique<audioPcmSource>(record.pcm),
                              (record.flags & audioLoop) != 0, false);
        record.channels.push_back(handle);
    }
    reportFreed(freed);
    return handle;
}

bool audioMixer::stopSample(audioHandle sample) {
    std::lock_guard lock(mutex_);
    const auto found = samples_.find(sample);
    if (found == samples_.end()) return false;
    // The lookup needs no null test because a playback's handle enters and leaves this list and
    // channels_ under the same lock.
    for (const audioHandle channel : found->second.channels) findChannel(channel)->stop();
    return true;
}

audioHandle audioMixer::createStream(const std::uint8_t *data, std::size_t size, std::uint32_t flags) {
    if (!data || size == 0) return 0;
    {
        std::lock_guard lock(mutex_);
        if (!running_) return 0;
    }
    auto source = audioOpenStream(std::vector<std::uint8_t>(data, data + size));
    if (!source) return 0;
    std::lock_guard lock(mutex_);
    if (!running_) return 0;
    const audioHandle handle = newHandle();
    channels_.try_emplace(handle, handle, std::move(source), (flags & audioLoop) != 0, true);
    return handle;
}

bool audioMixer::freeStream(audioHandle stream) {
    std::vector<audioHandle> freed;
    {
        std::lock_guard lock(mutex_);
        const audioChannel *channel = findChannel(stream);
        // Refusing sample playbacks here keeps stopSample valid: erasing one would leave its
        // handle in the sample's list with no channel behind it.
        if (!channel || !channel->isStream()) return false;
        eraseChannel(stream, freed);
    }
    reportFreed(freed);
    return true;
}

bool audioMixer::play(audioHandle channel, bool restart) {
    std::lock_guard lock(mutex_);
    audioChannel *found = findChannel(channel);
    if (!found) return false;
    found->play(restart);
    return true;
}

bool audioMixer::pause(audioHandle channel) {
    std::lock_guard lock(mutex_);
    audioChannel *found = findChannel(channel);
    return found && found->pause();
}

std::uint32_t audioMixer::activity(audioHandle channel) const {
    std::lock_guard lock(mutex_);
    const auto found = channels_.find(channel);
    return found == channels_.end() ? audioStopped : found->second.activity();
}

bool audioMixer::setAttributes(audioHandle channel, int frequency, int volume, int pan) {
    std::lock_guard lock(mutex_);
    audioChannel *found = findChannel(channel);
    if (!found) return false;
    found->setAttributes(frequency, volume, pan);
    return true;
}

bool audioMixer::slideAttributes(audioHandle channel, int frequency, int volume, int pan, int milliseconds) {
    std::lock_guard lock(mutex_);
    audioChannel *found = findChannel(channel);
    if (!found) return false;
    // The product needs 64 bits: 60000 ms at 44100 Hz is 2646000000 before the division, beyond a
    // 32-bit int, and gives 2646000 frames. Negative times become 0.
    const std::int64_t frames = std::max(milliseconds, 0) * std::int64_t{outputRate_} / 1000;
    return found->slideAttributes(frequency, volume, pan, frames);
}

audioHandle audioMixer::setSync(audioHandle channel, std::uint32_t type, audioSyncProc proc, void *user) {
    // With the one-time bit masked off, the slide end is the only sync type accepted.
    if (!proc || (type & ~audioSyncOneTime) != audioSyncSlideEnd) return 0;
    std::lock_guard lock(mutex_);
    audioChannel *found = findChannel(channel);
    if (!found) return 0;
    const audioHandle handle = newHandle();
    found->addSync(handle, proc, user, (type & audioSyncOneTime) != 0);
    return handle;
}

bool audioMixer::setGlobalVolume(std::uint32_t option, std::uint32_t value) {
    std::lock_guard lock(mutex_);
    const std::uint32_t volume = std::min<std::uint32_t>(value, 100);
    if (option == BASS_CONFIG_GVOL_SAMPLE)
        sampleVolume_ = volume;
    else if (option == BASS_CONFIG_GVOL_STREAM)
        streamVolume_ = volume;
    else
        return false;
    return true;
}

void audioMixer::mix(float *out, std::size_t frames) {
    std::lock_guard lock(mutex_);
    mixLocked(out, frames);
}

void audioMixer::mix(std::int16_t *out, std::size_t frames) {
    std::lock_guard lock(mutex_);
    for (std::size_t done = 0; done < frames;) {
        const std::size_t count = std::min(frames - done, scratchFrames);
        // Calls mixLocked because mix would lock the mutex again. A request for 2500 frames runs
        // as 1024, 1024 and 452, all under one lock, so no other call changes a channel between
        // blocks.
        mixLocked(scratch_.data(), count);
        for (std::size_t i = 0; i < count * 2; ++i) {
            // Clamping comes before scaling so that loud sums stay within 16 bits: 1.5 becomes
            // 32767, and 0.25 becomes 8192 after rounding.
            const float value = std::clamp(scratch_[i], -1.0f, 1.0f) * 32767.0f;
            out[done * 2 + i] = static_cast<std::int16_t>(std::lrint(value));
        }
        done += count;
    }
}

void audioMixer::mixLocked(float *out, std::size_t frames) {
    // Channels add to what is already in the buffer, so it has to start as silence.
    std::fill(out, out + frames * 2, 0.0f);
    const float sampleGain = static_cast<float>(sampleVolume_) / 100.0f;
    const float streamGain = static_cast<float>(streamVolume_) / 100.0f;
    // A sink must not call the mixer directly when a sync fires here, because mutex_ is still
    // held.
    for (auto &[handle, channel] : channels_)
        channel.mix(out, frames, outputRate_, channel.isStream() ? streamGain : sampleGain, sink_);
}
