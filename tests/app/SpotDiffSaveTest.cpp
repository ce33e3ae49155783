// The differences of a spot-the-difference game in the player's save: the demo's main document
// and level in the product's application, a game begun, the player saved; the profile keeps the
// chosen differences under the scene's name, and a game that has chosen none keeps nothing.
#include <gtest/gtest.h>

#include "PackedArchiveTest.h"
#include "PlayersApplication.h"
#include "TempDir.h"
#include "qelLevel.h"
#include "qelPlayerProfile.h"
#include "qelScreens.h"
#include "qelSpotDiffGameInterface.h"
#include "xuiDeleteLater.h"

namespace {

class SpotDiffApplication : public PlayersApplication {
public:
    using PlayersApplication::PlayersApplication;
    void playSpotDifference() { m_playMode = kModeSpotDifference; }
    qelSpotDiffGameInterface *game() const {
        return dynamic_cast<qelSpotDiffGameInterface *>(screenNode(kScreenSpotDifference));
    }
};

using SpotDiffSaveTest = PackedArchiveTest;

TEST_F(SpotDiffSaveTest, TheChosenDifferencesGoIntoTheProfileWhenThePlayerIsSaved) {
    TempDir home;
    SpotDiffApplication app(home);
    app.setupMainDocument(u"envs.kqe");
    app.type(u"Ann");
    ASSERT_TRUE(app.profile());
    app.playSpotDifference();
    app.loadSpotDifference(u"chalet");
    qelSpotDiffGameInterface *game = app.game();
    ASSERT_TRUE(game && game->hasLevel());
    app.savePlayer(false);
    EXPECT_FALSE(app.profile()->hasSpotDiffState(u"chalet", false)) << "nothing chosen yet";
    game->start(5, 1);
    app.savePlayer(false);
    const std::vector<std::u16string> saved = app.profile()->spotDiffState(u"chalet", false);
    EXPECT_EQ(saved.size(), 5u);
    for (const std::u16string &entry : saved) EXPECT_NE(entry.find(u",0"), std::u16string::npos);
    EXPECT_EQ(app.profile()->sceneState(u"chalet", false), 1) << "the side mode";
    app.unloadDocuments();
    xuiDeleteDeferred();
}

// The common start of spot the difference on the demo's first level: a new game of the level's
// count, and once the player has left it, the same differences again at the next start.
TEST_F(SpotDiffSaveTest, TheStartResumesTheDifferencesThePlayerLeft) {
    TempDir home;
    SpotDiffApplication app(home);
    app.setupMainDocument(u"envs.kqe");
    app.type(u"Ann");
    ASSERT_TRUE(app.profile());
    app.loadLevels(false);
    ASSERT_TRUE(app.currentLevel());
    app.loadSpotDifference(u"chalet");
    app.setMode(kModeSpotDifference);
    qelSpotDiffGameInterface *game = app.game();
    ASSERT_TRUE(game);
    const int32_t count = game->remainingCount();
    EXPECT_EQ(count, app.currentLevel()->stdObjects);
    const std::vector<qelPlayerProfile::SpotDiffObject> chosen = game->chosenObjects();
    // Leaving the game keeps its differences for the scene and stops it.
    app.setMode(kModeMap);
    EXPECT_TRUE(app.profile()->hasSpotDiffState(u"chalet", false));
    EXPECT_TRUE(game->chosenObjects().empty());
    app.loadSpotDifference(u"chalet");
    app.setMode(kModeSpotDifference);
    EXPECT_EQ(game->remainingCount(), count);
    EXPECT_EQ(app.profile()->objects, count);
    const std::vector<qelPlayerProfile::SpotDiffObject> again = game->chosenObjects();
    ASSERT_EQ(again.size(), chosen.size());
    for (size_t i = 0; i < chosen.size(); ++i) {
        EXPECT_EQ(again[i].id, chosen[i].id);
        EXPECT_EQ(again[i].right, chosen[i].right);
    }
    app.unloadDocuments();
    xuiDeleteDeferred();
}

}  // namespace
