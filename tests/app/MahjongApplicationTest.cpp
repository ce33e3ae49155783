// The application's road into mahjong with the game's own element factory: entering the play
// mode lays a demo level's board out and gives the player its pair count; the first-time help
// comes once per profile and holds play back until its OK, later starts fade the tiles in at
// once; the panel's shuffle works in mahjong only and gives the player the new pair count; the
// level's unload leaves the game empty.
#include <gtest/gtest.h>

#include <filesystem>

#include "FolderElements.h"
#include "RecordingPlatform.h"
#include "TempDir.h"
#include "osText.h"
#include "qelKind.h"
#include "qelMahjongDescriptor.h"
#include "qelMahjongGame.h"
#include "qelQuenthiraPlayerProfile.h"
#include "qelScreens.h"
#include "qelShell.h"
#include "xuiDeleteLater.h"
#include "xuiNodeSearchTraversal.h"

namespace {

// The least main document the tests need: a mahjong game under the id that SetUp looks up. The
// tiles are not here but in the level documents loaded later.
constexpr const char *kMain = R"(<xui>
    <qz:mahjonggame id="mahjonggame"><container id="pictures"/><qz:mahjonggameboard id="ph"/></qz:mahjonggame>
  </xui>)";

// Opens the shell's profile pointer to the fixture. The pointer is borrowed from a fixture member,
// so it has to be taken back before that member goes. The location name is fixed, so no map has to
// supply one.
class MahjongApplication : public qelShell {
public:
    void setProfile(qelQuenthiraPlayerProfile *profile) { m_profile = profile; }
    std::u16string getLocationName() override { return u"chalet"; }
};

class MahjongApplicationTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before the main document is read, because that document already holds the game's own
        // elements.
        qelShell::setGameExtensionFactory(&FolderElements<qelMahjongDescriptor>::make);
        app.setupMainDocument(osToUtf16(dir.write("main.kqe", kMain)));
        app.setProfile(&player);
        const auto level = std::filesystem::path(QUENTHIRA_SOURCE_DIR) / "content" / "levels" / "mahjong1.msg";
        app.loadLevelDocument(kModeMahjong, osToUtf16(level.string()));
        game = xuiCast<qelMahjongGame>(
            xuiNodeSearchTraversal::findById(app.mainDocumentRoot(), kKindMahjongGame, u"mahjonggame"));
        // A fatal failure here skips the test body, so the tests may use the game without a null
        // check; TearDown still runs.
        ASSERT_TRUE(game);
    }
    void TearDown() override {
        // Members are destroyed in reverse order, the player before the application, so the
        // application must let go of the profile here.
        app.setProfile(nullptr);
        app.unloadDocuments();
        xuiDeleteDeferred();
    }

    // Declared first and so destroyed last: the platform outlives the application and its
    // documents.
    RecordingPlatform platform;
    TempDir dir;
    MahjongApplication app;
    qelQuenthiraPlayerProfile player;
    qelMahjongGame *game = nullptr;
};

TEST_F(MahjongApplicationTest, TheStartLaysTheBoardOutAndCountsItsPairs) {
    app.setMode(kModeMahjong);
    EXPECT_EQ(game->tiles().size(), 32u);
    EXPECT_EQ(game->state(), qelMahjongGame::kIdle);
    EXPECT_GT(game->pairCount(), 0);
    EXPECT_EQ(player.objects, game->pairCount());
}

// The profile's flag carries the once-only rule across levels: the first finished fade clears it
// and leaves the game idle until the OK click, while the second finds it cleared and goes straight
// to the fade-in.
TEST_F(MahjongApplicationTest, TheHelpComesOnceAndPlayBeginsAfterIt) {
    app.setMode(kModeMahjong);
    app.screenFadeFinished(true);
    EXPECT_FALSE(player.isFirstTimeMahjong);
    EXPECT_EQ(game->state(), qelMahjongGame::kIdle) << "the help holds play back";
    app.buttonClicked(u"howToPlayMahjongGameOkBtn");
    EXPECT_EQ(game->state(), qelMahjongGame::kFadingIn);

    app.setMode(kModeMap);
    app.loadLevelDocument(
        kModeMahjong,
        osToUtf16((std::filesystem::path(QUENTHIRA_SOURCE_DIR) / "content" / "levels" / "mahjong2.msg").string()));
    app.setMode(kModeMahjong);
    EXPECT_EQ(game->tiles().size(), 84u);
    app.screenFadeFinished(true);
    EXPECT_EQ(game->state(), qelMahjongGame::kFadingIn) << "no help the second time";
}

TEST_F(MahjongApplicationTest, ThePanelsShuffleWorksInMahjongOnly) {
    app.setMode(kModeMahjong);
    app.setMode(kModeMap);
    app.buttonClicked(u"pdaShuffleBtn");
    EXPECT_EQ(game->state(), qelMahjongGame::kIdle) << "not in mahjong: nothing";
    app.loadLevelDocument(
        kModeMahjong,
        osToUtf16((std::filesystem::path(QUENTHIRA_SOURCE_DIR) / "content" / "levels" / "mahjong1.msg").string()));
    app.setMode(kModeMahjong);
    // No screen fade has finished and no help was closed in this test, so the shuffle itself takes
    // the game from idle to play.
    app.buttonClicked(u"pdaShuffleBtn");
    EXPECT_EQ(game->state(), qelMahjongGame::kPlay);
}

TEST_F(MahjongApplicationTest, AShuffleHandsThePlayerTheGamesPairCount) {
    app.setMode(kModeMahjong);
    // Entering the mode has already stored the pair count. Overwriting it with an impossible -1
    // makes the last check pass only if the shuffle writes the count again.
    player.objects = -1;
    app.buttonClicked(u"pdaShuffleBtn");
    EXPECT_GT(game->pairCount(), 0);
    EXPECT_EQ(player.objects, game->pairCount());
}

TEST_F(MahjongApplicationTest, TheLevelsUnloadEmptiesTheGame) {
    app.setMode(kModeMahjong);
    app.unloadLevelDocument(kModeMahjong);
    EXPECT_TRUE(game->tiles().empty());
    EXPECT_EQ(game->board(), nullptr);
    // With the board gone, shuffle and hint must both cope with a null board and leave the state
    // alone.
    app.buttonClicked(u"pdaShuffleBtn");
    game->showHint();
    EXPECT_EQ(game->state(), qelMahjongGame::kIdle);
}

TEST_F(MahjongApplicationTest, ALevelTheGameRefusesIsNotPlayed) {
    // SetUp's level counts as loaded, so the false at the end comes from the broken document.
    EXPECT_TRUE(app.levelLoaded(kModeMahjong));
    // The two tiles agree in set, value and column and differ only in row, 49 against 0, so they
    // would make a matching pair.
    const char *broken = R"(<xui><qz:mahjonggameboard layers="2">
        <qz:mahjonggametilepiece row="49" col="0" tileset="Bamboo" value="1"/>
        <qz:mahjonggametilepiece row="0" col="0" tileset="Bamboo" value="1"/>
      </qz:mahjonggameboard></xui>)";
    app.loadLevelDocument(kModeMahjong, osToUtf16(dir.write("broken.msg", broken)));
    EXPECT_EQ(game->board(), nullptr);
    EXPECT_FALSE(app.levelLoaded(kModeMahjong)) << "the map comes back instead of an empty game";
}

}  // namespace
