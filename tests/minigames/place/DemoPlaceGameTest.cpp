// The demo's place-game levels from the game's archive: each is accepted, deals its pieces into
// the tray, and is won by carrying every tray piece to its gap.
#include <gtest/gtest.h>

#include <memory>

#include "FolderElements.h"
#include "MiniGameFixtures.h"
#include "PackedArchiveTest.h"
#include "qelPlaceGame.h"
#include "qelPlaceGameDescriptor.h"
#include "qelPlaceGameObject.h"
#include "qelPlaceGameObjects.h"
#include "xuiDeleteLater.h"
#include "xuiNodeSearchTraversal.h"
#include "xuiRandom.h"
#include "xuiUpdateTraversal.h"
#include "xuiXMLParser.h"
#include "xuicmnXMLExtension.h"

namespace {

using DemoPlaceGameTest = PackedArchiveTest;

// Each turn of the loop parses a level and builds its own owner, bar and game, so nothing carries
// over from the first level to the second.
TEST_F(DemoPlaceGameTest, EachLevelIsWonByCarryingEveryPieceToItsGap) {
    for (const char16_t *file : {u"place_souk.pog", u"place_chalet.pog"}) {
        SCOPED_TRACE(osToUtf8(file));
        xuiXMLParser parser;
        parser.addExtension(new xuicmnXMLExtension);
        parser.addExtension(FolderElements<qelPlaceGameDescriptor>::make());
        std::unique_ptr<xuiDocument> level(parser.load(file));
        ASSERT_TRUE(level);
        GameOwner owner;
        xuiControl bar;
        qelPlaceGame game;
        auto *screen = new xuiContainer;
        game.addChild(screen);
        auto *tray = new xuiContainer;
        // PlaceGameTest finds the loose pieces among the children of a container with this id.
        tray->setId(u"poguicontainer");
        screen->addChild(tray);
        game.setOwner(&owner);
        game.setTray({196, 616, 620, 124});
        game.setOffset(512);
        // The deal fills the tray only when the game has a panel bar, so this must come before
        // start.
        game.setPanelBar(&bar);
        game.setLevelBoard(xuiNodeSearchTraversal::findFirst<qelPlaceGameObjects>(level.get()));
        ASSERT_TRUE(game.hasLevel());
        xuiRandomSeed(11);
        game.start(5);
        ASSERT_EQ(game.pieceCount(), 5);
        // The bound of 10 is twice the deal: a piece that stays in the tray fails the test instead
        // of looping for ever. The tray is read afresh each turn, because a placed piece leaves it
        // and the rest are laid out again.
        for (int32_t piece = 0; piece < 10 && !game.tray().empty(); ++piece) {
            qelPlaceGameObject *carried = game.tray().front();
            const xuiPoint at = opaquePoint(*carried);
            ASSERT_GE(at.x, 0);
            ASSERT_TRUE(game.handleEvent(click(at.x, at.y)));
            const xuiRect gap = carried->target();
            EXPECT_TRUE(game.handleEvent(click(gap.x + gap.w / 2, gap.y + gap.h / 2)));
            EXPECT_TRUE(carried->placed());
        }
        // No animations were bound, so a single update after the last drop is enough for the game
        // to report its end.
        xuiUpdateTraversal(0.033f).apply(&game);
        EXPECT_EQ(owner.completed, 1);
        EXPECT_EQ(owner.placed, 5);
        game.reset();
        xuiDeleteDeferred();
    }
}

}  // namespace
