// The demo journal of the main document driven by the product through its buttons and drawn
// through the real platform library: opened from the device panel on the player's last clue,
// paged back, closed; opened on a clue just won, which is revealed before the buttons work; and
// put back in its place after a game's screen has borrowed it.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "MiniGameFixtures.h"
#include "NewPlayerApplication.h"
#include "RecordingAudio.h"
#include "StageFiles.h"
#include "osText.h"
#include "qelAllButton.h"
#include "qelKind.h"
#include "qelQuenthira.h"
#include "qelQuenthiraJournal.h"
#include "qelQuenthiraPlayerProfile.h"
#include "qelScreens.h"
#include "qelSlidingDoors.h"
#include "xuiDeleteLater.h"
#include "xuiImage.h"
#include "xuiLabel.h"
#include "xuiNodeSearchTraversal.h"
#include "xuiTexture.h"
#include "xuiUpdateTraversal.h"
#include "zebvfs.h"

namespace {

// A point of the parchment of a clue's card and of its large card, in their pictures, and where
// the demo journal draws it for the first two clues and the reveal picture of the second.
constexpr xuiPoint kInCard{12, 12}, kInLargeCard{24, 24};
constexpr xuiPoint kFirstClue{179 + 12, 222 + 12}, kSecondClue{293 + 12, 222 + 12}, kSecondReveal{416 + 24, 288 + 24};

class JournalDemoTest : public RealPlatformTest {
protected:
    static void SetUpTestSuite() {
        RealPlatformTest::SetUpTestSuite();
        zebvfsMountArchive(u"archive", osToUtf16(std::string(QUENTHIRA_BIN_DIR) + "/data/Quenthira5.z"));
        zebvfsSetDefaultMount(u"archive");
    }
    static void TearDownTestSuite() {
        zebvfsUnmount(u"archive");
        RealPlatformTest::TearDownTestSuite();
    }

    void SetUp() override {
        // The main document with the texts of the game's string table.
        app.loadStrings();
        ASSERT_NE(app.mainDocumentRoot(), nullptr);
        journal = app.journal();
        ASSERT_NE(journal, nullptr);
        EXPECT_FALSE(app.isJournalOpen());
        qelQuenthiraPlayerProfile &player = app.newPlayer();
        player.isFirstTimeMap = false;
        player.currentJournalEntry = 2;
        player.addPickedName(u"chalet");
        player.addPickedName(u"souk");
        app.setMode(kModeMap);
    }
    void TearDown() override {
        app.unloadDocuments();
        app.unloadPlayer();
        xuiDeleteDeferred();
    }

    void run(float seconds) {
        for (float t = 0.0f; t < seconds; t += 1.0f / 30.0f)
            xuiUpdateTraversal(1.0f / 30.0f).apply(&app.rootDocument());
    }
    uint32_t screenAt(xuiPoint point) {
        std::unique_ptr<xuiTexture> screen = drawScreen(app.rootDocument());
        return targetPixel(*screen, point.x, point.y);
    }
    uint32_t pictureOf(const std::u16string &id, xuiPoint at) {
        auto *texture = xuiCast<xuiTexture>(qelFindNode(id, kKindTexture, app.mainDocumentRoot()));
        EXPECT_NE(texture, nullptr);
        return texture ? targetPixel(*texture, at.x, at.y) : 0;
    }
    qelAllButton *button(const std::u16string &id) {
        return xuiCast<qelAllButton>(qelFindNode(id, kKindAllButton, app.mainDocumentRoot()));
    }
    std::u16string pageLabel() {
        auto *label = xuiCast<xuiLabel>(qelFindNode(u"journalitemdata", kKindLabel, app.mainDocumentRoot()));
        return label ? label->caption() : u"(none)";
    }

    RecordingAudio audio;
    NewPlayerApplication<qelQuenthira> app;
    qelQuenthiraJournal *journal = nullptr;
};

TEST_F(JournalDemoTest, OpenedFromThePanelOnTheLastClueThenPagedBackAndClosed) {
    const uint32_t closed = screenAt(kFirstClue);
    app.buttonClicked(u"pdaJournalBtn");
    ASSERT_TRUE(app.isJournalOpen());
    EXPECT_EQ(journal->page(), 2);
    EXPECT_EQ(pageLabel(), u"Page 2");
    EXPECT_TRUE(button(u"journalclosebacktomap")->hasFlags(xuiNode::kNodeFlagRender));
    EXPECT_FALSE(button(u"journalclosenextismissionsummary")->hasFlags(xuiNode::kNodeFlagRender));
    EXPECT_EQ(button(u"journalbtnleft")->state(), xuiButton::kNormal);
    EXPECT_EQ(button(u"journalbtnright")->state(), xuiButton::kDisabled);
    EXPECT_EQ(screenAt(kFirstClue), pictureOf(u"tex_journal_clue1", kInCard));
    EXPECT_EQ(screenAt(kSecondClue), pictureOf(u"tex_journal_clue2", kInCard));

    app.buttonClicked(u"journalPrevEntryBtn");
    EXPECT_EQ(journal->page(), 1);
    EXPECT_EQ(pageLabel(), u"Page 1");
    EXPECT_EQ(button(u"journalbtnleft")->state(), xuiButton::kDisabled);
    EXPECT_EQ(button(u"journalbtnright")->state(), xuiButton::kNormal);
    app.buttonClicked(u"journalNextEntryBtn");
    EXPECT_EQ(journal->page(), 2);

    app.buttonClicked(u"journalCloseBackToMapBtn");
    EXPECT_FALSE(app.isJournalOpen());
    EXPECT_EQ(screenAt(kFirstClue), closed);
}

TEST_F(JournalDemoTest, AClueJustWonIsRevealedBeforeTheButtonsWork) {
    app.openJournal(2, false);
    ASSERT_TRUE(app.isJournalOpen());
    EXPECT_TRUE(journal->revealing());
    EXPECT_TRUE(button(u"journalclosenextismissionsummary")->hasFlags(xuiNode::kNodeFlagRender));
    EXPECT_EQ(button(u"journalclosenextismissionsummary")->state(), xuiButton::kDisabled);
    EXPECT_EQ(screenAt(kSecondReveal), pictureOf(u"tex_journal_reveal2", kInLargeCard));
    run(7.0f);
    EXPECT_FALSE(journal->revealing());
    EXPECT_EQ(button(u"journalclosenextismissionsummary")->state(), xuiButton::kNormal);
    EXPECT_EQ(screenAt(kSecondClue), pictureOf(u"tex_journal_clue2", kInCard));
}

// Every mission of the campaign wins a page with pictures of its own: its clue on the book (a
// keepsake, or from page 13 on a piece of the map), its reveal picture and, from page 13 on, its
// piece outlined; each picture loaded, and no two pages sharing one. Each page tells its own
// part of the story.
TEST_F(JournalDemoTest, EveryMissionsPageHasPicturesAndAStoryOfItsOwn) {
    std::set<const xuiTexture *> seen;
    std::set<std::u16string> stories;
    const auto picture = [&](xuiNode *under, const std::u16string &id) {
        auto *image = xuiCast<xuiImage>(qelFindNode(id, kKindImage, under));
        const xuiTexture *texture = image ? image->texture() : nullptr;
        EXPECT_TRUE(texture && texture->width() > 0) << osToUtf8(id);
        EXPECT_TRUE(seen.insert(texture).second) << osToUtf8(id) << " shares its picture";
    };
    for (const std::vector<StageRow> &mission : missionLevels()) {
        const int32_t page = std::stoi(mission.back().at("journalobject"));
        SCOPED_TRACE(page);
        const std::u16string number = osToUtf16(std::to_string(page));
        xuiNode *clue = qelFindNode(u"clue" + number, kKindContainer, journal);
        xuiNode *entry = qelFindNode(number, kKindJournalEntry, journal);
        ASSERT_TRUE(clue && entry);
        picture(clue, u"journalclue" + number);
        picture(entry, u"clue1_" + number);
        if (page > 12) picture(entry, u"jig" + osToUtf16(std::to_string(page - 12)));
        auto *story = xuiCast<xuiLabel>(qelFindNode(u"journalstory" + number, kKindLabel, entry));
        ASSERT_TRUE(story);
        EXPECT_GT(story->caption().size(), 40u);
        EXPECT_TRUE(stories.insert(story->caption()).second) << "a story told twice";
    }
}

TEST_F(JournalDemoTest, ClosingPutsTheJournalBackFromAGamesScreen) {
    xuiNode *home = journal->parent();
    ASSERT_NE(home, nullptr);
    xuiNode *screen = qelFindFirstNode(kKindSpotDiffGame, app.mainDocumentRoot());
    ASSERT_NE(screen, nullptr);
    qelSlidingDoors::showJournalIn(xuiCast<xuiContainer>(screen)->childAt(0), journal);
    ASSERT_NE(journal->parent(), home);
    app.openJournal(1, false);
    app.closeJournal();
    EXPECT_EQ(journal->parent(), home);
    EXPECT_FALSE(app.isJournalOpen());
}

TEST_F(JournalDemoTest, TheJournalIsForgottenWithTheMainDocument) {
    app.openJournal(1, true);
    app.unloadDocuments();
    EXPECT_EQ(app.journal(), nullptr);
    // The shutdown closes the journal after the documents may already be gone.
    app.closeJournal();
    EXPECT_FALSE(app.isJournalOpen());
}

}  // namespace
