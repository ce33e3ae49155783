// The mixer mixing into buffers, without a device: levels, pan, global volumes, slides and their
// syncs, pause and resume, loops, playback take-over and playback rate.
#include <gtest/gtest.h>
#include <cmath>
#include <vector>
#include "AudioFixtures.h"
#include "audioLayer.h"
#include "audioMixer.h"

namespace {

// Also the number of frames in a second, so mix(rate) is one second of sound and mix(rate / 10) is
// 100 ms.
constexpr int rate = 44100;

// Stands where the layer's thread would be: it keeps what the mixer reports and calls no
// procedure, so tests can look at each event after a mix without waiting.
class recordingSink final : public audioSyncSink {
public:
    void post(const audioSyncEvent &event) override { posted.push_back(event); }
    void channelFreed(audioHandle channel) override { freed.push_back(channel); }
    std::vector<audioSyncEvent> posted;
    std::vector<audioHandle> freed;
};

// Only a non-null value for setSync, which refuses a null procedure; the recording sink never
// calls it.
void noProc(audioHandle, audioHandle, std::uint32_t, void *) {}

// 16-bit mono WAV whose frames hold a constant level.
std::vector<std::uint8_t> levelWav(double level, std::size_t frames = 44100) {
    return audioFixtureWav(rate, 1, 16, frames, [=](std::size_t, int) { return level; });
}

// 16-bit mono WAV whose frame i holds the integer i, read back as i / 32768, so a mixed value tells
// the source position.
constexpr double rampUnit = 1.0 / 32768.0;
// Frame numbers must stay below 32768 to fit 16 bits; the longest ramp used here has 20000 frames.
// A wavRate other than the mixer's makes the mixer resample.
std::vector<std::uint8_t> rampWav(std::size_t frames, int wavRate = rate) {
    return audioFixtureWav(wavRate, 1, 16, frames, [](std::size_t frame, int) { return frame / 32767.0; });
}

// Gives each test a started mixer of its own with an empty sink. Time moves only when a test calls
// mix, so all durations are exact frame counts.
class AudioMixerTest : public ::testing::Test {
protected:
    AudioMixerTest() { mixer.start(rate); }

    // Allows the sample one playback. With the default flag, a further request for a channel takes
    // that playback over instead of failing.
    audioHandle playSample(const std::vector<std::uint8_t> &wav, std::uint32_t flags = audioSampleTakeOver) {
        const audioHandle sample = mixer.loadSample(wav.data(), wav.size(), 1, flags);
        EXPECT_NE(sample, 0u);
        const audioHandle channel = mixer.sampleChannel(sample, false);
        EXPECT_NE(channel, 0u);
        EXPECT_TRUE(mixer.play(channel, true));
        return channel;
    }

    // Streams loop unless told otherwise, so a file shorter than the mixing time does not fall
    // silent in the middle of a check.
    audioHandle playStream(const std::vector<std::uint8_t> &file, std::uint32_t flags = audioLoop) {
        const audioHandle stream = mixer.createStream(file.data(), file.size(), flags);
        EXPECT_NE(stream, 0u);
        EXPECT_TRUE(mixer.play(stream, true));
        return stream;
    }

    // The output is interleaved stereo: frame n has its left value at 2n and its right value at 2n
    // + 1.
    std::vector<float> mix(std::size_t frames) {
        std::vector<float> out(frames * 2);
        mixer.mix(out.data(), frames);
        return out;
    }

    // Mixes in blocks until the sink holds a sync; answers the frames mixed, or -1.
    long framesUntilSync(std::size_t block, std::size_t limit) {
        // The answer is a multiple of block. A 100 ms slide, 4410 frames, mixed in blocks of 512
        // is seen after the ninth block, at 4608. The caller empties the sink first, or an old
        // event would end the search at once.
        for (std::size_t mixed = 0; mixed < limit; mixed += block) {
            mix(block);
            if (!sink.posted.empty()) return static_cast<long>(mixed + block);
        }
        return -1;
    }

    // Declared before the mixer that holds a reference to it, so it is built first and destroyed
    // last.
    recordingSink sink;
    audioMixer mixer{sink};
};

TEST_F(AudioMixerTest, VolumePanAndGlobalVolumesScaleEachSide) {
    struct levelCase {
        bool stream;
        int volume;
        int pan;
        std::uint32_t sampleVolume;
        std::uint32_t streamVolume;
        float left;
        float right;
    };
    // Pan lowers only the far side and in a straight line: pan 25 leaves the right at 0.5 and
    // takes the left to 0.5 * 0.75 = 0.375. Each global volume touches its own kind only, the
    // factors multiply (0.5 * 0.5 * 0.5 = 0.125 in the row with both at 50), and values above 100
    // count as 100.
    const levelCase cases[] = {
        {false, 100, 0, 100, 100, 0.5f, 0.5f},    {false, 50, 0, 100, 100, 0.25f, 0.25f},
        {false, 100, -100, 100, 100, 0.5f, 0.0f}, {false, 100, 100, 100, 100, 0.0f, 0.5f},
        {false, 100, -50, 100, 100, 0.5f, 0.25f}, {false, 100, 25, 100, 100, 0.375f, 0.5f},
        {false, 100, 0, 50, 100, 0.25f, 0.25f},   {false, 100, 0, 100, 0, 0.5f, 0.5f},
        {false, 100, 0, 0, 100, 0.0f, 0.0f},      {true, 100, 0, 0, 100, 0.5f, 0.5f},
        {true, 100, 0, 100, 40, 0.2f, 0.2f},      {true, 50, -100, 100, 50, 0.125f, 0.0f},
        {false, 250, 0, 100, 100, 0.5f, 0.5f},    {false, 100, 0, 1000, 100, 0.5f, 0.5f},
    };
    const auto wav = levelWav(0.5);
    for (const levelCase &c : cases) {
        SCOPED_TRACE(::testing::Message() << "stream " << c.stream << " volume " << c.volume << " pan " << c.pan
                                          << " global " << c.sampleVolume << "/" << c.streamVolume);
        // Removes the channel of the case before, which would be added to this one. A cleared
        // mixer takes no work until it is started again.
        mixer.clear();
        mixer.start(rate);
        ASSERT_TRUE(mixer.setGlobalVolume(BASS_CONFIG_GVOL_SAMPLE, c.sampleVolume));
        ASSERT_TRUE(mixer.setGlobalVolume(BASS_CONFIG_GVOL_STREAM, c.streamVolume));
        const audioHandle channel = c.stream ? playStream(wav) : playSample(wav);
        ASSERT_TRUE(mixer.setAttributes(channel, audioKeepFrequency, c.volume, c.pan));
        const auto out = mix(256);
        // Entries 200 and 201 are the left and right side of frame 100.
        EXPECT_NEAR(out[200], c.left, 1e-4);
        EXPECT_NEAR(out[201], c.right, 1e-4);
    }
    EXPECT_FALSE(mixer.setGlobalVolume(3, 50));
}

TEST_F(AudioMixerTest, SlideReachesItsTargetAndFiresItsSyncOnceWithinOneBlock) {
    struct slideCase {
        int milliseconds;
        std::size_t block;
    };
    // Covers no length, slides shorter and longer than a block, and a negative length, which must
    // act like 0.
    const slideCase cases[] = {{0, 512}, {10, 512}, {100, 512}, {100, 4096}, {1000, 1024}, {-50, 256}};
    const auto wav = levelWav(0.5, 3 * rate);
    for (const slideCase &c : cases) {
        SCOPED_TRACE(::testing::Message() << c.milliseconds << " ms in blocks of " << c.block);
        // framesUntilSync stops at any event it finds, so the one from the previous case has to
        // go.
        sink.posted.clear();
        const audioHandle channel = playStream(wav);
        const audioHandle sync = mixer.setSync(channel, audioSyncSlideEnd | audioSyncOneTime, noProc, &sink);
        ASSERT_NE(sync, 0u);
        ASSERT_TRUE(mixer.slideAttributes(channel, audioKeepFrequency, 0, audioKeepPan, c.milliseconds));
        const long duration = std::max(c.milliseconds, 0) * static_cast<long>(rate) / 1000;
        const long fired = framesUntilSync(c.block, 3 * rate);
        ASSERT_GE(fired, duration);
        // The end may be reported up to one whole block late, since the test looks only between
        // blocks. For length 0 and blocks of 512 this allows exactly the first block.
        EXPECT_LT(fired, duration + static_cast<long>(c.block) + 1);
        ASSERT_EQ(sink.posted.size(), 1u);
        EXPECT_EQ(sink.posted[0].sync, sync);
        EXPECT_EQ(sink.posted[0].channel, channel);
        // The user pointer must come through unchanged; the sink's address is just a value that is
        // easy to recognise.
        EXPECT_EQ(sink.posted[0].user, &sink);
        EXPECT_EQ(mix(64)[0], 0.0f);
        EXPECT_EQ(mixer.activity(channel), audioPlaying);  // a slide to 0 does not stop
        // A second slide reaches its end well inside the second mixed next, yet it adds no event,
        // because the sync was used up by the first.
        ASSERT_TRUE(mixer.slideAttributes(channel, audioKeepFrequency, 100, audioKeepPan, 10));
        mix(rate);
        EXPECT_EQ(sink.posted.size(), 1u) << "a one-time sync fires once";
        // Left alive, the channel would be back at full volume and would spoil the check for
        // silence in the next case.
        EXPECT_TRUE(mixer.freeStream(channel));
    }
}

// From 0.5 to 0 in one second: after a quarter, 0.375 is left, after half 0.25, after three
// quarters 0.125, the last read on the right side. The tolerance is one percent of the fall, so
// the volume may be about 441 frames off the ideal line.
TEST_F(AudioMixerTest, SlideMovesInAStraightLine) {
    const audioHandle channel = playStream(levelWav(0.5, rate));
    ASSERT_TRUE(mixer.slideAttributes(channel, audioKeepFrequency, 0, audioKeepPan, 1000));
    const auto out = mix(rate);
    EXPECT_NEAR(out[2 * (rate / 4)], 0.375f, 0.005f);
    EXPECT_NEAR(out[2 * (rate / 2)], 0.25f, 0.005f);
    EXPECT_NEAR(out[2 * (3 * rate / 4) + 1], 0.125f, 0.005f);
}

TEST_F(AudioMixerTest, SilenceAndStopEndsTheChannelAfterTheSlide) {
    const audioHandle channel = playStream(levelWav(0.5));
    ASSERT_NE(mixer.setSync(channel, audioSyncSlideEnd | audioSyncOneTime, noProc, nullptr), 0u);
    ASSERT_TRUE(mixer.slideAttributes(channel, audioKeepFrequency, audioSilenceAndStop, audioKeepPan, 50));
    mix(rate / 40);  // 25 ms: half-way
    EXPECT_EQ(mixer.activity(channel), audioPlaying);
    EXPECT_TRUE(sink.posted.empty());
    // Together with the first 25 ms this makes 75 ms, past the slide's end at 50.
    mix(rate / 20);
    EXPECT_EQ(mixer.activity(channel), audioStopped);
    EXPECT_EQ(sink.posted.size(), 1u);
    EXPECT_EQ(mix(64)[10], 0.0f);
    // Played again, it goes on from where it stopped, at the volume the slide left.
    ASSERT_TRUE(mixer.setAttributes(channel, audioKeepFrequency, 100, audioKeepPan));
    // The slide left the volume at silence, so it had to be raised before this call or the channel
    // would play unheard.
    ASSERT_TRUE(mixer.play(channel, false));
    EXPECT_NEAR(mix(64)[10], 0.5f, 1e-4);
}

// Setting the volume 10 ms into a 50 ms fade drops the fade with everything tied to its end. The
// 100 ms mixed afterwards pass the old end, and the channel still plays, at 0.5 * 0.8 = 0.4.
TEST_F(AudioMixerTest, SettingTheVolumeEndsItsSlideWithoutSyncOrStop) {
    const audioHandle channel = playStream(levelWav(0.5));
    ASSERT_NE(mixer.setSync(channel, audioSyncSlideEnd | audioSyncOneTime, noProc, nullptr), 0u);
    ASSERT_TRUE(mixer.slideAttributes(channel, audioKeepFrequency, audioSilenceAndStop, audioKeepPan, 50));
    mix(rate / 100);
    ASSERT_TRUE(mixer.setAttributes(channel, audioKeepFrequency, 80, audioKeepPan));
    const auto out = mix(rate / 10);
    EXPECT_TRUE(sink.posted.empty());
    EXPECT_EQ(mixer.activity(channel), audioPlaying);
    EXPECT_NEAR(out.back(), 0.4f, 1e-4);
}

TEST_F(AudioMixerTest, NewSlideReplacesTheRunningOne) {
    const audioHandle channel = playStream(levelWav(0.5));
    ASSERT_NE(mixer.setSync(channel, audioSyncSlideEnd, noProc, nullptr), 0u);  // not one-time
    ASSERT_TRUE(mixer.slideAttributes(channel, audioKeepFrequency, 0, audioKeepPan, 100));
    mix(rate / 20);
    ASSERT_TRUE(mixer.slideAttributes(channel, audioKeepFrequency, 100, audioKeepPan, 100));
    // Now 100 ms are mixed, the point where the first slide would have ended; the second, begun at
    // 50 ms, runs until 150.
    mix(rate / 20);
    EXPECT_TRUE(sink.posted.empty()) << "the replaced slide never ended";
    mix(rate / 10);
    EXPECT_EQ(sink.posted.size(), 1u);
    EXPECT_NEAR(mix(16)[0], 0.5f, 1e-4);
    // A slide of the pan alone reports its end as well.
    ASSERT_TRUE(mixer.slideAttributes(channel, audioKeepFrequency, audioKeepVolume, -100, 10));
    mix(rate / 10);
    EXPECT_EQ(sink.posted.size(), 2u) << "a repeating sync fires at every slide end";
    // With frequency, volume and pan all kept there is nothing to slide, and the call is refused.
    EXPECT_FALSE(mixer.slideAttributes(channel, audioKeepFrequency, audioKeepVolume, audioKeepPan, 10));
}

// A slide follows the mixed time, not the channel's playback. It ends and reports while the
// channel stays paused, and on resuming the new volume holds from the first frame: 0.5 * 0.2 =
// 0.1.
TEST_F(AudioMixerTest, SlidesRunOnPausedAndStoppedChannels) {
    const audioHandle channel = playStream(levelWav(0.5));
    ASSERT_TRUE(mixer.pause(channel));
    ASSERT_NE(mixer.setSync(channel, audioSyncSlideEnd | audioSyncOneTime, noProc, nullptr), 0u);
    ASSERT_TRUE(mixer.slideAttributes(channel, audioKeepFrequency, 20, audioKeepPan, 100));
    mix(rate / 5);
    EXPECT_EQ(sink.posted.size(), 1u);
    EXPECT_EQ(mixer.activity(channel), audioPaused);
    ASSERT_TRUE(mixer.play(channel, false));
    EXPECT_NEAR(mix(16)[0], 0.1f, 1e-4);
}

TEST_F(AudioMixerTest, PausedStreamResumesWhereItStopped) {
    const audioHandle stream = playStream(rampWav(20000));
    mix(1000);
    ASSERT_TRUE(mixer.pause(stream));
    EXPECT_EQ(mixer.activity(stream), audioPaused);
    // Only a playing channel can be paused, so the second call answers false.
    EXPECT_FALSE(mixer.pause(stream));
    const auto silent = mix(500);
    EXPECT_EQ(silent[100], 0.0f);
    ASSERT_TRUE(mixer.play(stream, false));
    EXPECT_EQ(mixer.activity(stream), audioPlaying);
    // The 500 silent frames did not move the source: the next one read is frame 1000.
    EXPECT_NEAR(mix(1)[0], 1000 * rampUnit, 1e-6);
    // True rewinds to frame 0, where false above went on from the pause.
    ASSERT_TRUE(mixer.play(stream, true));
    EXPECT_NEAR(mix(1)[0], 0.0f, 1e-6);
}

// Checks both sides of the seam: output frame 699 is the last of the file and 700 is its first
// again. Later passes must not drift, so frame 1405 has to be source frame 5 and 2109 frame 9.
TEST_F(AudioMixerTest, LoopingStreamWrapsWithoutAGap) {
    constexpr std::size_t length = 700;  // shorter than the channel's read buffer
    playStream(rampWav(length));
    const auto out = mix(3 * length + 10);
    for (std::size_t frame : {std::size_t{0}, length - 1, length, length + 1, 2 * length + 5, 3 * length + 9})
        EXPECT_NEAR(out[2 * frame], (frame % length) * rampUnit, 1e-6) << "frame " << frame;
}

TEST_F(AudioMixerTest, SampleEndsAndPlaysAgainFromTheStart) {
    const audioHandle channel = playSample(rampWav(300));
    const auto out = mix(400);
    EXPECT_NEAR(out[2 * 299], 299 * rampUnit, 1e-6);
    EXPECT_EQ(out[2 * 300], 0.0f);
    EXPECT_EQ(mixer.activity(channel), audioStopped);
    // A channel that ran to its end starts over even when no restart is asked for, unlike one that
    // was paused or stopped by a slide.
    ASSERT_TRUE(mixer.play(channel, false));
    EXPECT_NEAR(mix(11)[20], 10 * rampUnit, 1e-6);
}

// The sample allows one playback, so asking for a second channel frees the first, even while it
// plays. The old handle is dead from then on and the new channel has its own.
TEST_F(AudioMixerTest, NewPlaybackTakesOverTheSamplesOnlyOne) {
    const auto wav = levelWav(0.25);
    const audioHandle sample = mixer.loadSample(wav.data(), wav.size(), 1, audioSampleTakeOver);
    const audioHandle first = mixer.sampleChannel(sample, false);
    ASSERT_TRUE(mixer.play(first, true));
    ASSERT_NE(mixer.setSync(first, audioSyncSlideEnd | audioSyncOneTime, noProc, nullptr), 0u);
    mix(100);
    const audioHandle second = mixer.sampleChannel(sample, false);
    ASSERT_NE(second, 0u);
    EXPECT_NE(second, first);
    // The sink hears of the freed channel before sampleChannel returns.
    EXPECT_EQ(sink.freed, std::vector<audioHandle>{first});
    EXPECT_EQ(mixer.activity(first), audioStopped);
    EXPECT_FALSE(mixer.play(first, true));
    ASSERT_TRUE(mixer.play(second, true));
    EXPECT_NEAR(mix(16)[4], 0.25f, 1e-4) << "one voice, not two";

    EXPECT_EQ(mixer.sampleChannel(sample, true), 0u) << "only-new never takes over";
    const audioHandle plain = mixer.loadSample(wav.data(), wav.size(), 1, 0);
    // This channel is never played, but having been handed out it already fills the sample's one
    // place.
    ASSERT_NE(mixer.sampleChannel(plain, false), 0u);
    EXPECT_EQ(mixer.sampleChannel(plain, false), 0u) << "without take-over a full sample gives none";
    // A sample that allows no playback at all is refused when loading.
    EXPECT_EQ(mixer.loadSample(wav.data(), wav.size(), 0, 0), 0u);
}

// Two playbacks of one sample add up to 0.5. Stopping silences both, and freeing the sample frees
// both channels and reports them to the sink in the order they were made.
TEST_F(AudioMixerTest, SampleStopAndFreeReachEveryPlayback) {
    const auto wav = levelWav(0.25);
    const audioHandle sample = mixer.loadSample(wav.data(), wav.size(), 2, 0);
    const audioHandle a = mixer.sampleChannel(sample, false);
    const audioHandle b = mixer.sampleChannel(sample, false);
    ASSERT_TRUE(mixer.play(a, true));
    ASSERT_TRUE(mixer.play(b, true));
    EXPECT_NEAR(mix(16)[4], 0.5f, 1e-4);
    ASSERT_TRUE(mixer.stopSample(sample));
    EXPECT_EQ(mixer.activity(a), audioStopped);
    EXPECT_EQ(mixer.activity(b), audioStopped);
    EXPECT_EQ(mix(16)[4], 0.0f);
    ASSERT_TRUE(mixer.freeSample(sample));
    EXPECT_EQ(sink.freed, (std::vector<audioHandle>{a, b}));
    EXPECT_FALSE(mixer.play(a, true));
    EXPECT_FALSE(mixer.freeSample(sample));
    EXPECT_FALSE(mixer.freeStream(sample)) << "a sample is not a stream";
}

TEST_F(AudioMixerTest, FrequencySetsThePlaybackRate) {
    struct rateCase {
        int wavRate;
        int frequency;  // 0: the channel's own rate
        double sourceFramesPerOutputFrame;
    };
    // The step is the playing frequency divided by the output rate. A 22050 Hz file at its own
    // rate moves half a source frame per output frame, and a frequency of 1 is raised to 100, a
    // step of 100 / 44100.
    const rateCase cases[] = {
        {44100, 22050, 0.5}, {22050, 0, 0.5}, {44100, 88200, 2.0}, {44100, 0, 1.0}, {44100, 1, 100.0 / rate}};
    for (const rateCase &c : cases) {
        SCOPED_TRACE(::testing::Message() << c.wavRate << " Hz file at " << c.frequency);
        const audioHandle stream = playStream(rampWav(20000, c.wavRate));
        ASSERT_TRUE(mixer.setAttributes(stream, c.frequency, audioKeepVolume, audioKeepPan));
        const auto out = mix(3001);
        // At half speed, frame 999 falls on 499.5, between two source frames, so the value must be
        // interpolated. The tolerance is below a tenth of one ramp step, which catches even small
        // errors of position.
        for (std::size_t frame : {std::size_t{1}, std::size_t{999}, std::size_t{3000}})
            EXPECT_NEAR(out[2 * frame], frame * c.sourceFramesPerOutputFrame * rampUnit, 2e-6) << "frame " << frame;
        // Otherwise the next case would mix this ramp on top of its own.
        mixer.freeStream(stream);
    }
}

// One playback gives 0.75 of full scale. The second joins while the first still plays, the sum of
// 1.5 does not fit 16 bits, and it must stay at 32767 rather than wrap to a negative value.
TEST_F(AudioMixerTest, SixteenBitOutputClips) {
    const auto wav = levelWav(0.75);
    const audioHandle sample = mixer.loadSample(wav.data(), wav.size(), 2, 0);
    std::vector<std::int16_t> out(2 * 64);
    ASSERT_TRUE(mixer.play(mixer.sampleChannel(sample, false), true));
    mixer.mix(out.data(), 64);
    EXPECT_NEAR(out[10], 0.75 * 32767, 2);
    ASSERT_TRUE(mixer.play(mixer.sampleChannel(sample, false), true));
    mixer.mix(out.data(), 64);
    EXPECT_EQ(out[10], 32767);
}

// Wrong arguments and unknown handles are answered with 0, false or stopped. Clearing frees the
// channels, reports them to the sink and leaves the mixer as if never started.
TEST_F(AudioMixerTest, RefusesWorkWhenNotStartedAndBadCalls) {
    const auto wav = levelWav(0.5);
    const audioHandle stream = playStream(wav);
    EXPECT_EQ(mixer.setSync(stream, 1, noProc, nullptr), 0u) << "only slide-end syncs";
    EXPECT_EQ(mixer.setSync(stream, audioSyncSlideEnd, nullptr, nullptr), 0u);
    EXPECT_EQ(mixer.setSync(0, audioSyncSlideEnd, noProc, nullptr), 0u);
    EXPECT_FALSE(mixer.play(0, true));
    EXPECT_EQ(mixer.activity(12345), audioStopped);
    mixer.clear();
    EXPECT_EQ(sink.freed, std::vector<audioHandle>{stream});
    // The same valid file is used as before the clear, so the refusal comes from the mixer's state
    // and not from the data.
    EXPECT_EQ(mixer.loadSample(wav.data(), wav.size(), 1, 0), 0u);
    EXPECT_EQ(mixer.createStream(wav.data(), wav.size(), audioLoop), 0u);
    EXPECT_FALSE(mixer.play(stream, true));
}

}  // namespace
