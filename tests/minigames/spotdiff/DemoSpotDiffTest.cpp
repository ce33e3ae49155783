// The demo's spot-the-difference levels from the game's archive: each is accepted, makes five or
// more real differences, and is won by clicking each difference on the picture it is missing
// from.
#include <gtest/gtest.h>

#include <memory>

#include "FolderElements.h"
#include "MiniGameFixtures.h"
#include "PackedArchiveTest.h"
#include "qelSpotDiffDescriptor.h"
#include "qelSpotDiffGame.h"
#include "qelSpotDiffObject.h"
#include "qelSpotDiffObjects.h"
#include "xuiDeleteLater.h"
#include "xuiNodeSearchTraversal.h"
#include "xuiRandom.h"
#include "xuiUpdateTraversal.h"
#include "xuiXMLParser.h"
#include "xuicmnXMLExtension.h"

namespace {

using DemoSpotDiffTest = PackedArchiveTest;

// The extensions are added before the load so that the parser can build the level's nodes. The
// caller owns the document and checks it for null.
std::unique_ptr<xuiDocument> load(const char16_t *file) {
    xuiXMLParser parser;
    parser.addExtension(new xuicmnXMLExtension);
    parser.addExtension(FolderElements<qelSpotDiffDescriptor>::make());
    return std::unique_ptr<xuiDocument>(parser.load(file));
}

TEST_F(DemoSpotDiffTest, EachLevelIsWonByClickingItsDifferences) {
    for (const char16_t *file : {u"spot_chalet.std", u"spot_souk.std"}) {
        SCOPED_TRACE(osToUtf8(file));
        const std::unique_ptr<xuiDocument> level = load(file);
        ASSERT_TRUE(level);
        // The owner and the game are declared after the level and so are destroyed before it,
        // while the board they use still exists.
        GameOwner owner;
        qelSpotDiffGame game;
        game.setOwner(&owner);
        game.setSideWidth(512);
        game.setRightX(512);
        game.setPlayArea({8, 44, 1008, 372});
        game.setLevelBoard(xuiNodeSearchTraversal::findFirst<qelSpotDiffObjects>(level.get()));
        ASSERT_TRUE(game.hasLevel());
        // Seeded before the start, which draws the differences and their pictures, so each run
        // plays the same ones.
        xuiRandomSeed(7);
        game.start(6, 2);
        // Until play begins the game is idle and takes no click.
        game.beginPlay();
        ASSERT_GE(game.toFind(), 5);
        // The list is copied, so the loop does not depend on the game's own list while the clicks
        // change the game.
        for (qelSpotDiffObject *object : std::vector<qelSpotDiffObject *>(game.chosen())) {
            // A click counts on an opaque pixel of the object, not just inside its rectangle. A
            // negative x means that no such point was found. The pictures are 512 apart, so a
            // point at x 600 on the right is clicked at 88 on the left.
            const xuiPoint at = opaquePoint(*object);
            ASSERT_GE(at.x, 0) << osToUtf8(object->id());
            // On the other picture, where the object is missing.
            const int32_t x = object->side() == qelSpotDiffObject::kRight ? at.x - 512 : at.x + 512;
            EXPECT_TRUE(game.handleEvent(click(x, at.y))) << osToUtf8(object->id());
        }
        // Clicks only start the found animations, and completion comes when they have ended. The
        // limit of 120 frames is about 4 s.
        for (int32_t frame = 0; frame < 120 && owner.completed == 0; ++frame) {
            xuiUpdateTraversal(0.033f).apply(&game);
            xuiDeleteDeferred();
        }
        EXPECT_EQ(owner.completed, 1);
        EXPECT_EQ(owner.placed, game.toFind());
        // Makes the game let go of the level's objects before either is destroyed.
        game.reset();
    }
}

}  // namespace
