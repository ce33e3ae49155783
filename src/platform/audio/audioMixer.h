// The software mixer: owns every sample, channel and stream by handle and mixes the playing channels
// into stereo frames at the output rate. Every operation locks the mixer, so the calls may come from
// any thread while another mixes. Decoding happens outside the lock.
#pragma once
#include <cstdint>
#include <map>
#include <mutex>
#include <unordered_map>
#include <vector>
#include "audioChannel.h"
#include "audioLayer.h"
#include "audioSample.h"
#include "audioSyncSink.h"

class audioMixer {
public:
    explicit audioMixer(audioSyncSink &sink);

    // Accepts samples and streams from now on, mixing at the rate.
    void start(int outputRate);
    // Frees every sample, channel and stream and refuses them until the next start. The global
    // volumes stay.
    void clear();

    audioHandle loadSample(const std::uint8_t *data, std::size_t size, std::uint32_t maxPlaybacks, std::uint32_t flags);
    bool freeSample(audioHandle sample);
    audioHandle sampleChannel(audioHandle sample, bool onlyNew);
    bool stopSample(audioHandle sample);
    audioHandle createStream(const std::uint8_t *data, std::size_t size, std::uint32_t flags);
    bool freeStream(audioHandle stream);

    bool play(audioHandle channel, bool restart);
    bool pause(audioHandle channel);
    std::uint32_t activity(audioHandle channel) const;
    bool setAttributes(audioHandle channel, int frequency, int volume, int pan);
    bool slideAttributes(audioHandle channel, int frequency, int volume, int pan, int milliseconds);
    audioHandle setSync(audioHandle channel, std::uint32_t type, audioSyncProc proc, void *user);
    // BASS_CONFIG_GVOL_SAMPLE or BASS_CONFIG_GVOL_STREAM, 0..100.
    bool setGlobalVolume(std::uint32_t option, std::uint32_t value);

    // Writes the next frames of the mix (stereo, interleaved), running every channel's slides.
    void mix(float *out, std::size_t frames);
    // The same as 16-bit samples, clipped.
    void mix(std::int16_t *out, std::size_t frames);

private:
    audioHandle newHandle();
    audioChannel *findChannel(audioHandle channel);
    void mixLocked(float *out, std::size_t frames);
    void eraseChannel(audioHandle channel, std::vector<audioHandle> &freed);
    void reportFreed(const std::vector<audioHandle> &freed);

    mutable std::mutex mutex_;
    audioSyncSink &sink_;
    bool running_ = false;
    int outputRate_ = 44100;
    std::uint32_t sampleVolume_ = 100;
    std::uint32_t streamVolume_ = 100;
    audioHandle lastHandle_ = 0;
    std::unordered_map<audioHandle, audioSample> samples_;
    std::map<audioHandle, audioChannel> channels_;
    std::vector<float> scratch_;  // for 16-bit output
};
