// The application's music: the fade-out some mini-games start with and the fade of a held
// deactivation, over a recording audio layer whose slide ends the test fires.
#include "ArchiveFixture.h"
#include "RecordingAudio.h"
#include "RecordingPlatform.h"
#include "qelShell.h"
#include "xuiAudioStream.h"
#include "xuiDeleteLater.h"
#include "xuiMusicPlayer.h"
#include "xuiMusicTrack.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// An application whose input a fade holds.
class FadingApplication : public qelShell {
public:
    void blockInput() { m_inputBlocked = true; }
};

class QelMusic : public ::testing::Test {
protected:
    void SetUp() override {
        app.setupMainDocument(u"main.xui");
        ASSERT_NE(app.musicPlayer(), nullptr);
        player = app.musicPlayer();
        menu = player->track(u"mainmenu");
        app.setMusicTheme(1);
        audio.fireSlideEnd(menu->stream->channel());
        ASSERT_EQ(player->currentTrack(), menu);
        audio.takeCalls();
    }
    void TearDown() override {
        app.unloadDocuments();
        xuiDeleteDeferred();
    }
    std::string channel() const { return std::to_string(menu->stream->channel()); }

    ArchiveFixture archive{{
        {u"main.xui",
         "<xui><audiostream id=\"s1\" uri=\"a.ogg\"/><audiostream id=\"s3\" uri=\"b.ogg\"/>"
         "<musicplayer fadeininterval=\"1.0\" fadeoutinterval=\"0.5\"/>"
         "<musictrack name=\"mainmenu\" audiostream=\"s1\"/><musictrack name=\"minigametheme\" audiostream=\"s3\"/>"
         "</xui>"},
        {u"a.ogg", "A"},
        {u"b.ogg", "B"},
    }};
    RecordingPlatform platform;
    RecordingAudio audio;
    FadingApplication app;
    xuiMusicPlayer *player = nullptr;
    xuiMusicTrack *menu = nullptr;
};

// A deactivation while a fade runs is held for the fade's end, and the music's fade to silence
// starts once more meanwhile; nothing is paused yet.
TEST_F(QelMusic, ADeactivationHeldByAFadeFadesTheMusicAgain) {
    app.blockInput();
    app.pauseGame();
    const std::string slide = "Slide " + channel() + " -1 0 -101 500";
    EXPECT_EQ(audio.takeCalls(), (std::vector<std::string>{"SetSync " + channel() + " 80000005", slide, slide}));
    EXPECT_FALSE(app.paused());
}

// A playing track fades out once; a second call while it fades changes nothing.
TEST_F(QelMusic, ThePlayingTrackFadesOutOnce) {
    audio.activeAnswer[menu->stream->channel()] = audioPlaying;
    app.fadeOutMusic();
    EXPECT_EQ(player->fadingOutTrack(), menu);
    EXPECT_EQ(audio.takeCalls(), (std::vector<std::string>{"SetSync " + channel() + " 80000005",
                                                           "Slide " + channel() + " -1 -2 -101 500"}));
    app.fadeOutMusic();
    EXPECT_TRUE(audio.takeCalls().empty());
}

// A track that does not play (paused with the game, or stopped) is not marked as fading: the
// theme switch that follows still plays the next track.
TEST_F(QelMusic, ATrackThatDoesNotPlayIsLeftAndTheNextThemeStillPlays) {
    for (const uint32_t state : {audioPaused, audioStopped}) {
        audio.activeAnswer[menu->stream->channel()] = state;
        app.fadeOutMusic();
        EXPECT_EQ(player->fadingOutTrack(), nullptr) << state;
        EXPECT_TRUE(audio.takeCalls().empty()) << state;
    }
    app.setMusicTheme(3);
    EXPECT_EQ(player->fadingOutTrack(), menu);
    EXPECT_EQ(player->nextTrack(), player->track(u"minigametheme"));
}

}  // namespace
