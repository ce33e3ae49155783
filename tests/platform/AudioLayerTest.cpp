// The audio calls as the game makes them, on the default device (SDL, silent under the dummy
// driver), on the no-sound device and on the game's clock: start and stop, loading, syncs on the
// layer's own thread that may call back into the layer, and a fade that stops its stream.
#include <gtest/gtest.h>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <vector>
#include "AudioFixtures.h"
#include "audioLayer.h"

namespace {

using namespace std::chrono_literals;
using clock_type = std::chrono::steady_clock;

// Shared by the test thread and the procedures that run on the layer's thread, which get its
// address as their user pointer. The vectors are read and written under the mutex, and a log must
// live until its last sync has been delivered.
struct syncLog {
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<audioHandle> channels;
    std::vector<std::thread::id> threads;
    std::vector<clock_type::time_point> times;
    int chainLeft = 0;       // further slides a procedure starts on its channel
    bool freeAnswer = true;  // what BASS_Free answered inside a procedure

    // The count is tested under the lock before waiting, so a sync that came earlier is not
    // missed. False means that five seconds passed with fewer than count calls, which turns a lost
    // sync into a failed test instead of a hang.
    bool waitFor(std::size_t count) {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, 5s, [&] { return channels.size() >= count; });
    }
    std::size_t count() {
        std::lock_guard lock(mutex);
        return channels.size();
    }
};

// Records the call and, while the chain lasts, arms itself again and slides on: what the music
// player does when one fade's end starts the next.
void logSync(audioHandle, audioHandle channel, std::uint32_t, void *user) {
    auto *log = static_cast<syncLog *>(user);
    // Held until the procedure returns, across its calls into the layer. A test that sees the new
    // count can therefore rely on the next slide of the chain being armed already.
    std::lock_guard lock(log->mutex);
    log->channels.push_back(channel);
    log->threads.push_back(std::this_thread::get_id());
    log->times.push_back(clock_type::now());
    // With chainLeft at 2 the procedure runs three times: the first two calls arm another slide
    // and the third finds 0 and ends the chain.
    if (log->chainLeft > 0) {
        --log->chainLeft;
        // The sync that led here was one-time and is spent, so a new one is set, and before the
        // slide, so that even a very short slide finds it in place.
        BASS_ChannelSetSync(channel, audioSyncSlideEnd | audioSyncOneTime, 0, logSync, log);
        BASS_ChannelSlideAttributes(channel, audioKeepFrequency, 100, audioKeepPan, 20);
        BASS_ChannelPlay(channel, false);
    }
    log->changed.notify_all();
}

// Tries to shut the layer down from its own thread and hands the answer to the test. The 0 it
// pushes stands for no channel; it only raises the count that waitFor watches.
void freeInside(audioHandle, audioHandle, std::uint32_t, void *user) {
    auto *log = static_cast<syncLog *>(user);
    // Called before the lock is taken: if the call blocked, the test thread could still get the
    // mutex and time out in waitFor.
    const bool answer = BASS_Free();
    std::lock_guard lock(log->mutex);
    log->freeAnswer = answer;
    log->channels.push_back(0);
    log->changed.notify_all();
}

// One second of stereo sound: 44100 frames at 44100 Hz.
std::vector<std::uint8_t> loopWav() { return audioFixtureWav(44100, 2, 16, 44100, audioFixtureSine(330, 0.3, 44100)); }

// The stream loops, so it does not end by itself after the file's length, and a test that finds it
// stopped knows that something stopped it. Gives 0 while the layer is not started.
audioHandle streamOf(const std::vector<std::uint8_t> &file) {
    return BASS_StreamCreateFile(true, file.data(), 0, file.size(), audioUnicodeName | audioLoop);
}

class AudioLayerTest : public ::testing::Test {
protected:
    // The last argument 0 keeps a driver that the environment already names, so the suite can also
    // be run on a real device.
    static void SetUpTestSuite() { setenv("SDL_AUDIODRIVER", "dummy", 0); }
    // Runs after each test, also after those that never started the layer or freed it themselves,
    // so it relies on BASS_Free answering true when there is nothing to free.
    void TearDown() override { EXPECT_TRUE(BASS_Free()); }
    static bool start(int device) {
        return BASS_Init(device, 44100, device == audioNoSoundDevice ? 0 : BASS_DEVICE_LATENCY, nullptr, nullptr);
    }
};

// The same on the default device and on the no-sound device.
class AudioLayerDeviceTest : public AudioLayerTest, public ::testing::WithParamInterface<int> {};

// Walks through two full lives of the layer in one process, the second on another device, and
// checks that handles from the first life are dead.
TEST_F(AudioLayerTest, StartsStopsAndStartsAgain) {
    EXPECT_TRUE(BASS_Free()) << "harmless before a start";
    EXPECT_TRUE(BASS_Free());
    const auto wav = loopWav();
    EXPECT_EQ(streamOf(wav), 0u) << "nothing before a start";
    EXPECT_FALSE(BASS_Init(3, 44100, 0, nullptr, nullptr)) << "no such device";
    EXPECT_FALSE(BASS_Init(audioDefaultDevice, 0, 0, nullptr, nullptr)) << "no such rate";

    ASSERT_TRUE(start(audioDefaultDevice));
    // The refused second start must leave the running layer as it was, since the stream below is
    // created on it.
    EXPECT_FALSE(start(audioNoSoundDevice)) << "already started";
    const audioHandle stream = streamOf(wav);
    ASSERT_NE(stream, 0u);
    EXPECT_TRUE(BASS_ChannelPlay(stream, true));
    EXPECT_EQ(BASS_ChannelIsActive(stream), audioPlaying);
    EXPECT_TRUE(BASS_Free());
    // A handle that no longer exists reads as stopped, not as an error, so callers may keep asking
    // after a shutdown.
    EXPECT_EQ(BASS_ChannelIsActive(stream), audioStopped);
    EXPECT_FALSE(BASS_ChannelPlay(stream, true)) << "freed with the layer";

    ASSERT_TRUE(start(audioNoSoundDevice));
    const audioHandle again = streamOf(wav);
    ASSERT_NE(again, 0u);
    EXPECT_TRUE(BASS_ChannelPlay(again, true));
}

// Needs no start: the two options are accepted without a device and another option number is
// refused. Both volumes end at 100, so no lowered level is left behind.
TEST_F(AudioLayerTest, GlobalVolumesAreOptionsFourAndFive) {
    EXPECT_TRUE(BASS_SetConfig(BASS_CONFIG_GVOL_STREAM, 95)) << "also before a start";
    EXPECT_TRUE(BASS_SetConfig(BASS_CONFIG_GVOL_SAMPLE, 75));
    EXPECT_FALSE(BASS_SetConfig(6, 75));
    EXPECT_TRUE(BASS_SetConfig(BASS_CONFIG_GVOL_STREAM, 100));
    EXPECT_TRUE(BASS_SetConfig(BASS_CONFIG_GVOL_SAMPLE, 100));
}

TEST_F(AudioLayerTest, BadFilesAndCallsGiveZero) {
    ASSERT_TRUE(start(audioNoSoundDevice));
    const auto wav = loopWav();
    // A plain PCM WAV header takes 44 bytes, so a copy of 40 ends inside it and holds no sound at
    // all.
    const std::vector<std::uint8_t> cut(wav.begin(), wav.begin() + 40);
    EXPECT_EQ(BASS_SampleLoad(true, cut.data(), 0, cut.size(), 1, 0x80020000), 0u);
    EXPECT_EQ(BASS_StreamCreateFile(true, cut.data(), 0, cut.size(), 0x80000004), 0u);
    EXPECT_EQ(BASS_SampleLoad(true, wav.data(), 0, 0, 1, 0), 0u) << "zero length";
    EXPECT_EQ(BASS_StreamCreateFile(true, nullptr, 0, 100, 0), 0u);
    EXPECT_EQ(BASS_StreamCreateFile(false, wav.data(), 0, wav.size(), 0), 0u) << "memory only";
    const audioHandle sample = BASS_SampleLoad(true, wav.data(), 0, wav.size(), 1, 0x80020000);
    ASSERT_NE(sample, 0u);
    // A sample handle passed to the stream call is refused and the sample survives, as the calls
    // below still use it.
    EXPECT_FALSE(BASS_StreamFree(sample));
    EXPECT_EQ(BASS_ChannelSetSync(sample, 0x80000005, 0, logSync, nullptr), 0u) << "a sample is no channel";
    const audioHandle channel = BASS_SampleGetChannel(sample, false);
    EXPECT_TRUE(BASS_ChannelPlay(channel, true));
    // Stopping goes through the sample, yet it is the channel taken from it that must read as
    // stopped.
    EXPECT_TRUE(BASS_SampleStop(sample));
    EXPECT_EQ(BASS_ChannelIsActive(channel), audioStopped);
    EXPECT_TRUE(BASS_SampleFree(sample));
    EXPECT_FALSE(BASS_SampleFree(sample));
}

TEST_P(AudioLayerDeviceTest, SyncsFireOnceOnTheLayersThreadAndMayCallBack) {
    ASSERT_TRUE(start(GetParam()));
    const auto wav = loopWav();
    const audioHandle stream = streamOf(wav);
    ASSERT_NE(stream, 0u);
    syncLog log;
    // Two further slides make three calls in all, the number waited for below.
    log.chainLeft = 2;
    ASSERT_TRUE(BASS_ChannelSetAttributes(stream, audioKeepFrequency, 0, audioKeepPan));
    ASSERT_NE(BASS_ChannelSetSync(stream, 0x80000005, 0, logSync, &log), 0u);
    // Taken before the slide is asked for, so the measured time can include extra delay but cannot
    // miss a part of the slide.
    const auto begin = clock_type::now();
    ASSERT_TRUE(BASS_ChannelSlideAttributes(stream, audioKeepFrequency, 100, audioKeepPan, 100));
    ASSERT_TRUE(BASS_ChannelPlay(stream, true));
    ASSERT_TRUE(log.waitFor(3));
    // Five times the 20 ms of a chained slide, so a sync that wrongly fired again would have
    // arrived before the count is read.
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(log.count(), 3u) << "each arming fires once";
    std::lock_guard lock(log.mutex);
    // The slide lasts 100 ms; the bound leaves 20 ms of slack, and there is no upper bound because
    // a busy machine may deliver late.
    EXPECT_GE(log.times[0] - begin, 80ms) << "the slide runs on the device's clock";
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(log.channels[i], stream);
        EXPECT_NE(log.threads[i], std::this_thread::get_id());
        EXPECT_EQ(log.threads[i], log.threads[0]);
    }
}

// The volume argument -2 asks for a fade that ends in a stop. The channel must already read as
// stopped once the procedure has run, although the stream loops and would otherwise go on.
TEST_P(AudioLayerDeviceTest, FadeToSilenceStopsTheStream) {
    ASSERT_TRUE(start(GetParam()));
    const auto wav = loopWav();
    const audioHandle stream = streamOf(wav);
    syncLog log;
    ASSERT_TRUE(BASS_ChannelPlay(stream, true));
    ASSERT_NE(BASS_ChannelSetSync(stream, 0x80000005, 0, logSync, &log), 0u);
    ASSERT_TRUE(BASS_ChannelSlideAttributes(stream, -1, -2, -101, 30));
    ASSERT_TRUE(log.waitFor(1));
    EXPECT_EQ(BASS_ChannelIsActive(stream), audioStopped);
    EXPECT_TRUE(BASS_StreamFree(stream));
    EXPECT_FALSE(BASS_StreamFree(stream));
}

// The stream is never played and the slide has no length, yet its end is reported through the
// procedure. Code that continues from a slide's sync can thus rely on it without a special case
// for 0 ms.
TEST_P(AudioLayerDeviceTest, ZeroLengthSlideStillEndsThroughItsSync) {
    ASSERT_TRUE(start(GetParam()));
    const auto wav = loopWav();
    const audioHandle stream = streamOf(wav);
    syncLog log;
    ASSERT_NE(BASS_ChannelSetSync(stream, 0x80000005, 0, logSync, &log), 0u);
    ASSERT_TRUE(BASS_ChannelSlideAttributes(stream, -1, 0, -101, 0));
    ASSERT_TRUE(log.waitFor(1)) << "also on a channel that does not play";
}

// The zero-length slide serves only to get a procedure called. The refusal must leave the layer
// usable, because TearDown frees it from the test thread and expects true.
TEST_P(AudioLayerDeviceTest, FreeInsideASyncIsRefused) {
    ASSERT_TRUE(start(GetParam()));
    const auto wav = loopWav();
    const audioHandle stream = streamOf(wav);
    syncLog log;
    ASSERT_NE(BASS_ChannelSetSync(stream, 0x80000005, 0, freeInside, &log), 0u);
    ASSERT_TRUE(BASS_ChannelSlideAttributes(stream, -1, 50, -101, 0));
    ASSERT_TRUE(log.waitFor(1));
    std::lock_guard lock(log.mutex);
    // The field starts as true, so this passes only if the procedure stored a refusal.
    EXPECT_FALSE(log.freeAnswer);
}

// Re-arms itself and slides on at once, so that syncs keep arriving while the test thread works.
void busySync(audioHandle, audioHandle channel, std::uint32_t, void *user) {
    // As in logSync, the spent one-time sync is replaced before the next slide starts.
    BASS_ChannelSetSync(channel, audioSyncSlideEnd | audioSyncOneTime, 0, busySync, user);
    // The handle picks the values, so streams differ: handle 250 slides to volume 50 and is panned
    // to -50. The results stay within 0 to 99 for volume and -100 to 99 for pan.
    BASS_ChannelSlideAttributes(channel, audioKeepFrequency, static_cast<int>(channel % 100), audioKeepPan, 1);
    BASS_ChannelSetAttributes(channel, audioKeepFrequency, audioKeepVolume, static_cast<int>(channel % 200) - 100);
    static_cast<std::atomic<int> *>(user)->fetch_add(1);
}

// For 400 ms the test thread creates, plays, pauses and frees streams while busySync calls into
// the layer from the other thread. A deadlock would show as a hang.
TEST_P(AudioLayerDeviceTest, CallsRaceSyncsWithoutDeadlockOrUseAfterFree) {
    ASSERT_TRUE(start(GetParam()));
    const auto wav = loopWav();
    const auto ogg = audioFixtureOgg(44100, 2, 44100, audioFixtureSine(220, 0.3, 44100));
    std::atomic<int> fired{0};
    std::vector<audioHandle> streams;
    const auto until = clock_type::now() + 400ms;
    for (int round = 0; clock_type::now() < until; ++round) {
        const auto &file = round % 2 ? ogg : wav;
        const audioHandle stream = streamOf(file);
        ASSERT_NE(stream, 0u);
        BASS_ChannelSetSync(stream, audioSyncSlideEnd | audioSyncOneTime, 0, busySync, &fired);
        // The length runs through 0, 1 and 2 ms, so ends fall before, during and after the calls
        // that follow.
        BASS_ChannelSlideAttributes(stream, audioKeepFrequency, 50, audioKeepPan, round % 3);
        BASS_ChannelPlay(stream, round % 2 == 0);
        streams.push_back(stream);
        // Keeps at most four streams between rounds: the fifth, made in round 4, pushes out the
        // one from round 0, whose procedure may be running at that moment.
        if (streams.size() > 4) {
            BASS_ChannelPause(streams.front());
            EXPECT_TRUE(BASS_StreamFree(streams.front()));
            streams.erase(streams.begin());
        }
        std::this_thread::sleep_for(2ms);
    }
    EXPECT_TRUE(BASS_Free());  // before the counter the procedures use goes
    // Without a single sync the loop would have raced against nothing.
    EXPECT_GT(fired.load(), 0);
}

// The game's clock of the platform library's test mode, moved by hand.
std::atomic<std::uint32_t> gameNow{0};
// The tick source given to audioUseGameClock, in milliseconds. The value is atomic because the
// test thread moves it while the layer's thread may read it.
std::uint32_t gameTicks() { return gameNow; }

// On the game's clock the mix moves with that clock alone: a sound plays until the clock passes
// its length however long the real wait, and a slide's sync fires once the clock passes the
// slide's end, also for the slide a procedure starts from the layer's thread.
TEST_F(AudioLayerTest, OnTheGameClockSoundsAndSlidesKeepThatClock) {
    setenv("ZEB_VIRTUAL_CLOCK", "1", 1);
    audioUseGameClock(gameTicks);
    gameNow = 1000;
    // The clock function and its first value are in place before the start. The result is kept and
    // asserted only after unsetenv, so a failed start cannot leave the variable set for later
    // tests.
    const bool started = start(audioDefaultDevice);
    unsetenv("ZEB_VIRTUAL_CLOCK");  // read at BASS_Init only
    ASSERT_TRUE(started);

    // 4410 frames last 100 ms. Started at 1000, the sound ends at 1100, so it must still play at
    // 1090 and be over at 1110.
    const auto tenth = audioFixtureWav(44100, 2, 16, 4410, audioFixtureSine(330, 0.3, 44100));
    const audioHandle sample = BASS_SampleLoad(true, tenth.data(), 0, tenth.size(), 1, 0);
    const audioHandle sound = BASS_SampleGetChannel(sample, false);
    ASSERT_TRUE(BASS_ChannelPlay(sound, true));
    std::this_thread::sleep_for(150ms);
    EXPECT_EQ(BASS_ChannelIsActive(sound), audioPlaying) << "the real clock moved the mix";
    gameNow = 1090;
    EXPECT_EQ(BASS_ChannelIsActive(sound), audioPlaying);
    gameNow = 1110;
    EXPECT_EQ(BASS_ChannelIsActive(sound), audioStopped);

    const auto wav = loopWav();
    const audioHandle stream = streamOf(wav);
    syncLog log;
    log.chainLeft = 1;
    ASSERT_NE(BASS_ChannelSetSync(stream, 0x80000005, 0, logSync, &log), 0u);
    // Begins at 1110 and lasts 200 ms, so it ends at 1310, between the 1300 and the 1320 set
    // below.
    ASSERT_TRUE(BASS_ChannelSlideAttributes(stream, audioKeepFrequency, 0, audioKeepPan, 200));
    ASSERT_TRUE(BASS_ChannelPlay(stream, true));
    gameNow = 1300;
    EXPECT_EQ(BASS_ChannelIsActive(stream), audioPlaying);
    // Real time for the layer's thread to deliver a sync that should not be there; without it the
    // zero count would prove little.
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(log.count(), 0u) << "before the slide's end on the game's clock";
    gameNow = 1320;
    EXPECT_EQ(BASS_ChannelIsActive(stream), audioPlaying);
    ASSERT_TRUE(log.waitFor(1));
    // The procedure armed its 20 ms slide while the clock stood at 1320, and waitFor could not
    // return before that was done. Moving to 1400 therefore passes that slide's end too.
    gameNow = 1400;
    EXPECT_EQ(BASS_ChannelIsActive(stream), audioPlaying);
    ASSERT_TRUE(log.waitFor(2)) << "the procedure's own slide";
}

// While the frame log is on, the mixing on the game's clock is counted for it, and each take
// starts the count again; without the log nothing is counted.
TEST_F(AudioLayerTest, OnTheGameClockTheFrameLogCountsTheMixingTime) {
    // The logged round comes first, so the second also shows that counting does not carry over
    // into a start without the log.
    for (const bool logged : {true, false}) {
        SCOPED_TRACE(logged ? "logged" : "no log");
        setenv("ZEB_VIRTUAL_CLOCK", "1", 1);
        if (logged) setenv("ZEB_FRAME_LOG", "/dev/null", 1);
        audioUseGameClock(gameTicks);
        // Set again in each round, because the first one leaves the clock at 61000.
        gameNow = 1000;
        const bool started = start(audioNoSoundDevice);
        unsetenv("ZEB_VIRTUAL_CLOCK");
        unsetenv("ZEB_FRAME_LOG");
        ASSERT_TRUE(started);
        const auto wav = loopWav();
        const audioHandle stream = streamOf(wav);
        ASSERT_TRUE(BASS_ChannelPlay(stream, true));
        // Drops whatever was counted since the start, so the next take covers the jump alone.
        audioTakeCatchUpMicroseconds();
        gameNow = 61000;  // a minute of music
        // The only layer call between moving the clock and taking the count, so asking for the
        // state must itself bring the mix up to the clock.
        EXPECT_EQ(BASS_ChannelIsActive(stream), audioPlaying);
        if (logged) {
            EXPECT_GT(audioTakeCatchUpMicroseconds(), 0u);
        }
        EXPECT_EQ(audioTakeCatchUpMicroseconds(), 0u) << "nothing mixed since the last take";
        if (logged) {
            EXPECT_TRUE(BASS_Free());  // TearDown frees the second round
        }
    }
}

// Runs each AudioLayerDeviceTest once per device. The names are words because gtest takes only
// letters, digits and underscores in them.
INSTANTIATE_TEST_SUITE_P(Devices, AudioLayerDeviceTest, ::testing::Values(audioDefaultDevice, audioNoSoundDevice),
                         [](const auto &info) { return info.param == audioNoSoundDevice ? "NoSound" : "Default"; });

}  // namespace
