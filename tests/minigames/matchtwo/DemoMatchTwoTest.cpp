// Match two's screen as the game's archive holds it: the start shows the location's picture
// beside the board, and the next start another location's, the first one hidden again.
#include <gtest/gtest.h>

#include <memory>

#include "FolderElements.h"
#include "PackedArchiveTest.h"
#include "qelMatchTwoDescriptor.h"
#include "qelMatchTwoGame.h"
#include "xuiDocument.h"
#include "xuiImage.h"
#include "xuiNodeSearchTraversal.h"
#include "xuiXMLParser.h"
#include "xuicmnXMLExtension.h"

namespace {

using DemoMatchTwoTest = PackedArchiveTest;

TEST_F(DemoMatchTwoTest, EachLocationShowsItsPictureBesideTheBoard) {
    xuiXMLParser parser;
    parser.addExtension(new xuicmnXMLExtension);
    parser.addExtension(FolderElements<qelMatchTwoDescriptor>::make());
    const std::unique_ptr<xuiDocument> main(parser.load(u"envs.kqe"));
    ASSERT_TRUE(main);
    auto *game = xuiNodeSearchTraversal::findFirst<qelMatchTwoGame>(main.get());
    ASSERT_TRUE(game);
    const xuiImage *previous = nullptr;
    for (const char16_t *location : {u"chalet", u"souk"}) {
        qelMiniGameInterface::Start start;
        start.name = location;
        game->startGame(start);
        const xuiImage *theme = game->theme();
        ASSERT_TRUE(theme && theme->texture()) << osToUtf8(location);
        EXPECT_EQ(theme->id(), u"minigame_" + std::u16string(location));
        EXPECT_TRUE(theme->hasFlags(xuiNode::kNodeFlagRender));
        if (previous) {
            EXPECT_FALSE(previous->hasFlags(xuiNode::kNodeFlagRender)) << "the earlier picture hidden";
        }
        previous = theme;
    }
}

}  // namespace
