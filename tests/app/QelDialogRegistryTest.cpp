// The dialog registry: every dialog of the demo main document found by its id, a dialog placed
// in its box, a missing dialog leaving an empty slot that every button tolerates, the registry
// emptied with its document.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DemoArchiveTest.h"
#include "RecordingPlatform.h"
#include "osText.h"
#include "qelDialogInterface.h"
#include "qelKind.h"
#include "qelLeaveDialog.h"
#include "qelQuenthira.h"
#include "xuiContainer.h"
#include "xuiDeleteLater.h"

namespace {

using D = qelDialogRegistry;

class QelDialogRegistry : public DemoArchiveTest {
protected:
    void TearDown() override {
        app.unloadDocuments();
        xuiDeleteDeferred();
    }

    RecordingPlatform platform;
    qelQuenthira app;
};

TEST_F(QelDialogRegistry, EveryDialogOfTheDemoDocumentIsFoundByItsId) {
    app.setupMainDocument(u"envs.kqe");
    ASSERT_NE(app.mainDocumentRoot(), nullptr);
    for (int32_t slot = 0; slot < D::count(); ++slot) {
        xuiDialog *dialog = app.dialog(slot);
        ASSERT_NE(dialog, nullptr) << osToUtf8(std::u16string(D::idOf(slot)));
        EXPECT_EQ(dialog->id(), D::idOf(slot));
        const qelDialogInterface *panel = dynamic_cast<qelDialogInterface *>(dialog);
        ASSERT_NE(panel, nullptr);
        ASSERT_NE(panel->overlay(), nullptr) << osToUtf8(dialog->id());
        // Centred on the screen: the demo panels keep the default box, but for the dialogs over
        // the map that name a place (the first look at the map, the next mission, the next
        // place), whose panels keep their places clear of the map's medallions.
        const xuiRect rect = xuiContainer::asChild(panel->overlay())->rect();
        if (dialog->id() == u"howToPlayGameDlg" || dialog->id() == u"beginMissionDlg" ||
            dialog->id() == u"nextLocationDlg") {
            EXPECT_FALSE(panel->centred());
            continue;
        }
        EXPECT_EQ(rect.x, 512 - rect.w / 2) << osToUtf8(dialog->id());
        EXPECT_EQ(rect.y, 384 - rect.h / 2) << osToUtf8(dialog->id());
    }
    app.unloadMainDocument();
    for (int32_t slot = 0; slot < D::count(); ++slot) EXPECT_EQ(app.dialog(slot), nullptr);
}

// A document without dialogs leaves every slot empty, and no button needs one to be there.
TEST_F(QelDialogRegistry, WithoutDialogsEveryButtonDoesNothingHarmful) {
    app.setupMainDocument(u"splashscreens.xui");
    ASSERT_NE(app.mainDocumentRoot(), nullptr);
    for (int32_t slot = 0; slot < D::count(); ++slot) EXPECT_EQ(app.dialog(slot), nullptr);
    for (const char16_t *id : {u"newPlayerOkBtn", u"selectPlayerBtn", u"deletePlayerYesBtn", u"optionsBtn",
                               u"optionsOkBtn", u"optionsCancelBtn", u"menuOptionsBtn", u"menuMainMenuBtn",
                               u"pdaMenuBtn", u"nextLocationOkBtn", u"clueFoundBtnOk", u"instructionsBtn1",
                               u"nextHelpBtn6", u"helpDoneBtn6a", u"viewHighScoresBtn", u"match3Help2OkBtn"})
        app.buttonClicked(id);
    EXPECT_EQ(app.dialogTransition(), 0);
}

TEST(QelCentreInBox, PlacesTheNodeInTheBoxAtTheScreensTopRight) {
    struct Case {
        const char *name;
        int32_t width, height;  // the box
        int32_t w, h;           // the node
        int32_t x, y;
    };
    const Case cases[] = {
        {"screen box", 1024, 768, 400, 300, 312, 234},
        {"narrower box", 800, 768, 600, 200, 324, 284},
        {"odd sizes truncate", 1023, 767, 401, 301, 312, 233},
        {"node wider than the box", 200, 100, 400, 300, 724, -100},
    };
    for (const Case &c : cases) {
        xuiContainer node;
        node.setRect(7, 9, c.w, c.h, false);
        qelCentreInBox(&node, c.width, c.height);
        EXPECT_EQ(node.rect(), xuiRect(c.x, c.y, c.w, c.h)) << c.name;
    }
}

// The shell's and the folders' rows together must give every slot from 0 once: a gap or a repeat
// would shift every lookup after it.
TEST(QelDialogRegistrySlots, TheRowsMustBeOneSequenceFromZero) {
    struct Case {
        const char *name;
        std::vector<int32_t> slots;
        bool accepted;
    };
    const Case cases[] = {
        {"in order", {0, 1, 2, 3}, true},
        {"a folder's between the shell's", {0, 2, 3, 1}, true},
        {"none", {}, true},
        {"a gap", {0, 1, 3}, false},
        {"a repeat", {0, 1, 1, 2}, false},
        {"not from 0", {1, 2, 3}, false},
        {"a negative slot", {0, -1}, false},
    };
    for (const Case &c : cases) {
        std::vector<qelDialogIdRow> rows;
        for (int32_t slot : c.slots) rows.push_back({.slot = slot, .id = u"dlg"});
        EXPECT_EQ(qelDialogSlotsInSequence(rows), c.accepted) << c.name;
    }
}

// A dialog is placed only when it is centred and has an overlay.
TEST(QelDialogRegistrySlots, OnlyACentredDialogWithAnOverlayMoves) {
    xuiContainer root;
    auto *centred = new qelLeaveDialog;
    auto *kept = new qelLeaveDialog;
    auto *bare = new qelLeaveDialog;
    centred->setId(u"newPlayerDlg");
    kept->setId(u"deleteDlg");
    bare->setId(u"highScoreDlg");
    auto *centredPanel = new xuiContainer, *keptPanel = new xuiContainer;
    centredPanel->setRect(5, 5, 600, 100, false);
    keptPanel->setRect(5, 5, 600, 100, false);
    centred->addChild(centredPanel);
    kept->addChild(keptPanel);
    centred->setOverlay(centredPanel);
    centred->setSize(800, 600);
    kept->setOverlay(keptPanel);
    kept->setCentred(false);
    for (qelLeaveDialog *dialog : {centred, kept, bare}) root.addChild(dialog);

    qelDialogRegistry registry;
    for (int32_t slot : {D::kNewPlayerDlg, D::kDeleteDlg, D::kHighScoreDlg, D::kRankUpDlg}) registry.find(slot, &root);
    EXPECT_EQ(registry[D::kNewPlayerDlg], centred);
    EXPECT_EQ(registry[D::kDeleteDlg], kept);
    EXPECT_EQ(registry[D::kHighScoreDlg], bare);
    EXPECT_EQ(registry[D::kRankUpDlg], nullptr);
    EXPECT_EQ(registry[-1], nullptr);
    EXPECT_EQ(registry[D::count()], nullptr);
    EXPECT_EQ(centredPanel->rect(), xuiRect(324, 250, 600, 100));
    EXPECT_EQ(keptPanel->rect(), xuiRect(5, 5, 600, 100));
    registry.clear();
    EXPECT_EQ(registry[D::kNewPlayerDlg], nullptr);
}

}  // namespace
