// Simon says as the game's archive holds it: each demo level's pads take the place of the
// screen's placeholder, every pad has its looks, its lit overlay and its own sound, and a player
// who repeats every sequence wins it.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "FolderElements.h"
#include "PackedArchiveTest.h"
#include "WidgetFixtures.h"
#include "qelApplication.h"
#include "qelSimonSaysDescriptor.h"
#include "qelSimonSaysGame.h"
#include "qelSimonSaysGameObject.h"
#include "qelSimonSaysGameObjects.h"
#include "qelSimonSaysNumbers.h"
#include "xuiDocument.h"
#include "xuiDrawContext.h"
#include "xuiEvent.h"
#include "xuiNodeSearchTraversal.h"
#include "xuiRandom.h"
#include "xuiRenderingTraversal.h"
#include "xuiTexture.h"
#include "xuiUpdateTraversal.h"
#include "xuiXMLParser.h"
#include "xuicmnXMLExtension.h"

namespace {

using DemoSimonSaysTest = PackedArchiveTest;
using Pad = qelSimonSaysGameObject;

// The "correct" dialog closes as soon as the game has seen it.
class SimonApplication : public qelApplication {
public:
    void miniGameCompleted() override { ++completions; }
    void showSimonSaysCorrect() override { ++correct; }
    bool isSimonSaysCorrectShown() const override { return false; }
    int completions = 0, correct = 0;
};

// Both extensions are added before the load, since the parser builds the nodes from them while it
// reads the file. The caller owns the document, which outlives the local parser, and checks it for
// null before use.
std::unique_ptr<xuiDocument> load(const char16_t *file) {
    xuiXMLParser parser;
    parser.addExtension(new xuicmnXMLExtension);
    parser.addExtension(FolderElements<qelSimonSaysDescriptor>::make());
    return std::unique_ptr<xuiDocument>(parser.load(file));
}

TEST_F(DemoSimonSaysTest, EachLevelIsWonByRepeatingEverySequence) {
    struct Level {
        const char16_t *file;
        size_t pads, firstLength;
    };
    // With three rounds, each one pad longer than the last, the first level asks for sequences of
    // 2, 3 and 4 pads and the second for 3, 4 and 5.
    for (const Level &level : {Level{u"levels/simon1.ssg", 4, 2}, Level{u"levels/simon2.ssg", 6, 3}}) {
        SCOPED_TRACE(level.pads);
        const std::unique_ptr<xuiDocument> main = load(u"envs.kqe");
        const std::unique_ptr<xuiDocument> file = load(level.file);
        ASSERT_TRUE(main && file);
        auto *game = xuiNodeSearchTraversal::findFirst<qelSimonSaysGame>(main.get());
        ASSERT_TRUE(game);
        game->setFlags(xuiNode::kNodeFlagsAll);
        // The pads are taken out of the level's document and put into the main one, so from here
        // on they live and die with the main document. The placeholder is deleted only once it has
        // been replaced, and the game is given the board when it already stands in the tree.
        auto *pads = qelDetachFirstNodeOfKind(file.get(), kKindSimonSaysGameObjects);
        xuiNode *placeholder = qelFindFirstNode(kKindSimonSaysGameObjects, main.get());
        qelReplaceNode(placeholder, pads);
        delete placeholder;
        game->setLevelBoard(pads);
        SimonApplication owner;
        game->setOwner(&owner);
        // The seed is set before the start because the game takes its own seed then. Set later, it
        // would leave the rounds different from run to run.
        xuiRandomSeed(3);
        game->start(u"chalet");
        ASSERT_TRUE(game->picture().picture());
        ASSERT_EQ(game->pads().size(), level.pads);
        for (const Pad *pad : game->pads()) {
            EXPECT_TRUE(pad->texture() && pad->texture()->image());
            EXPECT_TRUE(pad->highlight() && pad->highlight()->texture());
        }
        xuiTexture target;
        target.create(1024, 768);
        xuiDrawContext context(&target);
        // Drawing comes before the update, because a pad reports a click in an update that follows
        // a drawing.
        const auto frame = [&] {
            xuiRenderingTraversal(context).apply(main.get());
            xuiUpdateTraversal(0.033f).apply(main.get());
        };
        std::set<size_t> lengths;
        // The step limit turns a game that never ends into a failed expectation instead of a hang.
        // A step is either one frame or a whole answered round.
        for (int step = 0; step < 3000 && owner.completions == 0; ++step) {
            if (game->state() != qelSimonSaysGame::kPlayerTurn) {
                frame();
                continue;
            }
            lengths.insert(game->rules().sequence().size());
            for (int32_t index : game->rules().sequence()) {
                Pad *pad = game->pads()[size_t(index)];
                // A pad lit by an earlier click takes no new one until it is active again. Sixty
                // frames of 0.033 s give it about 2 s.
                for (int wait = 0; wait < 60 && pad->padState() != Pad::kActive; ++wait) frame();
                const xuiPoint centre{pad->rect().x + pad->rect().w / 2, pad->rect().y + pad->rect().h / 2};
                pad->handleEvent(mouseAt(xuiEventMouseMotion, centre, false));
                pad->handleEvent(mouseAt(xuiEventMouseButtonDown, centre, true));
                pad->handleEvent(mouseAt(xuiEventMouseButtonUp, centre, false));
                frame();
                frame();
            }
        }
        EXPECT_EQ(owner.completions, 1);
        EXPECT_EQ(owner.correct, 3);
        EXPECT_EQ(lengths, (std::set<size_t>{level.firstLength, level.firstLength + 1, level.firstLength + 2}));
        // Locals are destroyed in reverse order, so the owner goes before the document that holds
        // the game. The level is unloaded here, while the owner the game points to still exists.
        game->levelUnloading();
    }
}

}  // namespace
