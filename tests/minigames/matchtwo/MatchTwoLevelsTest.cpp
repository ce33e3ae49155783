// The demo levels of match two, read through the game's element factory as the game reads them:
// each is accepted, given to the screen's board as the application gives it (settings and
// cards), dealt, and won by a scripted player through the pointer, the win told once.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

#include "FolderElements.h"
#include "RecordingApplication.h"
#include "ScriptedRandom.h"
#include "osText.h"
#include "qelApplication.h"
#include "qelMatchTwoDescriptor.h"
#include "qelMatchTwoGameBoard.h"
#include "qelMatchTwoGameTile.h"
#include "qelMatchTwoNumbers.h"
#include "xuiDocument.h"
#include "xuiEvent.h"
#include "xuiTexture.h"
#include "xuiUpdateTraversal.h"
#include "xuiXMLParser.h"
#include "xuicmnXMLExtension.h"
#include "zeb.h"

namespace {

// The levels are read from the source tree, through a path that the build has to define as a
// macro.
const std::filesystem::path kLevels = std::filesystem::path(QUENTHIRA_SOURCE_DIR) / "content" / "levels";

class MatchTwoLevelsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        zebBind();
        zebStart();
    }
    static void TearDownTestSuite() { zebUnbind(); }

    // Each call uses a parser of its own with the elements of match two registered before it
    // loads. The caller owns the document, and tests it for null before use.
    std::unique_ptr<xuiDocument> load(const std::filesystem::path &path) {
        xuiXMLParser parser;
        parser.addExtension(new xuicmnXMLExtension());
        parser.addExtension(FolderElements<qelMatchTwoDescriptor>::make());
        return std::unique_ptr<xuiDocument>(parser.load(osToUtf16(path.string())));
    }
    void frames(xuiNode *root, int count) {
        for (int n = 0; n < count; ++n) xuiUpdateTraversal(0.05f).apply(root);
    }
    // Moves to the card's middle and presses there. The place is read from the card's rectangle,
    // so the cards must have been laid out first.
    static void click(qelMatchTwoGameBoard &board, const qelMatchTwoGameTile *card) {
        xuiEvent event;
        event.type = xuiEventMouseMotion;
        event.x = uint16_t(card->rect().x + card->rect().w / 2);
        event.y = uint16_t(card->rect().y + card->rect().h / 2);
        board.handleEvent(event);
        event.type = xuiEventMouseButtonDown;
        event.button = 1;
        board.handleEvent(event);
    }
};

TEST_F(MatchTwoLevelsTest, EachLevelIsWonByClicks) {
    std::vector<std::filesystem::path> files;
    for (const auto &entry : std::filesystem::directory_iterator(kLevels))
        if (entry.path().extension() == ".m2g") files.push_back(entry.path());
    // Without this, an empty or wrongly named folder would run the loop zero times and the test
    // would pass with nothing played.
    ASSERT_GE(files.size(), 2u);
    for (const auto &file : files) {
        SCOPED_TRACE(file.filename().string());
        std::unique_ptr<xuiDocument> level = load(file);
        ASSERT_TRUE(level);
        auto *levelBoard = xuiCast<qelMatchTwoGameBoard>(qelFindFirstNode(kKindMatchTwoGameBoard, level.get()));
        ASSERT_TRUE(levelBoard);
        // An empty text means that the level's check found nothing to refuse.
        EXPECT_EQ(levelBoard->levelProblem(), u"");
        // The archive is not mounted here: the cards' backs get images of the cards' size.
        for (const char16_t *back : {u"m2_back", u"m2_hover"})
            xuiCast<xuiTexture>(qelFindNode(back, kKindTexture, level.get()))->create(110, 130);

        // The level is declared before the screen and so is destroyed after it. The textures of
        // the cards' backs stay in the level's document while the cards move to the screen's
        // board.
        xuiDocument screen;
        auto *board = new qelMatchTwoGameBoard();
        board->setRect(0, 0, 1024, 768, false);
        board->setGrid(4, 4);
        screen.addChild(board);
        board->setSettings(levelBoard->settings());
        while (levelBoard->childCount() > 0) board->addChild(levelBoard->removeChildAt(0));
        RecordingApplication owner;
        board->setOwner(&owner);
        board->start();
        // A fixed seed gives the same deal on each run, so a failure can be repeated.
        SeededRandom random(31);
        board->shuffleTiles(random);
        // Places follow the order of the children, so the layout has to come after the deal.
        board->layoutTiles();
        // The player knows every card: each pair in turn, cards clicked in the order they lie.
        std::vector<qelMatchTwoGameTile *> cards;
        // The pointers are taken once: a matched card is only hidden, so the list stays good
        // through the whole game.
        for (int i = 0; i < board->childCount(); ++i) cards.push_back(xuiCast<qelMatchTwoGameTile>(board->childAt(i)));
        for (size_t a = 0; a < cards.size(); ++a) {
            // A hidden card was already matched as the partner of an earlier one.
            if (!cards[a]->hasFlags(xuiNode::kNodeFlagRender)) continue;
            for (size_t b = a + 1; b < cards.size(); ++b) {
                // The partner is the first later card that is still shown and that the rules
                // accept, so two cards of one variant are passed over.
                if (!cards[b]->hasFlags(xuiNode::kNodeFlagRender) ||
                    !qelMatchTwoRules::match(cards[a]->card(), cards[b]->card()))
                    continue;
                click(*board, cards[a]);
                // Six frames are one more than a card's turn needs, so the first card is face up
                // before the second click.
                frames(&screen, 6);
                click(*board, cards[b]);
                frames(&screen, 15);
                EXPECT_FALSE(cards[a]->hasFlags(xuiNode::kNodeFlagRender));
                // Card a is gone now; a further partner would be clicked with no first card.
                break;
            }
        }
        EXPECT_EQ(board->rules().matchedPairs(), levelBoard->settings().pairs);
        // Eighty frames are 4 s, long enough for the pause before the win is told to run out.
        frames(&screen, 80);
        EXPECT_EQ(owner.count("miniGameCompleted"), 1);
        // Each compare counts as an attempt, so equal numbers mean that no miss happened.
        EXPECT_EQ(board->rules().attempts(), board->rules().pairs()) << "a player who knows the cards never misses";
    }
}

}  // namespace
