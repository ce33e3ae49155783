// The adventure's elements: the rows' names, kinds and creation, and what each reader takes
// from a document, first from the game's own main document, then from small documents with
// the edge cases (absent and wrong-kind references, defaults, whole-number alphas).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "PackedArchiveTest.h"
#include "RecordingAudio.h"
#include "TempDir.h"
#include "osText.h"
#include "qelAdventureElements.h"
#include "qelAllButton.h"
#include "qelDialogImage.h"
#include "qelEditBox.h"
#include "qelHScoreTable.h"
#include "qelImage.h"
#include "qelImageFader.h"
#include "qelLeaveDialog.h"
#include "qelListBox.h"
#include "qelMainMenu.h"
#include "qelPauseButton.h"
#include "qelQuenthiraMap.h"
#include "qelQuitButton.h"
#include "qelRadioButton.h"
#include "qelSlider.h"
#include "qelUnpauseHotSpot.h"
#include "qelXMLExtension.h"
#include "xuiCheckbox.h"
#include "xuiContainer.h"
#include "xuiDocument.h"
#include "xuiFrame.h"
#include "xuiImage.h"
#include "xuiLabel.h"
#include "xuiNodeSearchTraversal.h"
#include "xuiSFX.h"
#include "xuiXMLParser.h"
#include "xuicmnXMLExtension.h"

namespace {

// Checks that the adventure's element vocabulary turns markup into bound nodes. A fixture test
// parses a document, keeps it in one shared member, then looks nodes up by id and compares what
// their readers stored. Two tests read the game's main document and so pin its real ids and
// numbers; the last two write small documents whose references and values are partly wrong on
// purpose. A document must be loaded before anything is looked up, and a second load replaces the
// nodes of the first. The creation table is tested apart, without a document.
class AdventureElementsTest : public PackedArchiveTest {
protected:
    // Both extensions go in before the parse, because the documents mix common elements such as
    // label and sfx with the qz: ones.
    void load(const std::u16string &path) {
        xuiXMLParser parser;
        parser.addExtension(new xuicmnXMLExtension());
        parser.addExtension(qelXMLExtension::make());
        document.reset(parser.load(path));
        ASSERT_TRUE(document);
    }
    // Wraps the body in the xui root and writes it to the temporary folder, so small documents
    // take the same file path through the parser as the game's own.
    void loadText(const std::string &body) { load(osToUtf16(dir.write("doc.xui", "<xui>" + body + "</xui>"))); }
    template <class T>
    T *find(const std::u16string &id) {
        return xuiNodeSearchTraversal::findById<T>(document.get(), id);
    }

    RecordingAudio audio;
    TempDir dir;
    // Pointers from find lead into this tree, so they end with the next load. Declared last, it is
    // destroyed first, while the audio and the folder still exist.
    std::unique_ptr<xuiDocument> document;
};

TEST(AdventureElementsRowsTest, NamesKindsAndCreation) {
    struct Case {
        const char16_t *name;
        int32_t kind;
    };
    // The kinds are not one per class: leavedialog makes a node of the general dialog kind, which
    // is why the tests below search for it by kKindDialog and then cast.
    const Case cases[] = {
        {u"allbutton", kKindAllButton},
        {u"dialogimg", kKindDialogImage},
        {u"imagefader", kKindImageFader},
        {u"leavedialog", kKindDialog},
        {u"mainmenu", kKindMainMenu},
        {u"pausebutton", kKindPauseButton},
        {u"quitbutton", kKindQuitButton},
        {u"radiobutton", kKindRadioButton},
        {u"slider", kKindGameSlider},
        {u"unpausehotspot", kKindUnpauseHotSpot},
        {u"ubimage", kKindUbImage},
        {u"listbox", kKindListBox},
        {u"playeronlist", kKindPlayerOnList},
        {u"editbox", kKindEditBox},
        {u"hscoretable", kKindHScoreTable},
        {u"hscorerow", kKindHScoreRow},
        {u"map", kKindMap},
    };
    const auto &table = qelAdventureElements::elements();
    for (const Case &c : cases) {
        // create hands over a new node, which the test has to delete.
        std::unique_ptr<xuiNode> node(table.create(c.name));
        ASSERT_TRUE(node) << osToUtf8(c.name);
        EXPECT_TRUE(node->isKindOf(c.kind)) << osToUtf8(c.name);
        // Only the imagefader row reports its kind through kindOf; slider, for instance, gives 0
        // although the node it creates is of kind kKindGameSlider.
        EXPECT_EQ(table.kindOf(c.name), c.kind == kKindImageFader ? kKindImageFader : 0) << osToUtf8(c.name);
    }
    // Names match exactly: a capital letter or a trailing space finds no row, which gives a null
    // node and kind 0 instead of an error.
    EXPECT_EQ(table.create(u"ImageFader"), nullptr);
    EXPECT_EQ(table.create(u"imagefader "), nullptr);
    EXPECT_EQ(table.kindOf(u"ImageFader"), 0);
}

TEST_F(AdventureElementsTest, TheMainDocumentsMenuAndDialogAreBound) {
    load(u"envs.kqe");
    qelMainMenu *menu = find<qelMainMenu>(u"mainmenu");
    ASSERT_TRUE(menu);
    for (int i = 0; i < qelMainMenu::kButtonCount; ++i) EXPECT_TRUE(menu->button(i)) << "button " << i;
    // The fader itself is asserted, not just expected, because its image and label are read
    // through it on the next lines.
    for (int i = 0; i < qelMainMenu::kFaderCount; ++i) {
        ASSERT_TRUE(menu->fader(i)) << "fader " << i;
        EXPECT_TRUE(menu->fader(i)->image()) << "fader " << i;
        EXPECT_TRUE(menu->fader(i)->label()) << "fader " << i;
    }
    EXPECT_TRUE(menu->image(qelMainMenu::kLockUnlimited));
    EXPECT_TRUE(menu->playerNameLabel());
    EXPECT_FALSE(menu->mainStartString().empty());

    // These numbers come from the main document, so a change to that fader's hot spot or speed
    // there has to be repeated here.
    const qelImageFader *fader = menu->fader(qelMainMenu::kLevelsStart);
    EXPECT_EQ(fader->shape(), qelImageFader::kShapeRect);
    EXPECT_EQ(fader->hotSpotRect(), xuiRect(0, 0, 340, 72));
    EXPECT_FLOAT_EQ(fader->hotSpotAlpha(), 1.0f);
    EXPECT_FLOAT_EQ(fader->speed(), 0.1f);

    EXPECT_EQ(find<qelAllButton>(u"mainbtn")->value(), u"adventureBtn");
    EXPECT_TRUE(find<qelQuitButton>(u"mmquit"));

    qelLeaveDialog *dialog =
        xuiCast<qelLeaveDialog>(xuiNodeSearchTraversal::findById(document.get(), kKindDialog, u"leaveGameDlg"));
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->overlay());
    EXPECT_TRUE(dialog->frame());
    EXPECT_TRUE(dialog->sound(qelLeaveDialog::kOpenSound));
    EXPECT_TRUE(dialog->sound(qelLeaveDialog::kCloseSound));
    // A dialog comes out of loading closed: neither updated nor drawn until something opens it.
    EXPECT_FALSE(dialog->hasFlags(xuiNode::kNodeFlagUpdate));
    EXPECT_FALSE(dialog->hasFlags(xuiNode::kNodeFlagRender));

    const qelDialogImage *frame = find<qelDialogImage>(u"leavegameframe");
    ASSERT_TRUE(frame);
    // The index of a piece is also the index of its id in kPieceIds, so a failure names the
    // missing piece.
    for (int i = 0; i < qelDialogImage::kPieceCount; ++i)
        EXPECT_TRUE(frame->piece(i)) << osToUtf8(qelDialogImage::kPieceIds[i]);
}

TEST_F(AdventureElementsTest, TheMainDocumentsPlayerListNameBoxHighScoresAndRanksAreBound) {
    load(u"envs.kqe");
    qelListBox *list = find<qelListBox>(u"selectplayerlist");
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->font());
    for (int i = 0; i < qelListBox::kIconCount; ++i) EXPECT_TRUE(list->genderIcon(i)) << "icon " << i;
    // The arrows and the delete mark answer the list: with one row both arrows are at their end.
    list->addRow(u"Ann", 1, 0);
    list->select(0);
    list->updateArrowButtons(true);
    EXPECT_EQ(find<qelAllButton>(u"selectplayerup")->state(), xuiButton::kDisabled);
    EXPECT_EQ(find<qelAllButton>(u"selectplayerdown")->state(), xuiButton::kDisabled);
    EXPECT_TRUE(find<qelAllButton>(u"selectplayerdelete")->hasFlags(xuiNode::kNodeFlagRender));

    const qelEditBox *name = find<qelEditBox>(u"newplayername");
    ASSERT_TRUE(name);
    EXPECT_TRUE(name->font());

    qelHScoreTable *table = find<qelHScoreTable>(u"highscoretable");
    ASSERT_TRUE(table);
    EXPECT_TRUE(table->font());
    EXPECT_EQ(table->rowHeight(), 34);
    // The gender column has its own accessor and is therefore checked after the loop.
    for (int column : {qelHScoreTable::kColumnName, qelHScoreTable::kColumnScore, qelHScoreTable::kColumnRank,
                       qelHScoreTable::kColumnTime})
        EXPECT_TRUE(table->column(column)) << "column " << column;
    EXPECT_TRUE(table->genderColumn());

    const qelQuenthiraMap *map = find<qelQuenthiraMap>(u"map");
    ASSERT_TRUE(map);
    // Labels are indexed from 0 while the markup counts ranks from 1, hence the 1 added in the
    // message.
    for (int32_t i = 0; i < qelMapInterface::kRankCount; ++i) EXPECT_TRUE(map->rankLabel(i)) << "rank " << i + 1;
}

TEST_F(AdventureElementsTest, ReferencesOfAnotherKindCountAsAbsent) {
    // Each reference here names a node that exists, so a null below can only come from its kind.
    // The fader's two are swapped: image names a label, and label names an image.
    loadText(R"(<label id="text"/><image id="picture"/><checkbox id="box"/><sfx id="ding"/>
      <qz:imagefader id="f" image="text" label="picture" hotspotalpha="0.5" outeralpha="1" radius="12"
                     hotspotx="3" hotspoty="4" speed="x"/>
      <qz:mainmenu id="m" generic="text" playername="picture" unlimitedbtn="box"/>
      <qz:leavedialog id="d" opendialogsfx="box" closedialogsfx="ding" frame="picture" overlay="text"
                      time="2.5" centered="True" width="600"/>
      <qz:radiobutton id="r" gencheck="box" malecheck="text"/>)");
    const qelImageFader *fader = find<qelImageFader>(u"f");
    ASSERT_TRUE(fader);
    EXPECT_EQ(fader->image(), nullptr);
    EXPECT_EQ(fader->label(), nullptr);
    EXPECT_EQ(fader->shape(), qelImageFader::kShapeCircle) << "anything but \"rect\" is a circle";
    // For a circle, hotspotx and hotspoty give the centre, not a corner.
    EXPECT_EQ(fader->centre(), xuiPoint(3, 4));
    EXPECT_FLOAT_EQ(fader->radius(), 12.0f);
    // The text "0.5" is read as a whole number and gives 0, while the outer alpha "1" gives 1. The
    // dialog's time further down keeps its fraction, 2.5.
    EXPECT_FLOAT_EQ(fader->hotSpotAlpha(), 0.0f) << "alphas are whole numbers";
    EXPECT_FLOAT_EQ(fader->outerAlpha(), 1.0f);
    // Text that holds no number, here "x", ends as 0.
    EXPECT_FLOAT_EQ(fader->speed(), 0.0f);

    qelMainMenu *menu = find<qelMainMenu>(u"m");
    // The three references name a label, an image and a checkbox where an image, a label and a
    // button are wanted; each is dropped by itself and the menu still loads.
    EXPECT_EQ(menu->image(qelMainMenu::kGeneric), nullptr);
    EXPECT_EQ(menu->playerNameLabel(), nullptr);
    EXPECT_EQ(menu->button(qelMainMenu::kUnlimitedButton), nullptr);

    qelLeaveDialog *dialog =
        xuiCast<qelLeaveDialog>(xuiNodeSearchTraversal::findById(document.get(), kKindDialog, u"d"));
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->sound(qelLeaveDialog::kOpenSound), nullptr);
    EXPECT_TRUE(dialog->sound(qelLeaveDialog::kCloseSound));
    EXPECT_EQ(dialog->frame(), nullptr);
    EXPECT_TRUE(dialog->overlay()) << "the overlay may be of any kind";
    EXPECT_FLOAT_EQ(dialog->displayTime(), 2.5f);
    EXPECT_FALSE(dialog->centred()) << "only exactly \"true\"";
    EXPECT_EQ(dialog->width(), 600);
    // The markup gives a width but no height, so this is the default height.
    EXPECT_EQ(dialog->height(), 768);

    qelRadioButton *group = find<qelRadioButton>(u"r");
    // gencheck fills indicator 0 and malecheck indicator 1. A rejected second box leaves the first
    // one bound.
    EXPECT_TRUE(group->indicator(0));
    EXPECT_EQ(group->indicator(1), nullptr);
}

TEST_F(AdventureElementsTest, ButtonsSlidersAndImages) {
    // The panel is 400 wide and comes first, with buttons a and b inside it; the centring sum
    // below depends on that width.
    loadText(R"(<container id="panel" x="0" y="0" w="400" h="100">
        <qz:allbutton id="a" x="3" y="5" w="100" h="20" value="optionsBtn" underlay="panel" overlay="nothere" center="true"/>
        <qz:allbutton id="b" w="100" h="20" center="TRUE"/>
      </container>
      <qz:pausebutton id="p" underlay="panel" overlay="panel"/>
      <qz:unpausehotspot id="u" underlay="panel"/>
      <qz:slider id="music" typevalue="1"/><qz:slider id="effects"/>
      <qz:ubimage id="i" ox="7" state="offset"/><qz:ubimage id="plain" state="Offset"/>
      <qz:quitbutton id="q"/>)");
    qelAllButton *a = find<qelAllButton>(u"a");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->value(), u"optionsBtn");
    EXPECT_EQ(a->underlay(), find<xuiContainer>(u"panel"));
    // An id that no node has counts as absent, just like a node of the wrong kind.
    EXPECT_EQ(a->overlay(), nullptr);
    // Centring replaces the x of 3 by (400 - 100) / 2 = 150 and leaves y at 5.
    EXPECT_EQ(a->rect(), xuiRect(150, 5, 100, 20)) << "centred at once";
    // "TRUE" is not "true", so b is not centred and keeps the default x of 0.
    EXPECT_EQ(find<qelAllButton>(u"b")->rect().x, 0);
    EXPECT_EQ(find<qelPauseButton>(u"p")->overlay(), find<xuiContainer>(u"panel"));
    EXPECT_EQ(find<qelUnpauseHotSpot>(u"u")->underlay(), find<xuiContainer>(u"panel"));
    EXPECT_EQ(find<qelSlider>(u"music")->volumeType(), qelSlider::kMusic);
    // Without typevalue the type stays 0, which is how the effects slider is told from the music
    // one.
    EXPECT_EQ(find<qelSlider>(u"effects")->volumeType(), 0);
    EXPECT_EQ(find<qelImage>(u"i")->mode(), qelImage::kModeOffset);
    // Only ox is given, so the vertical offset stays 0. The mode name is matched exactly too:
    // "Offset" on the other image leaves it in normal mode.
    EXPECT_EQ(find<qelImage>(u"i")->offset(), xuiPoint(7, 0));
    EXPECT_EQ(find<qelImage>(u"plain")->mode(), qelImage::kModeNormal);
    EXPECT_TRUE(find<qelQuitButton>(u"q"));
}

}  // namespace
