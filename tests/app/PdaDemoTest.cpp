// The demo device panel over the real platform library: read from the game's archive with the
// main document, its bar lowered below the screen until it is raised, then drawn over the
// scene's place with the hint button on it; the score keeper and the hint button it names are
// the application's.
#include <gtest/gtest.h>

#include <memory>

#include "MiniGameFixtures.h"
#include "PackedArchiveTest.h"
#include "qelApplication.h"
#include "qelHintInterface.h"
#include "qelKind.h"
#include "qelPdaInterface.h"
#include "qelPlayerProfile.h"
#include "qelQuenthiraMap.h"
#include "qelScoreInterface.h"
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
        qelApplication::setGameExtensionFactory(&qelXMLExtension::make);
    }
    void SetUp() override {
        app.setupMainDocument(u"envs.kqe");
        ASSERT_NE(app.mainDocumentRoot(), nullptr);
        pda = app.devicePanel();
        ASSERT_NE(pda, nullptr);
        // The panel shows with the scene area, its parent.
        area = xuiNodeSearchTraversal::findFirst(app.mainDocumentRoot(), kKindEyeSpyArea);
        ASSERT_NE(area, nullptr);
        area->setFlag(xuiNode::kNodeFlagUpdate | xuiNode::kNodeFlagRender | xuiNode::kNodeFlagEvents, true);
    }
    void TearDown() override {
        app.unloadDocuments();
        xuiDeleteDeferred();
    }
    template <class T>
    T *find(const char16_t *id) {
        return xuiNodeSearchTraversal::findById<T>(app.mainDocumentRoot(), id);
    }

    qelApplication app;
    qelPdaInterface *pda = nullptr;
    xuiNode *area = nullptr;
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
    const xuiTexture *normal = hint->textureAt(xuiButton::kNormal);
    ASSERT_TRUE(normal && normal->image());
    const int32_t hx = normal->width() / 2, hy = normal->height() / 2;
    ASSERT_EQ(normal->getPixel(hx, hy), 255);
    EXPECT_EQ(targetPixel(*raised, hint->rect().x + hx, hint->rect().y + hy), picturePixel(*normal, hx, hy));
}

}  // namespace
