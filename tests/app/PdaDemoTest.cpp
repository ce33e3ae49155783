// The demo device panel over the real platform library: read from the game's archive with the
// main document, hidden until a screen under it starts, its buttons by position with their
// looks, its bar lowered below the screen until it is raised, then drawn over the scene's place
// with the hint button on it; the score keeper and the hint button it names are the
// application's.
#include <gtest/gtest.h>

#include <memory>

#include "MiniGameFixtures.h"
#include "PackedArchiveTest.h"
#include "qelAllButton.h"
#include "qelHintInterface.h"
#include "qelKind.h"
#include "qelPauseButton.h"
#include "qelPda.h"
#include "qelPdaInterface.h"
#include "qelPlayerProfile.h"
#include "qelQuenthiraMap.h"
#include "qelScoreInterface.h"
#include "qelShell.h"
#include "qelUnpauseHotSpot.h"
#include "qelWinContainer.h"
#include "qelXMLExtension.h"
#include "xuiButton.h"
#include "xuiDeleteLater.h"
#include "xuiImage.h"
#include "xuiLabel.h"
#include "xuiNodeSearchTraversal.h"

namespace {

// The colour of a picture's pixel, straight from its image.
uint32_t picturePixel(const xuiTexture &texture, int32_t x, int32_t y) {
    const zebImage *image = texture.image();
    return static_cast<const uint32_t *>(image->pixels)[y * image->pitch / 4 + x] & 0xffffffu;
}

class PdaDemoTest : public PackedArchiveTest {
protected:
    static void SetUpTestSuite() {
        PackedArchiveTest::SetUpTestSuite();
        qelShell::setGameExtensionFactory(&qelXMLExtension::make);
    }
    void SetUp() override {
        app.setupMainDocument(u"envs.kqe");
        ASSERT_NE(app.mainDocumentRoot(), nullptr);
        pda = app.devicePanel();
        ASSERT_NE(pda, nullptr);
        panel = find<qelPda>(u"pda");
        ASSERT_EQ(dynamic_cast<qelPdaInterface *>(panel), pda);
        EXPECT_FALSE(panel->hasFlags(xuiNode::kNodeFlagRender)) << "hidden until a screen under it starts";
        panel->setFlag(xuiNode::kNodeFlagsUpdateRenderEvents, true);
    }
    void TearDown() override {
        app.unloadDocuments();
        xuiDeleteDeferred();
    }
    template <class T>
    T *find(const char16_t *id) {
        return xuiNodeSearchTraversal::findById<T>(app.mainDocumentRoot(), id);
    }

    qelShell app;
    qelPdaInterface *pda = nullptr;
    qelPda *panel = nullptr;
};

TEST_F(PdaDemoTest, TheDemoPanelNamesItsPartsAndTheApplicationTakesThem) {
    EXPECT_NE(pda->scoreKeeper(), nullptr);
    EXPECT_EQ(pda->scoreKeeper(), app.scoreKeeper());
    EXPECT_NE(pda->clock(), nullptr);
    EXPECT_NE(app.hintButton(), nullptr);
    EXPECT_EQ(dynamic_cast<xuiNode *>(app.hintButton()), find<xuiButton>(u"hintbutton"));
    EXPECT_NE(pda->findSpecialItem1Icon(), nullptr);
    EXPECT_FALSE(pda->barRaised()) << "lowered until a scene has faded in";
}

// The panel's buttons by position: each bound, at its place, with its four looks, and an
// all-purpose button sends the id the button dispatch knows. The pause button shows the pause
// screen, whose hot spot hides it again.
TEST_F(PdaDemoTest, EveryButtonStandsAtItsPositionWithItsLooksAndItsId) {
    struct Row {
        int32_t position;
        const char16_t *id, *value;  // value null: not an all-purpose button
        int32_t x, y;
    };
    using P = qelPdaInterface;
    for (const Row &row : {Row{P::kHintButton, u"hintbutton", nullptr, 28, 614},
                           {P::kMenuButton, u"pdamenubutton", u"pdaMenuBtn", 28, 696},
                           {P::kJournalButton, u"pdajournalbutton", u"pdaJournalBtn", 890, 552},
                           {P::kShuffleButton, u"pdashufflebutton", u"pdaShuffleBtn", 890, 552},
                           {P::kMapButton, u"pdamapbutton", u"pdaMapBtn", 104, 696},
                           {P::kSkipButton, u"pdaskipbutton", u"pdaSkipBtn", 104, 696},
                           {P::kPauseButton, u"pausebutton", nullptr, 62, 548}}) {
        SCOPED_TRACE(osToUtf8(row.id));
        xuiButton *button = panel->button(row.position);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button, find<xuiButton>(row.id));
        EXPECT_EQ(button->rect().x, row.x);
        EXPECT_EQ(button->rect().y, row.y);
        for (xuiButton::State state :
             {xuiButton::kNormal, xuiButton::kHover, xuiButton::kPushed, xuiButton::kDisabled}) {
            const xuiTexture *look = button->textureAt(xuiButton::slotOf(state));
            EXPECT_TRUE(look && look->image()) << "state " << int32_t(state);
        }
        if (row.value) {
            auto *all = dynamic_cast<qelAllButton *>(button);
            ASSERT_NE(all, nullptr);
            EXPECT_EQ(all->value(), row.value);
        }
    }
    for (int32_t position : {P::kSolveButton, P::kSpareButton}) EXPECT_EQ(panel->button(position), nullptr);

    auto *pause = dynamic_cast<qelPauseButton *>(panel->button(P::kPauseButton));
    ASSERT_NE(pause, nullptr);
    xuiNode *overlay = find<xuiContainer>(u"pauseoverlay");
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(pause->overlay(), overlay);
    EXPECT_FALSE(overlay->hasFlags(xuiNode::kNodeFlagRender)) << "hidden until the game is paused";
    auto *hotSpot = xuiNodeSearchTraversal::findFirst<qelUnpauseHotSpot>(overlay);
    ASSERT_NE(hotSpot, nullptr);
    EXPECT_EQ(hotSpot->overlay(), overlay);
    EXPECT_EQ(hotSpot->rect(), xuiRect(0, 0, 1024, 768));
}

// The level's and the mission's result panels add up with the panel's score keeper: what the
// keeper holds above the player's total is the level's score.
TEST_F(PdaDemoTest, TheResultPanelsAddUpWithThePanelsScoreKeeper) {
    qelPlayerProfile profile;
    profile.score = 1000;
    for (const char16_t *id : {u"wincontainer", u"wincontainer2"}) {
        auto *results = find<qelWinContainer>(id);
        ASSERT_NE(results, nullptr) << osToUtf8(id);
        results->setPlayerProfile(&profile, find<qelQuenthiraMap>(u"map"));
        app.scoreKeeper()->setScore(profile.score + 200, false);
        results->fillResults(false);
        const auto *line = xuiNodeSearchTraversal::findById<xuiLabel>(results, u"levelscore");
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->caption(), u"200") << osToUtf8(id);
        EXPECT_EQ(profile.levelScore, 200);
        results->setPlayerProfile(nullptr, nullptr);
    }
    EXPECT_EQ(profile.score, 1400);
}

TEST_F(PdaDemoTest, TheRaisedBarIsDrawnUnderTheButtonsAndTheLoweredOneIsNot) {
    const xuiImage *bar = find<xuiImage>(u"pdapanel");
    ASSERT_TRUE(bar && bar->texture() && bar->texture()->image());
    const xuiTexture &panel = *bar->texture();
    // A point of the panel's picture below the list's window and away from every button.
    const int32_t x = 512, y = panel.height() - 8;
    ASSERT_EQ(panel.getPixel(x, y), 255);
    const int32_t screenY = 468 + y;
    std::unique_ptr<xuiTexture> lowered = drawScreen(app.rootDocument());
    EXPECT_NE(targetPixel(*lowered, x, screenY), picturePixel(panel, x, y));

    pda->raisePanel(0, 0.0f);
    EXPECT_TRUE(pda->barRaised());
    std::unique_ptr<xuiTexture> raised = drawScreen(app.rootDocument());
    EXPECT_EQ(targetPixel(*raised, x, screenY), picturePixel(panel, x, y));
    // The hint button stands on the bar in its normal look.
    const xuiButton *hint = find<xuiButton>(u"hintbutton");
    const xuiTexture *normal = hint->textureAt(xuiButton::slotOf(xuiButton::kNormal));
    ASSERT_TRUE(normal && normal->image());
    const int32_t hx = normal->width() / 2, hy = normal->height() / 2;
    ASSERT_EQ(normal->getPixel(hx, hy), 255);
    EXPECT_EQ(targetPixel(*raised, hint->rect().x + hx, hint->rect().y + hy), picturePixel(*normal, hx, hy));
}

}  // namespace
