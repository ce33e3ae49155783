// Mixing one second of 16 voices at 44100 Hz into 16-bit stereo, in the device's blocks of 1024
// frames: effects at their own rate and resampled, with volume and pan, with and without two Ogg
// music streams decoded as they play. The counter cpu_per_audio_second is the share of one core the
// mixing takes (time per second of audio). The reference sums 16 ready float voices into the same
// output, the least any mixer must do.
#include <benchmark/benchmark.h>
#include <algorithm>
#include <cmath>
#include <vector>
#include "AudioFixtures.h"
#include "audioMixer.h"

namespace {

constexpr int rate = 44100;
constexpr std::size_t voices = 16;
constexpr std::size_t block = 1024;

class ignoringSink final : public audioSyncSink {
public:
    void post(const audioSyncEvent &) override {}
    void channelFreed(audioHandle) override {}
};

void report(benchmark::State &state) {
    const auto seconds = static_cast<double>(state.iterations());
    state.SetItemsProcessed(static_cast<std::int64_t>(seconds * rate * voices));  // voice frames
    state.SetBytesProcessed(static_cast<std::int64_t>(seconds * rate * 2 * sizeof(std::int16_t)));
    state.counters["cpu_per_audio_second"] =
        benchmark::Counter(seconds, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void mixOneSecond(audioMixer &mixer, std::vector<std::int16_t> &out) {
    for (std::size_t done = 0; done < rate; done += block) {
        const std::size_t count = std::min<std::size_t>(block, rate - done);
        mixer.mix(out.data(), count);
        benchmark::DoNotOptimize(out.data());
    }
}

// state.range(0): how many of the 16 voices are Ogg streams.
void BM_MixSixteenVoices(benchmark::State &state) {
    ignoringSink sink;
    audioMixer mixer(sink);
    mixer.start(rate);
    const auto native = audioFixtureWav(rate, 2, 16, 2 * rate, audioFixtureSine(440, 0.2, rate));
    const auto half = audioFixtureWav(rate / 2, 1, 16, rate, audioFixtureSine(660, 0.2, rate / 2));
    const auto music = audioFixtureOgg(rate, 2, 4 * rate, audioFixtureSine(220, 0.2, rate));
    const auto streams = static_cast<std::size_t>(state.range(0));
    for (std::size_t voice = 0; voice < voices; ++voice) {
        audioHandle channel = 0;
        if (voice < streams) {
            channel = mixer.createStream(music.data(), music.size(), audioLoop);
        } else {
            const auto &wav = voice % 2 ? half : native;
            const audioHandle sample = mixer.loadSample(wav.data(), wav.size(), 1, audioLoop);
            channel = mixer.sampleChannel(sample, false);
        }
        mixer.setAttributes(channel, audioKeepFrequency, 40 + static_cast<int>(voice) * 3,
                            static_cast<int>(voice) * 12 - 90);
        mixer.play(channel, true);
    }
    std::vector<std::int16_t> out(block * 2);
    for (auto _ : state) mixOneSecond(mixer, out);
    report(state);
}
BENCHMARK(BM_MixSixteenVoices)->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_ReferenceSumOfReadyVoices(benchmark::State &state) {
    std::vector<std::vector<float>> sources(voices, std::vector<float>(2 * rate));
    for (std::size_t voice = 0; voice < voices; ++voice)
        for (std::size_t i = 0; i < sources[voice].size(); ++i)
            sources[voice][i] = 0.05f * std::sin(0.01f * static_cast<float>(i + voice));
    std::vector<float> sum(block * 2);
    std::vector<std::int16_t> out(block * 2);
    for (auto _ : state) {
        for (std::size_t done = 0; done < rate; done += block) {
            const std::size_t count = std::min<std::size_t>(block, rate - done);
            std::fill(sum.begin(), sum.end(), 0.0f);
            for (const auto &source : sources)
                for (std::size_t i = 0; i < count * 2; ++i) sum[i] += source[done * 2 + i] * 0.7f;
            for (std::size_t i = 0; i < count * 2; ++i)
                out[i] = static_cast<std::int16_t>(std::lrint(std::clamp(sum[i], -1.0f, 1.0f) * 32767.0f));
            benchmark::DoNotOptimize(out.data());
        }
    }
    report(state);
}
BENCHMARK(BM_ReferenceSumOfReadyVoices)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
