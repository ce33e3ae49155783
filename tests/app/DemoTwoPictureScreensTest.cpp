// The demo's main document holds both two-picture screens, spot the difference and the place
// game, with what their games look for: their animations (the hidden-object scene's), the
// differences' container, the place game's journal and its panel.
#include <gtest/gtest.h>

#include <memory>

#include "PackedArchiveTest.h"
#include "osText.h"
#include "qelPlaceGame.h"
#include "qelSpotDiffGame.h"
#include "qelSpotDiffObjects.h"
#include "qelXMLExtension.h"
#include "xuiDocument.h"
#include "xuiKind.h"
#include "xuiNodeSearchTraversal.h"
#include "xuiXMLParser.h"
#include "xuicmnXMLExtension.h"

namespace {

using DemoTwoPictureScreensTest = PackedArchiveTest;

std::unique_ptr<xuiDocument> load(const char16_t *file) {
    xuiXMLParser parser;
    parser.addExtension(new xuicmnXMLExtension);
    parser.addExtension(qelXMLExtension::make());
    return std::unique_ptr<xuiDocument>(parser.load(file));
}

TEST_F(DemoTwoPictureScreensTest, TheMainDocumentHoldsBothTwoPictureScreens) {
    const std::unique_ptr<xuiDocument> main = load(u"envs.kqe");
    ASSERT_TRUE(main);
    auto *spotDiff = xuiNodeSearchTraversal::findFirst<qelSpotDiffGame>(main.get());
    auto *placeGame = xuiNodeSearchTraversal::findFirst<qelPlaceGame>(main.get());
    ASSERT_TRUE(spotDiff && placeGame);
    EXPECT_TRUE(spotDiff->bindAnimations());
    EXPECT_TRUE(placeGame->bindAnimations());
    EXPECT_TRUE(xuiNodeSearchTraversal::findFirst<qelSpotDiffObjects>(spotDiff));
    for (const char16_t *id : {u"journalcontainer", u"poguicontainer"})
        EXPECT_TRUE(xuiNodeSearchTraversal::findById(placeGame, kKindContainer, id)) << osToUtf8(id);
}

}  // namespace
