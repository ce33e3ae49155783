// The panels in the demo dialogs: the options dialog filled from the options record and written
// back byte for byte by its OK, its Cancel restoring the volumes; the select-player buttons
// greyed out and back; player names.
#include <gtest/gtest.h>

#include <string>

#include "DemoArchiveTest.h"
#include "RecordingAudio.h"
#include "RecordingPlatform.h"
#include "TempDir.h"
#include "osText.h"
#include "qelDialogInterface.h"
#include "qelKind.h"
#include "qelOwned.h"
#include "qelPlayerName.h"
#include "qelQuenthira.h"
#include "qelShell.h"
#include "xuiButton.h"
#include "xuiCheckbox.h"
#include "xuiContainer.h"
#include "xuiDeleteLater.h"
#include "xuiSlider.h"

namespace {

using D = qelDialogRegistry;

class QelDialogPanels : public DemoArchiveTest {
protected:
    void SetUp() override {
        app.setupMainDocument(u"envs.kqe");
        ASSERT_NE(app.mainDocumentRoot(), nullptr);
        app.options().optionsFilePath = osToUtf16(dir.file("options.kqo"));
        app.options().versionText = u"V1.0.0.0";
    }
    void TearDown() override {
        app.unloadDocuments();
        xuiDeleteDeferred();
    }

    template <class T>
    T *control(int32_t slot, const char16_t *id, int32_t kind) {
        return xuiCast<T>(qelFindNode(id, kind, app.dialogPanel(slot)->overlay()));
    }

    TempDir dir;
    RecordingPlatform platform;
    RecordingAudio audio;
    qelQuenthira app;
};

const char16_t *const kBoxes[] = {u"checkboxrelaxed", u"checkboxhints", u"checkboxfullscreen", u"checkboxacceleration"};

// Both options dialogs show the record: the two volumes on their sliders, which then answer to the
// application, and the four settings as ticks.
TEST_F(QelDialogPanels, TheOptionsDialogsShowTheOptions) {
    qelOptions &options = app.options();
    options.soundMusic = 40;
    options.soundVolume = 65;
    options.relaxedMode = true;
    options.unlimitedHints = false;
    options.fullscreen = false;
    options.hardwareAcceleration = true;
    const bool ticks[] = {true, false, false, true};
    for (int32_t slot : {D::kMainOptionsDlg, D::kInGameOptionsDlg}) {
        app.fillOptionsDialog(app.dialog(slot));
        xuiSlider *music = control<xuiSlider>(slot, u"slidermusic", kKindSlider);
        xuiSlider *sound = control<xuiSlider>(slot, u"slidersound", kKindSlider);
        ASSERT_TRUE(music && sound) << slot;
        EXPECT_EQ(music->value(), 40) << slot;
        EXPECT_EQ(sound->value(), 65) << slot;
        EXPECT_EQ(dynamic_cast<qelOwned *>(music)->owner(), &app) << slot;
        EXPECT_EQ(dynamic_cast<qelOwned *>(sound)->owner(), &app) << slot;
        for (int i = 0; i < 4; ++i) {
            const xuiCheckbox *box = control<xuiCheckbox>(slot, kBoxes[i], kKindCheckbox);
            ASSERT_NE(box, nullptr) << osToUtf8(kBoxes[i]);
            EXPECT_EQ(box->state(), ticks[i] ? xuiCheckbox::kOn : xuiCheckbox::kOff) << osToUtf8(kBoxes[i]);
        }
    }
}

// The options button (with the dialog filled) and OK: the controls' values become the options and
// the options file is written, byte for byte.
TEST_F(QelDialogPanels, OkWritesTheOptionsFile) {
    app.fillOptionsDialog(app.dialog(D::kMainOptionsDlg));
    app.showDialog(app.dialog(D::kMainOptionsDlg), qelDialogFadeKind::kUnderlayFading, 0.0f);
    control<xuiSlider>(D::kMainOptionsDlg, u"slidermusic", kKindSlider)->setValue(30);
    control<xuiSlider>(D::kMainOptionsDlg, u"slidersound", kKindSlider)->setValue(100);
    control<xuiCheckbox>(D::kMainOptionsDlg, u"checkboxhints", kKindCheckbox)->setState(xuiCheckbox::kOn);
    control<xuiCheckbox>(D::kMainOptionsDlg, u"checkboxacceleration", kKindCheckbox)->setState(xuiCheckbox::kOff);
    app.buttonClicked(u"optionsOkBtn");
    EXPECT_EQ(int32_t(app.dialogPanel(D::kMainOptionsDlg)->state()), 2);
    EXPECT_EQ(app.options().soundMusic, 30);
    EXPECT_EQ(app.options().soundVolume, 100);
    EXPECT_TRUE(app.options().unlimitedHints);
    EXPECT_FALSE(app.options().hardwareAcceleration);
    EXPECT_EQ(readWholeFile(dir.file("options.kqo")),
              "\xEF\xBB\xBF"
              "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
              "<!-- V1.0.0.0 -->\r\n"
              "<xui>\r\n"
              "<label id=\"soundmusic\" caption=\"30\"/>\r\n"
              "<label id=\"soundvolume\" caption=\"100\"/>\r\n"
              "<label id=\"relaxedmode\" caption=\"false\"/>\r\n"
              "<label id=\"unlimitedhints\" caption=\"true\"/>\r\n"
              "<label id=\"fullscreen\" caption=\"false\"/>\r\n"
              "<label id=\"hardwareacceleration\" caption=\"false\"/>\r\n"
              "</xui>\r\n");
}

// Cancel leaves the options and their file alone and gives the audio layer the stored volumes
// back, whatever the sliders did meanwhile.
TEST_F(QelDialogPanels, CancelRestoresTheVolumes) {
    app.options().soundMusic = 20;
    app.options().soundVolume = 70;
    app.fillOptionsDialog(app.dialog(D::kMainOptionsDlg));
    control<xuiSlider>(D::kMainOptionsDlg, u"slidermusic", kKindSlider)->setValue(90);
    audio.takeCalls();
    app.buttonClicked(u"optionsCancelBtn");
    std::vector<std::string> volumes;
    for (const std::string &call : audio.takeCalls())
        if (call.starts_with("SetConfig")) volumes.push_back(call);
    EXPECT_EQ(volumes, (std::vector<std::string>{"SetConfig 5 20", "SetConfig 4 70"}));
    EXPECT_EQ(app.options().soundMusic, 20);
    EXPECT_EQ(readWholeFile(dir.file("options.kqo")), "");
}

// Greyed out, every button of the select-player panel is disabled and dimmed; back, each comes
// back to normal, except OK while no player is chosen in the list. The list's arrows are the
// list box's own: it sets them by its ends.
TEST_F(QelDialogPanels, PlayerSelectionGreysTheButtonsOutAndBack) {
    std::vector<xuiNode *> nodes, buttons;
    qelFindAllNodes(kKindButton, nodes, app.dialogPanel(D::kSelectPlayerDlg)->overlay());
    for (xuiNode *node : nodes)
        if (node->id() != u"selectplayerup" && node->id() != u"selectplayerdown") buttons.push_back(node);
    ASSERT_GE(buttons.size(), 4u);
    app.enablePlayerSelection(false);
    for (xuiNode *node : buttons) {
        EXPECT_EQ(static_cast<xuiButton *>(node)->state(), xuiButton::kDisabled) << osToUtf8(node->id());
        EXPECT_FLOAT_EQ(static_cast<xuiButton *>(node)->alpha(), 0.6f) << osToUtf8(node->id());
    }
    app.enablePlayerSelection(true);
    for (xuiNode *node : buttons) {
        const bool ok = node->id() == u"selectplayerokbtn";
        EXPECT_EQ(static_cast<xuiButton *>(node)->state(), ok ? xuiButton::kDisabled : xuiButton::kNormal)
            << osToUtf8(node->id());
        EXPECT_FLOAT_EQ(static_cast<xuiButton *>(node)->alpha(), 1.0f) << osToUtf8(node->id());
    }
}

// The select-player labels stay hidden unless forced while there is no player.
TEST_F(QelDialogPanels, SelectPlayerLabelsShowWhenForced) {
    for (bool force : {false, true}) {
        app.showSelectPlayerLabels(force);
        for (const char16_t *id : {u"selectplayerlabel", u"selectplayertocontinuelabel"})
            EXPECT_EQ(control<xuiControl>(D::kSelectPlayerDlg, id, kKindLabel)->hasFlags(xuiNode::kNodeFlagRender),
                      force)
                << osToUtf8(id) << force;
    }
}

TEST(QelPlayerName, BlankAndAllowedNames) {
    struct Case {
        const char16_t *name;
        bool blank, allowed;
    };
    const Case cases[] = {
        {u"", true, true},
        {u"   ", true, true},
        {u"\t", false, true},  // only the blank counts as space
        {u"  Mira ", false, true},
        {u"Quenthira", false, false},       // a forbidden word
        {u"  Quenthira  ", false, false},   // compared without its blanks
        {u"quenthira", false, true},        // but with its letter case
        {u"Fendrill  Games", false, true},  // and its inner blanks as typed
    };
    qelShell app;
    for (const Case &c : cases) {
        EXPECT_EQ(qelIsBlankName(c.name), c.blank) << osToUtf8(c.name);
        EXPECT_EQ(app.isNameAllowed(c.name), c.allowed) << osToUtf8(c.name);
    }
    EXPECT_EQ(qelTrimName(u"  a b  "), u"a b");
    EXPECT_EQ(qelTrimName(u"    "), u"");
}

}  // namespace
