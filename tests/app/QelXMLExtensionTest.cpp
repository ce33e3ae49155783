// The game's element factory: the names it creates and their kinds, the whole table of its
// elements with their kinds and readers' phases, the adventure's readers reached through it, and
// the pause-overlay rule for plain containers.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "GameFactoryTest.h"
#include "LaterMiniGames.h"
#include "RecordingPlatform.h"
#include "TempDir.h"
#include "osText.h"
#include "qelAllButton.h"
#include "qelPauseButton.h"
#include "qelXMLExtension.h"
#include "xuiContainer.h"
#include "xuiDocument.h"
#include "xuiNodeSearchTraversal.h"
#include "xuiXMLParser.h"
#include "xuicmnXMLExtension.h"

namespace {

// Compares three views of the element table: a hand-written list of expected names, kinds and
// phases, the rows the factory reports, and the nodes it really creates. The table test holds each
// created node against the other kinds and against the row of its name, then goes back from rows
// to list so that neither side can have an extra name. The last test loads a small document
// instead, where the order of the elements decides the result.
TEST(QelXMLExtensionTest, NamesAndKinds) {
    qelXMLExtension factory;
    std::unique_ptr<xuiNode> button(factory.createElement(u"allbutton"));
    ASSERT_TRUE(button);
    EXPECT_TRUE(button->isKindOf(kKindAllButton));
    std::unique_ptr<xuiNode> container(factory.createElement(u"container"));
    ASSERT_TRUE(container);
    EXPECT_TRUE(container->isKindOf(kKindContainer));
    // Names match exactly: a capital letter or a trailing space gives null.
    EXPECT_EQ(factory.createElement(u"ImageFader"), nullptr);
    EXPECT_EQ(factory.createElement(u"imagefader "), nullptr);
    EXPECT_EQ(factory.kindOfElement(u"imagefader"), kKindImageFader);
    // Zero does not mean an unknown name: mainmenu is an element with kind 203 in the table below
    // and still gets 0 here.
    EXPECT_EQ(factory.kindOfElement(u"mainmenu"), 0);
    EXPECT_EQ(factory.kindOfElement(u"ImageFader"), 0);
}

constexpr int32_t kNone = -1;

// The name is a view and owns no characters. Pinned entries point at string literals, later ones
// at the text of the factory's rows, which has to stay alive while the entry is used.
struct Element {
    std::u16string_view name;
    int32_t kind;
    int32_t phase;  // of its reader; kNone: it has none
};

// Every element in the factory's order, with the kind its nodes answer besides their engine
// families and the load phase of its reader.
constexpr Element kElements[] = {
    {u"allbutton", 101, 1},
    {u"clock", 102, 1},
    {u"container", 5, 1},
    {u"dialogimg", 103, 1},
    {u"editbox", 104, 1},
    {u"eyespyanimation", 105, kNone},
    {u"eyespyarea", 106, 1},
    {u"eyespyimage", 107, 0},
    {u"eyespyset", 110, 0},
    {u"interactiveset", 189, 0},
    {u"interactivestart", 191, 1},
    {u"interactivedrag", 192, 1},
    {u"interactiveend", 193, 1},
    {u"eyespyobjects", 108, kNone},
    {u"eyespyplaylist", 109, 1},
    {u"spotdiffgame", 114, 1},
    {u"spotdiffobjects", 113, kNone},
    {u"spotdiffobject", 112, 1},
    {u"tilegame", 115, 1},
    {u"tilegameobjects", 117, 1},
    {u"tilegameobject", 116, 1},
    {u"tilerotgame", 118, 1},
    {u"tilerotgameobjects", 120, 1},
    {u"tilerotgameobject", 119, 1},
    {u"tileswapandrotategame", 121, 1},
    {u"tileswapandrotategameobjects", 123, 1},
    {u"tileswapandrotategameobject", 122, kNone},
    {u"wordsearchgame", 128, 1},
    {u"wordsearchgametiles", 130, 1},
    {u"wordsearchgametile", 129, kNone},
    {u"mahjonggame", 148, 1},
    {u"mahjonggameboard", 149, 1},
    {u"mahjonggametilepiece", 150, 1},
    {u"matchtwogame", 140, 1},
    {u"matchtwogameboard", 142, 1},
    {u"matchtwogametile", 141, 1},
    {u"matchonegame", 136, 1},
    {u"matchonegameboard", 139, 1},
    {u"matchonegametile", 137, kNone},
    {u"matchonegameitem", 138, 1},
    {u"matchthreegame", 143, 1},
    {u"matchthreegameboard", 147, 1},
    {u"matchthreegametile", 144, 1},
    {u"matchthreegameitem", 145, kNone},
    {u"matchthreegameitemtype", 146, 1},
    {u"clicktwogame", 131, 1},
    {u"clicktwogameboard", 135, 1},
    {u"clicktwogametile", 132, 1},
    {u"clicktwogameitem", 133, kNone},
    {u"clicktwogameitemtype", 134, 1},
    {u"simonsaysgame", 154, 1},
    {u"simonsaysgameobjects", 156, 1},
    {u"simonsaysgameobject", 155, 1},
    {u"blockpuzzlegame", 151, 1},
    {u"blockpuzzlegameboard", 153, 1},
    {u"blockpuzzlegameblock", 152, 1},
    {u"placegame", 159, 1},
    {u"placegameobjects", 158, kNone},
    {u"placegameobject", 157, 1},
    {u"finalblockpuzzlegame", 169, 1},
    {u"finalmahjonggame", 170, 1},
    {u"finaljswgame", 178, 1},
    {u"finaljswgamepiece", 179, 1},
    {u"midwayfinalpuzzle", 171, 1},
    {u"midwayfinalpuzzletile", 172, 1},
    {u"midwayfinalpuzzlechesspiece", 173, 1},
    {u"finalpuzzle", 163, 1},
    {u"finalpuzzleobject", 164, 1},
    {u"finalsilhouettepuzzle", 166, 1},
    {u"finalsilhouettepuzzleobject", 167, 1},
    {u"finalpuzzlescrollitembox", 168, 1},
    {u"floatingpoints", 174, 1},
    {u"hscorerow", 175, 1},
    {u"hscoretable", 176, 1},
    {u"imagefader", 177, 1},
    {u"jswgame", 180, 1},
    {u"jswgamescrollbox", 181, 1},
    {u"jswgamepiece", 182, 1},
    {u"jswgamepuzzle", 184, 1},
    {u"jswimageinfo", 185, 1},
    {u"specialitem1", 196, 1},
    {u"specialitem2", 195, 1},
    {u"hiddenitem", 194, 1},
    {u"level", 198, 1},
    {u"levels", 199, 1},
    {u"mission", 200, 1},
    {u"missions", 201, 1},
    {u"listbox", 202, 1},
    {u"leavedialog", 197, 1},
    {u"mainmenu", 203, 1},
    {u"map", 204, 1},
    {u"missiondialog", 205, 1},
    {u"pausebutton", 206, 1},
    {u"pda", 207, 1},
    {u"playeronlist", 208, 1},
    {u"playerprofile", 209, 1},
    {u"quitbutton", 210, kNone},
    {u"radiobutton", 211, 1},
    {u"score", 214, 1},
    {u"slider", 215, 1},
    {u"scenebutton", 212, 1},
    {u"unpausehotspot", 217, 1},
    {u"wincontainer", 218, 1},
    {u"cluesfoundcontainer", 219, 1},
    {u"ubimage", 222, 1},
    {u"ubhint", 111, 1},
    {u"journal", 186, 1},
    {u"journalentry", 187, 1},
    {u"journalpage", 188, kNone},
    {u"minigamedoors", 221, 1},
};

// Each name creates a node of its kind that answers no other game kind, so that its own reader,
// in its own phase, is the one that runs; the factory knows no other name.
// A game added later (LaterMiniGames.h): its element rows are those of a kind of its descriptor's
// kinds, expected after the pinned ones with their own kinds and readers' phases.
std::vector<Element> elementsWithTheLaterGames(const std::vector<qelXMLExtension::Row> &rows) {
    std::vector<Element> elements(std::begin(kElements), std::end(kElements));
    // An added entry takes its kind and phase from the row it is later compared with, so those
    // comparisons say little about it. What still tests it is the created node and the kinds that
    // node answers.
    for (const qelMiniGameDescriptor &game : laterMiniGames())
        for (const qelXMLExtension::Row &row : rows)
            if (qelKindsHold(game.kinds, row.kind))
                elements.push_back({row.name, row.kind, row.read ? row.phase : kNone});
    return elements;
}

TEST(QelXMLExtensionTest, EveryElementHasItsKindAndItsReadersPhase) {
    qelXMLExtension factory;
    const std::vector<qelXMLExtension::Row> &rows = qelXMLExtension::rows();
    const std::vector<Element> elements = elementsWithTheLaterGames(rows);
    for (const Element &element : elements) {
        const std::string name(element.name.begin(), element.name.end());
        SCOPED_TRACE(name);
        std::unique_ptr<xuiNode> node(factory.createElement(std::u16string(element.name)));
        ASSERT_TRUE(node);
        EXPECT_TRUE(node->isKindOf(element.kind));
        // Entries of the same kind are skipped, which covers the element itself. The container
        // kind is skipped too, because it is an engine family that a game node may answer besides
        // its own kind.
        for (const Element &other : elements)
            if (other.kind != element.kind && other.kind != kKindContainer) {
                EXPECT_FALSE(node->isKindOf(other.kind)) << "also answers " << other.kind;
            }
        const auto own =
            std::find_if(rows.begin(), rows.end(), [&](const auto &row) { return row.name == element.name; });
        // Has to stop here when the name has no row, since the lines below dereference the
        // iterator.
        ASSERT_NE(own, rows.end());
        EXPECT_EQ(own->kind, element.kind);
        // Compares two truths, so it fails both when a reader is missing and when one appears for
        // an entry marked kNone, such as clicktwogameitem.
        EXPECT_EQ(own->read == nullptr, element.phase == kNone);
        if (element.phase != kNone) {
            EXPECT_EQ(own->phase, element.phase);
        }
        // Searches in row order, this time without leaving out the container kind. A node that
        // answers the kinds of two rows passes only if its own row stands first, so moving a row
        // can break this even when no kind changes.
        const auto first =
            std::find_if(rows.begin(), rows.end(), [&](const auto &row) { return node->isKindOf(row.kind); });
        EXPECT_EQ(first, own) << "the first row its node answers is its own";
        EXPECT_EQ(factory.kindOfElement(std::u16string(element.name)),
                  element.name == u"imagefader" ? kKindImageFader : 0);
    }
    // The other direction: a row that is neither in kElements nor of a later game's kinds fails
    // here with its name.
    for (const qelXMLExtension::Row &row : rows)
        EXPECT_TRUE(std::any_of(elements.begin(), elements.end(), [&](const Element &element) {
            return element.name == row.name;
        })) << std::string(row.name.begin(), row.name.end());
}

using QelXMLExtensionLoadTest = GameFactoryTest<qelXMLExtension>;

// A container finds its button while the document is being read, so the order of the lines below
// is the real input; moving one changes what is expected.
TEST_F(QelXMLExtensionLoadTest, APauseOverlayGoesToThePauseButtonReadLastBeforeIt) {
    load(R"(<qz:container id="pauseoverlay"/>
      <qz:pausebutton id="first"/><qz:pausebutton id="second"/>
      <qz:container id="eyespypauseoverlay"/>
      <qz:container id="mainoverlaydlg"/>
      <qz:pausebutton id="third"/>
      <qz:allbutton id="pauseoverlay" value="x"/>)");
    // The first container comes before any button, so none gets it, and by the time
    // eyespypauseoverlay arrives the second button has been read and takes it.
    EXPECT_EQ(find<qelPauseButton>(u"first")->overlay(), nullptr);
    EXPECT_EQ(find<qelPauseButton>(u"second")->overlay(), find<xuiContainer>(u"eyespypauseoverlay"));
    // The allbutton follows this button and has an overlay id, so it would land here if the id
    // alone counted; mainoverlaydlg would have replaced the second button's overlay instead.
    EXPECT_EQ(find<qelPauseButton>(u"third")->overlay(), nullptr)
        << "another id, or a node of a game kind, changes nothing";
    // Two nodes share this id, so the lookup depends on the requested type to reach the button and
    // not the container at the top.
    EXPECT_EQ(find<qelAllButton>(u"pauseoverlay")->value(), u"x") << "a game node reaches its own reader";
}

}  // namespace
