// The music player's switching, pausing and resuming, driven through a recording
// audio layer whose slide ends the test fires, and once over the real audio layer.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "ArchiveFixture.h"
#include "AudioFixtures.h"
#include "RecordingAudio.h"
#include "xuiAudioStream.h"
#include "xuiMusicPlayer.h"
#include "xuiMusicTrack.h"

namespace {

using Calls = std::vector<std::string>;

// Three tracks a, b, c on streams over archive files; x on a stream whose file is missing.
class MusicPlayerTest : public ::testing::Test {
protected:
    // The archive entries must exist before the loop loads the streams, which holds because
    // archive is declared ahead of streams. The file x.ogg is not among them, so the fourth stream
    // gets channel 0.
    MusicPlayerTest() : archive({{u"a.ogg", "A"}, {u"b.ogg", "BB"}, {u"c.ogg", "CCC"}}) {
        for (const char16_t *name : {u"a", u"b", u"c", u"x"}) {
            auto stream = std::make_unique<xuiAudioStream>();
            stream->load(std::u16string(name) + u".ogg");
            auto track = std::make_unique<xuiMusicTrack>();
            track->name = name;
            track->stream = stream.get();
            player.addTrack(track.get());
            streams.push_back(std::move(stream));
            tracks.push_back(std::move(track));
        }
        // The two intervals differ so that the recorded slide times tell the fades apart: 1.0 s
        // appears as 1000 and 0.5 s as 500.
        player.fadeInInterval = 1.0f;
        player.fadeOutInterval = 0.5f;
        // Drops what loading the streams recorded, so each test compares only the calls its own
        // steps cause.
        audio.takeCalls();
    }

    // The stream must still exist: a test that resets an entry of streams cannot ask for its
    // channel afterwards. A stream without a file gives 0.
    audioHandle channel(int i) const { return streams[size_t(i)]->channel(); }
    xuiMusicTrack *track(int i) const { return tracks[size_t(i)].get(); }
    std::string ch(int i) const { return std::to_string(channel(i)); }

    // Fade-in calls of a track's channel, as the player makes them.
    Calls fadeInCalls(int i, bool restart = true) const {
        // The volume goes to 0 before the slide to 100 starts, and the channel plays only once the
        // slide is set up, so nothing is heard at the old volume. The time 1000 is fadeInInterval
        // in milliseconds.
        return {"Set " + ch(i) + " -1 0 -101", "SetSync " + ch(i) + " 80000005", "Slide " + ch(i) + " -1 100 -101 1000",
                "Play " + ch(i) + (restart ? " restart" : " resume")};
    }
    // The target here is -2, where a pause slides to 0: this slide ends with the channel stopped,
    // so the track can only start again from its beginning.
    Calls fadeOutCalls(int i) const { return {"SetSync " + ch(i) + " 80000005", "Slide " + ch(i) + " -1 -2 -101 500"}; }
    // Brings track a to the playing state.
    void playA() {
        // play() only makes the track the next one. The slide end has to be fired before it counts
        // as current, and the calls made on the way are thrown away.
        player.play(u"a");
        audio.fireSlideEnd(channel(0));
        ASSERT_EQ(player.currentTrack(), track(0));
        audio.takeCalls();
    }
    void expectState(xuiMusicTrack *current, xuiMusicTrack *next, xuiMusicTrack *fadingOut) {
        EXPECT_EQ(player.currentTrack(), current);
        EXPECT_EQ(player.nextTrack(), next);
        EXPECT_EQ(player.fadingOutTrack(), fadingOut);
    }

    // Members are destroyed in reverse order: the player goes first, while its tracks and streams
    // still exist, and the streams go while the audio layer is still there to take their calls.
    RecordingAudio audio;
    ArchiveFixture archive;
    std::vector<std::unique_ptr<xuiAudioStream>> streams;
    std::vector<std::unique_ptr<xuiMusicTrack>> tracks;
    xuiMusicPlayer player;
};

TEST_F(MusicPlayerTest, StreamsLoopFromMemoryAndAMissingFileStaysSilent) {
    EXPECT_NE(channel(0), 0u);
    EXPECT_EQ(channel(3), 0u);
    // A second recorder created after the fixture's own receives the calls from here on, so its
    // record holds just the one load below. The 2 in the expected call matches the two bytes of
    // b.ogg.
    RecordingAudio other;
    xuiAudioStream stream;
    stream.load(u"b.ogg");
    EXPECT_EQ(other.takeCalls(), Calls{"StreamCreateFile 2 80000004"});
}

TEST_F(MusicPlayerTest, PlayingFromSilenceFadesInAndTheEndMakesTheTrackCurrent) {
    player.play(u"a");
    EXPECT_EQ(audio.takeCalls(), fadeInCalls(0));
    // While the fade-in runs the track is next and nothing is current; the slide end moves it from
    // one to the other.
    expectState(nullptr, track(0), nullptr);
    audio.fireSlideEnd(channel(0));
    expectState(track(0), nullptr, nullptr);
}

TEST_F(MusicPlayerTest, SwitchFadesOutThenInAndDropsAThirdRequest) {
    playA();
    player.play(u"b");
    EXPECT_EQ(audio.takeCalls(), fadeOutCalls(0));
    // Track a is both current and fading out until its slide ends. The fade-in of b is not issued
    // yet, so the two tracks never sound together.
    expectState(track(0), track(1), track(0));

    player.play(u"c");  // during the switch: dropped
    // The request for c is not queued either: next is still b, and c does not start after the
    // switch completes.
    EXPECT_TRUE(audio.takeCalls().empty());
    expectState(track(0), track(1), track(0));

    audio.fireSlideEnd(channel(0));
    EXPECT_EQ(audio.takeCalls(), fadeInCalls(1));
    expectState(nullptr, track(1), nullptr);
    audio.fireSlideEnd(channel(1));
    expectState(track(1), nullptr, nullptr);
}

TEST_F(MusicPlayerTest, PlayingTheCurrentNameRestartsIt) {
    playA();
    // Asking for the track that is already current is a full switch to itself: it fades out,
    // stops, and fades in from the start rather than playing on.
    player.play(u"a");
    EXPECT_EQ(audio.takeCalls(), fadeOutCalls(0));
    audio.fireSlideEnd(channel(0));
    EXPECT_EQ(audio.takeCalls(), fadeInCalls(0));
    audio.fireSlideEnd(channel(0));
    expectState(track(0), nullptr, nullptr);
}

TEST_F(MusicPlayerTest, AnUnknownNameIsIgnored) {
    playA();
    // Track names are compared with case, so "A" does not find "a" and the playing track is left
    // alone.
    player.play(u"A");
    EXPECT_TRUE(audio.takeCalls().empty());
    expectState(track(0), nullptr, nullptr);
}

TEST_F(MusicPlayerTest, PauseSilencesAndPausesThenResumeFadesInWhereItStopped) {
    playA();
    player.fadeOutCurrent();
    // A pause arms a sync as a switch does but slides to 0, so the channel is still active when
    // the slide ends and can be paused at its position.
    EXPECT_EQ(audio.takeCalls(), (Calls{"SetSync " + ch(0) + " 80000005", "Slide " + ch(0) + " -1 0 -101 500"}));
    audio.fireSlideEnd(channel(0));
    EXPECT_EQ(audio.takeCalls(), Calls{"Pause " + ch(0)});
    EXPECT_TRUE(streams[0]->paused());

    player.fadeInCurrent();
    // The resume arms no sync, as nothing has to follow the end of its slide, and it plays with
    // resume so that the position is kept.
    EXPECT_EQ(audio.takeCalls(), (Calls{"Set " + ch(0) + " -1 0 -101", "Slide " + ch(0) + " -1 100 -101 1000",
                                        "Play " + ch(0) + " resume"}));
    EXPECT_FALSE(streams[0]->paused());
    expectState(track(0), nullptr, nullptr);
}

TEST_F(MusicPlayerTest, ResumeBeforeThePauseEndsKeepsTheMusicPlaying) {
    playA();
    player.fadeOutCurrent();
    player.fadeInCurrent();
    audio.takeCalls();
    // The pause was still waiting for a slide end when the resume began. Acting on this end would
    // pause music that has just been brought back.
    audio.fireSlideEnd(channel(0));  // the end of the resume's slide
    EXPECT_TRUE(audio.takeCalls().empty());
    EXPECT_FALSE(streams[0]->paused());
}

TEST_F(MusicPlayerTest, SwitchDuringAPauseStillReachesTheNewTrack) {
    playA();
    player.fadeOutCurrent();
    // The pause's handler is still armed on channel a when the switch needs a handler there. The
    // switch has to win, or the slide end would only pause a and b would never start.
    player.play(u"b");
    audio.takeCalls();
    audio.fireSlideEnd(channel(0));
    EXPECT_EQ(audio.takeCalls(), fadeInCalls(1));
    audio.fireSlideEnd(channel(1));
    expectState(track(1), nullptr, nullptr);
    // Later switches are not dropped either.
    player.play(u"c");
    // Had the earlier switch left a fading-out track behind, play(u"c") would have been dropped as
    // a request during a switch and these two ends would change nothing.
    audio.fireSlideEnd(channel(1));
    audio.fireSlideEnd(channel(2));
    expectState(track(2), nullptr, nullptr);
}

TEST_F(MusicPlayerTest, SwitchAfterACompletedPauseFadesTheNewTrackIn) {
    playA();
    player.fadeOutCurrent();
    audio.fireSlideEnd(channel(0));
    // Here a is already paused and silent, yet the switch still goes through a's slide end before
    // b fades in.
    player.play(u"b");
    audio.fireSlideEnd(channel(0));
    audio.fireSlideEnd(channel(1));
    expectState(track(1), nullptr, nullptr);
}

TEST_F(MusicPlayerTest, PauseAndResumeDuringASwitchLeaveTheOutgoingTrackFadingToItsStop) {
    playA();
    player.play(u"b");
    audio.takeCalls();
    // Both calls are ignored while a track is fading out. A resume that raised the volume again
    // would replace the slide that stops a and leads on to b.
    player.fadeOutCurrent();
    player.fadeInCurrent();
    EXPECT_TRUE(audio.takeCalls().empty());  // the slide to silence and stop runs on
    audio.fireSlideEnd(channel(0));
    EXPECT_EQ(audio.takeCalls(), fadeInCalls(1));
    audio.fireSlideEnd(channel(1));
    expectState(track(1), nullptr, nullptr);
}

// A document is deleted node by node: a slide end arriving after the next track's
// stream is gone must not reach that stream.
TEST_F(MusicPlayerTest, ASwitchWhoseNextStreamIsDeletedGoesNoFurther) {
    playA();
    player.play(u"b");
    audio.takeCalls();
    // Only the stream goes; the track object stays registered and is still the next one, so its
    // presence says nothing about whether the stream can be used.
    streams[1].reset();
    audio.takeCalls();
    audio.fireSlideEnd(channel(0));
    EXPECT_TRUE(audio.takeCalls().empty());
    // The outgoing track has finished, so nothing is current, while b stays next because no
    // fade-in started that could end.
    expectState(nullptr, track(1), nullptr);
}

TEST_F(MusicPlayerTest, ATrackWhoseFileIsMissingDoesNotStallTheSwitching) {
    playA();
    player.play(u"x");
    // Channel 0 can never report a slide end, so x becomes current at once instead of waiting for
    // one.
    audio.fireSlideEnd(channel(0));
    expectState(track(3), nullptr, nullptr);
    player.play(u"b");
    // The same holds on the way out: x has nothing to fade, so b starts fading in directly from
    // play().
    expectState(nullptr, track(1), nullptr);
    audio.fireSlideEnd(channel(1));
    expectState(track(1), nullptr, nullptr);
}

TEST_F(MusicPlayerTest, FadeOutTrackStopsTheMusicAndASecondCallWaits) {
    playA();
    player.fadeOutTrack(track(0));
    EXPECT_EQ(audio.takeCalls(), fadeOutCalls(0));
    // A fade-out is already running, so the second request makes no audio call. With no next track
    // set, the end of the first leaves all three states null.
    player.fadeOutTrack(track(1));
    EXPECT_TRUE(audio.takeCalls().empty());
    audio.fireSlideEnd(channel(0));
    expectState(nullptr, nullptr, nullptr);
}

TEST_F(MusicPlayerTest, ASyncForAPlayerThatIsGoneDoesNothing) {
    auto other = std::make_unique<xuiMusicPlayer>();
    other->addTrack(track(2));
    other->play(u"c");
    // The player goes while c's slide is pending and c's stream lives on. The stream must drop the
    // handler together with its owner, or the slide end would call into a deleted player.
    other.reset();
    audio.fireSlideEnd(channel(2));
    EXPECT_EQ(streams[2]->armedHandler(), nullptr);
}

TEST(AudioStreamTest, VolumesAndDurationsAreConverted) {
    struct Case {
        float value;
        int volume;
        int milliseconds;
    };
    // Fractions are cut off, so 0.999 gives volume 99, not 100. The volume is held to 0..100,
    // while a duration keeps its sign: -0.2 s becomes -200. The huge 1e12 stops at the largest
    // 32-bit value instead of overflowing.
    const Case cases[] = {{1.5f, 100, 1500}, {-0.2f, 0, -200}, {0.999f, 99, 999},
                          {2.5f, 100, 2500}, {0.0f, 0, 0},     {1e12f, 100, 2147483647}};
    for (const Case &c : cases) {
        EXPECT_EQ(xuiAudioStream::toVolume(c.value), c.volume) << c.value;
        EXPECT_EQ(xuiAudioStream::toMilliseconds(c.value), c.milliseconds) << c.value;
    }
    // NaN fails every comparison, so a simple range check could let it through to the integer
    // conversion; it has to end up as 0.
    EXPECT_EQ(xuiAudioStream::toVolume(std::numeric_limits<float>::quiet_NaN()), 0);
}

// The handlers are plain function pointers and cannot capture, so their counts live at namespace
// scope.
int firstCalls = 0, secondCalls = 0;
void firstHandler(xuiMusicPlayer *, xuiAudioStream *) { ++firstCalls; }
void secondHandler(xuiMusicPlayer *, xuiAudioStream *) { ++secondCalls; }

TEST(AudioStreamTest, ASecondArmingKeepsTheFirstHandlerWhichFiresOnce) {
    RecordingAudio audio;
    ArchiveFixture archive({{u"m.ogg", "M"}});
    xuiAudioStream stream;
    stream.load(u"m.ogg");
    xuiMusicPlayer owner;
    stream.slideVolume(&firstHandler, 0.5f, 0.5f, &owner);
    stream.slideVolume(&secondHandler, 0.2f, 0.5f, &owner);
    // The second slide adds no sync of its own: one stays pending and it still belongs to the
    // first handler.
    EXPECT_EQ(audio.pendingSyncs(stream.channel()), 1u);
    audio.fireSlideEnd(stream.channel());
    // The sync is used up by the first end, so this one must call nobody.
    audio.fireSlideEnd(stream.channel());
    EXPECT_EQ(firstCalls, 1);
    EXPECT_EQ(secondCalls, 0);
    // A player's state handler takes over from a volume handler still waiting.
    stream.slideVolume(&firstHandler, 0.0f, 0.5f, &owner);
    stream.fadeOut(&owner, 0.5f);
    EXPECT_EQ(stream.armedHandler(), &xuiMusicPlayer::fadeOutFinished);
    // The handler is exchanged on the sync already waiting; a second sync would report the same
    // slide end twice.
    EXPECT_EQ(audio.pendingSyncs(stream.channel()), 1u);
}

// Slide ends arrive from another thread while the main thread switches, pauses and
// resumes; run under ThreadSanitizer this shows the lock covers every shared field.
TEST_F(MusicPlayerTest, SyncsFromAnotherThreadRaceNoOperation) {
    std::atomic<bool> stop{false};
    std::thread audioThread([&] {
        while (!stop.load()) {
            // Ends are fired for all three channels without looking at the state, so they land at
            // arbitrary points inside play(), fadeOutCurrent() and fadeInCurrent().
            for (int i = 0; i < 3; ++i) audio.fireSlideEnd(channel(i));
            std::this_thread::yield();
        }
    });
    const char16_t *names[] = {u"a", u"b", u"c"};
    for (int round = 0; round < 3000; ++round) {
        player.play(names[round % 3]);
        if (round % 7 == 0) player.fadeOutCurrent();
        if (round % 11 == 0) player.fadeInCurrent();
        if (round % 100 == 0) audio.takeCalls();
    }
    stop = true;
    audioThread.join();
    for (int i = 0; i < 3; ++i) audio.fireSlideEnd(channel(i));
    // Two passes are needed to finish a switch left half done. With c fading out and a next, the
    // first pass reaches a too early and only then ends c, which starts a; the second pass ends
    // a's fade-in.
    for (int i = 0; i < 3; ++i) audio.fireSlideEnd(channel(i));
    EXPECT_EQ(player.fadingOutTrack(), nullptr);
    EXPECT_EQ(player.nextTrack(), nullptr);
}

// The real audio layer on its no-sound device: its own thread reports the slide ends.
class RealAudioMusicTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(BASS_Init(audioNoSoundDevice, 44100, 0, nullptr, nullptr)); }
    void TearDown() override { BASS_Free(); }

    // The ends come from the audio layer's own thread, so the test can only poll. After five
    // seconds it gives up with false, and the caller's ASSERT fails instead of hanging.
    static bool waitFor(const std::function<bool()> &done) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }
};

TEST_F(RealAudioMusicTest, SwitchesAndAPauseThenSwitchCompleteOnTheLayersThread) {
    const auto ogg = audioFixtureOgg(44100, 2, 44100, audioFixtureSine(440.0, 0.3, 44100));
    ArchiveFixture archive(
        {{u"a.ogg", std::string(ogg.begin(), ogg.end())}, {u"b.ogg", std::string(ogg.begin(), ogg.end())}});
    xuiAudioStream a, b;
    a.load(u"a.ogg");
    b.load(u"b.ogg");
    // With channel 0 a switch completes without any slide, and the test would pass without using
    // the layer's thread.
    ASSERT_NE(a.channel(), 0u);
    xuiMusicTrack ta, tb;
    ta.name = u"a", ta.stream = &a;
    tb.name = u"b", tb.stream = &b;
    xuiMusicPlayer player;
    player.addTrack(&ta);
    player.addTrack(&tb);
    player.fadeInInterval = 0.05f;
    player.fadeOutInterval = 0.05f;

    player.play(u"a");
    ASSERT_TRUE(waitFor([&] { return player.currentTrack() == &ta; }));
    EXPECT_EQ(BASS_ChannelIsActive(a.channel()), audioPlaying);

    player.fadeOutCurrent();
    // Waits for the pause to complete, so that the play() below meets a channel that is really
    // paused, not one still sliding.
    ASSERT_TRUE(waitFor([&] { return BASS_ChannelIsActive(a.channel()) == audioPaused; }));
    player.play(u"b");
    ASSERT_TRUE(waitFor([&] { return player.currentTrack() == &tb; }));
    EXPECT_EQ(BASS_ChannelIsActive(b.channel()), audioPlaying);
    EXPECT_EQ(BASS_ChannelIsActive(a.channel()), audioStopped);
}

}  // namespace
