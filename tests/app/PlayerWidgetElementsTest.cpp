// The player list, name entry, high-score and map elements loaded through the game's element
// factory from small documents: what each reader takes, its defaults, and references of
// another kind counting as absent.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "GameFactoryTest.h"
#include "WidgetFixtures.h"
#include "qelAllButton.h"
#include "qelEditBox.h"
#include "qelHScoreRow.h"
#include "qelHScoreTable.h"
#include "qelListBox.h"
#include "qelPlayerOnList.h"
#include "qelQuenthiraMap.h"
#include "qelXMLExtension.h"
#include "xuiFont.h"
#include "xuiLabel.h"

namespace {

using PlayerWidgetElementsTest = GameFactoryTest<qelXMLExtension>;

// One node of each kind the attributes may refer to, so that a test can point an attribute at the
// right kind or deliberately at a wrong one, such as a label where a texture is wanted.
constexpr const char *kResources = R"(<font id="fnt"/><texture id="tex"/><label id="lbl" caption="Novice"/>
    <label id="top" caption="Legend"/><image id="img"/>
    <qz:allbutton id="up"/><qz:allbutton id="down"/><qz:allbutton id="del"/>)";

TEST_F(PlayerWidgetElementsTest, TheListBoxAndThePlayersOfTheList) {
    load(std::string(kResources) + R"(
      <qz:listbox id="list" font="fnt" highlight="tex" generic="tex" male="lbl" female="tex"
                  uparrow="up" downarrow="down" deletebutton="del" lx="4" ly="6" lw="300" lh="28"
                  lineheight="30"/>
      <qz:listbox id="bare" font="tex" uparrow="lbl" numlinesdisplayed="x"/>
      <qz:playeronlist id="save3.kqe" name="@mainbtn &amp; co" file="save3.kqe" gender="female" default="true"/>
      <qz:playeronlist id="p2" name="Bo" gender="Male" default="True"/>)");
    qelListBox *list = find<qelListBox>(u"list");
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->font());
    // The index is the gender number: 0 generic, 1 male, 2 female. The male attribute names a
    // label, so that icon alone is missing.
    EXPECT_TRUE(list->genderIcon(0));
    EXPECT_EQ(list->genderIcon(1), nullptr) << "a label is no texture";
    EXPECT_TRUE(list->genderIcon(2));
    // The geometry shows in where the delete button goes: box (0, 0), lw 300, ly 6, lh 28.
    list->addRow(u"Ann", 1, 0);
    // The delete button belongs to the selected row and gets its place during render, so both must
    // happen before its rectangle is read.
    list->select(0);
    TargetContext target;
    list->render(target.context);
    const xuiRect &del = find<qelAllButton>(u"del")->rect();
    // The button's right edge lies at lw, 300; lx does not enter. Vertically it is centred in the
    // row's 28, so a button 20 high would stand at 6 + 2 + 4 = 12.
    EXPECT_EQ(del.x, 300 - del.w);
    EXPECT_EQ(del.y, 6 + 2 + (28 - del.h) / 2);
    EXPECT_EQ(list->selection(), (qelListBox::Selection{0, 0}));

    qelListBox *bare = find<qelListBox>(u"bare");
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->font(), nullptr);
    for (int i = 0; i < 7; ++i) bare->addRow(u"row", i + 1, 0);
    // Row 6 is the last of the seven, and with no room for a visible row the window starts at the
    // selected row itself.
    bare->select(6);
    EXPECT_EQ(bare->selection().top, 6) << "\"x\" reads as 0 visible rows, so the window follows the selection";

    const qelPlayerOnList *player =
        xuiCast<qelPlayerOnList>(xuiNodeSearchTraversal::findById(document.get(), kKindPlayerOnList, u"save3.kqe"));
    ASSERT_TRUE(player);
    // The XML entity is decoded to a plain ampersand, and the name keeps its leading @ as there is
    // nothing to look it up in. Gender 2 is female.
    EXPECT_EQ(player->entry(), (qelPlayerEntry{u"@mainbtn & co", u"save3.kqe", 2, true}))
        << "no string table in this load";
    // The comparison is case-sensitive, so "Male" falls back to gender 0 and "True" to false; the
    // absent file is an empty text.
    EXPECT_EQ(find<qelPlayerOnList>(u"p2")->entry(), (qelPlayerEntry{u"Bo", u"", 0, false}))
        << "only exactly \"male\" and \"true\"";
    const qelPlayerOnList copy(*player);
    EXPECT_EQ(copy.entry(), player->entry());
}

TEST_F(PlayerWidgetElementsTest, TheEditBox) {
    load(std::string(kResources) + R"(
      <qz:editbox id="name" x="10" y="10" w="200" h="30" font="fnt" caption="Zoe" caretcursor="tex"/>
      <qz:editbox id="plain" caretcursor="lbl"/>)");
    qelEditBox *box = find<qelEditBox>(u"name");
    ASSERT_TRUE(box);
    EXPECT_EQ(box->text(), u"Zoe");
    EXPECT_TRUE(box->font());
    // The box has the focus straight after loading, without a click or a call.
    EXPECT_EQ(box->focusState(), qelEditBox::kFocused);
    // Neither a missing caption nor a caret cursor naming a label keeps the box from loading.
    EXPECT_EQ(find<qelEditBox>(u"plain")->text(), u"");
}

TEST_F(PlayerWidgetElementsTest, TheHighScoreTableItsRowsAndTheMapsRankLabels) {
    load(std::string(kResources) + R"(
      <qz:map id="map" rank1="lbl" rank15="top" rank2="img"/>
      <qz:hscoretable id="table" w="800" rowheight="24" stringspecialitem="%d/%d" font="fnt"
                      maleic="tex" femaleic="tex" genic="lbl" labelname="lbl" labelscore="top"
                      labelrank="img" imagegender="img" uparrowbutton="up" downarrowbutton="del"/>
      <container id="file">
        <qz:hscorerow id="save1.kqe" name="Ann" score="1200" rank="14" time="3725.9" specialitem1="3"
                      specialitem2="2" hiddenitem="1" gamesplayed="4" gender="female" level="2"/>
        <qz:hscorerow id="save1.kqe" name="Ann" score="90" rank="0" time="1e40" gamesplayed="5" gender="x"/>
      </container>)");
    qelQuenthiraMap *map = find<qelQuenthiraMap>(u"map");
    ASSERT_TRUE(map);
    // The attributes count ranks from 1 and the titles from 0, so rank1 is title 0 and rank15 is
    // title 14.
    EXPECT_EQ(map->rankTitle(0), u"Novice");
    EXPECT_EQ(map->rankTitle(14), u"Legend");
    EXPECT_EQ(map->rankLabel(1), nullptr) << "an image is no label";

    qelHScoreTable *table = find<qelHScoreTable>(u"table");
    ASSERT_TRUE(table);
    EXPECT_EQ(table->rowHeight(), 24);
    EXPECT_EQ(table->itemFormat(), u"%d/%d");
    EXPECT_TRUE(table->icon(qelHScoreTable::kIconMale));
    // The icon, the rank column and the map's second rank each name a node of the wrong kind, and
    // each reads as null while its neighbours still load.
    EXPECT_EQ(table->icon(qelHScoreTable::kIconGeneric), nullptr);
    EXPECT_TRUE(table->column(qelHScoreTable::kColumnName));
    EXPECT_EQ(table->column(qelHScoreTable::kColumnRank), nullptr);
    EXPECT_TRUE(table->genderColumn());

    // The table takes its rank titles from the map, which is how rank 14 is later turned into
    // "Legend".
    table->setRankTitles(map);
    std::vector<qelHScoreRow *> read;
    // Both rows carry the same id, so a search by id could not tell them apart; the container's
    // children are walked in document order.
    for (xuiControl *child : find<xuiContainer>(u"file")->children()) read.push_back(xuiCast<qelHScoreRow>(child));
    ASSERT_EQ(read.size(), 2u);
    // The table is given the row's data and not the node, so the rows read stay in their
    // container.
    for (qelHScoreRow *row : read) table->appendRow(row->data());
    table->scroll(0);
    const std::vector<qelHighScoreRecord> rows = table->rows();
    ASSERT_EQ(rows.size(), 2u);
    const qelHighScoreRecord &first = rows[0];
    EXPECT_EQ(first.id, u"save1.kqe");
    EXPECT_EQ(first.name, u"Ann");
    EXPECT_EQ(first.score, 1200);
    EXPECT_EQ(first.rank, 14);
    EXPECT_FLOAT_EQ(first.time, 3725.9f);
    EXPECT_EQ(first.specialItems1, 3);
    EXPECT_EQ(first.specialItems2, 2);
    EXPECT_EQ(first.hiddenItems, 1);
    EXPECT_EQ(first.gamesPlayed, 4);
    EXPECT_EQ(first.level, 2);
    EXPECT_EQ(first.gender, 2);
    EXPECT_EQ(table->rankTitle(first.rank), u"Legend");
    // An unknown gender such as "x" counts as 0, the same as none.
    EXPECT_EQ(rows[1].gender, 0);
    // 1e40 is beyond what a float can hold, about 3.4e38, so the reader must limit the value and
    // not just convert it.
    EXPECT_EQ(rows[1].time, qelHighScoreRecord::kMaxTime) << "a time out of range stops at the largest";
    // The rows in the document name no font; the table's own row shows the table's.
    EXPECT_EQ(xuiCast<qelHScoreRow>(table->children()[0])->font(), table->font());
}

}  // namespace
