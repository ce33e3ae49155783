// Simon says over the real platform library on pads built here: a scripted player that repeats
// every sequence (2, 3 and 4 pads, the meter one frame further each round) and wins once the
// "correct" dialog has closed, a wrong pad that plays the same sequence again under the red
// light, the pad's click protocol, a board of one pad and a meter with too few frames.
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "PaintedTexture.h"
#include "ScriptedRandom.h"
#include "WidgetFixtures.h"
#include "qelApplication.h"
#include "qelSimonSaysGame.h"
#include "qelSimonSaysGameObject.h"
#include "qelSimonSaysGameObjects.h"
#include "xuiDocument.h"
#include "xuiDrawContext.h"
#include "xuiEvent.h"
#include "xuiRenderingTraversal.h"
#include "xuiTexture.h"
#include "xuiUpdateTraversal.h"
#include "zeb.h"

namespace {

using Pad = qelSimonSaysGameObject;

// Stands in for the shell and counts what the game reports. The "correct" dialog stays open until
// a test clears the flag, so a test decides when a won game may go on to its end.
class SimonApplication : public qelApplication {
public:
    void miniGameCompleted() override { ++completions; }
    void showSimonSaysCorrect() override {
        ++correct;
        correctShown = true;
    }
    void showSimonSaysTryAgain() override { ++tryAgain; }
    bool isSimonSaysCorrectShown() const override { return correctShown; }

    int completions = 0, correct = 0, tryAgain = 0;
    bool correctShown = false;
};

// The new node goes into the parent's tree and is freed with it. The pointer returned is for
// setting the node up, not for deleting it.
template <class Node>
Node *add(xuiContainer *parent, const char16_t *id) {
    auto *node = new Node();
    node->setId(id);
    parent->addChild(node);
    return node;
}

// Builds the same board of four pads for each test, on a document drawn off screen. Tests then
// change the board or the timing before they start the game, since the start is what gathers the
// pads.
class SimonSaysGameTest : public ::testing::Test {
protected:
    static constexpr int32_t kPads = 4;

    // The platform library is bound and started once for the whole suite, before any texture is
    // painted.
    static void SetUpTestSuite() {
        zebBind();
        zebStart();
    }
    static void TearDownTestSuite() { zebUnbind(); }

    void SetUp() override {
        paint(look, 60, 60, 0xff8080c0);
        paint(lit, 60, 60, 0xffffffff);
        // At 300 pixels wide and 100 to a frame, the meter has three frames, one for each of the
        // three rounds.
        paint(meterTexture, 300, 20, 0xff00c000);
        target.create(1024, 768);
        game = new qelSimonSaysGame();
        game->setRect(0, 0, 1024, 768, false);
        document.addChild(game);
        add<xuiContainer>(game, u"pictures");
        root = add<qelSimonSaysGameObjects>(game, u"pads");
        root->setRect(0, 0, 1024, 768, false);
        root->startingSequenceLength = 2;
        // The order of the root's children matters: the meter is 0, the two lights 1 and 2, and
        // the container of the pads 3. Two tests fetch that container with childAt(3).
        meter = add<xuiImage>(root, u"simonmeter");
        meter->setTexture(&meterTexture);
        meter->setFrameSize(100, 20);
        // With the traverse flag alone the lights are in the tree but are not drawn until the game
        // shows them.
        add<xuiImage>(root, u"simonredlighton")->setFlags(xuiNode::kNodeFlagTraverse);
        add<xuiImage>(root, u"simongreenlighton")->setFlags(xuiNode::kNodeFlagTraverse);
        auto *objects = add<xuiContainer>(root, u"objects");
        objects->setRect(0, 0, 1024, 768, false);
        // Pads stand at x 100, 200, 300 and 400, 60 wide with gaps of 40 between them. Each
        // highlight is added just before its pad and over the same rectangle, so the container
        // holds them in pairs: highlight, pad, highlight, pad.
        for (int32_t i = 0; i < kPads; ++i) {
            auto *highlight = add<xuiImage>(objects, u"lit");
            highlight->setTexture(&lit);
            highlight->setRect(100 + 100 * i, 300, 60, 60, false);
            Pad *pad = add<Pad>(objects, u"pad");
            pad->setLooks(&look, &look, &look);
            pad->setHighlight(highlight);
            pad->setLook(Pad::kNormal);
            pad->setRect(100 + 100 * i, 300, 60, 60, false);
        }
        // A pad is lit for 0.7 s and the next follows after 0.8 s, so one goes dark before the
        // next lights up. Two pads take 0.8 + 0.7 = 1.5 s after the delays, well within the 20 s
        // that runUntil allows.
        game->setTiming({.createDelay = 1.0f, .periodBetweenAnim = 0.8f, .animPeriod = 0.7f, .numRounds = 3});
        game->setOwner(&app);
        game->setRandom(random);
        // The board is handed over last, when its pads, meter and lights are in place, because a
        // board without pads is refused at this point.
        game->setLevelBoard(root);
    }

    void frames(float seconds) {
        // The time is summed in floats, so the count of frames can be off by one. The tests leave
        // a margin and do not count on an exact number.
        for (float t = 0; t < seconds; t += 0.05f) frame();
    }
    // Draws, then updates. A click is reported by an update with a drawing before it, so the
    // reverse order would report it a frame later.
    void frame() {
        xuiRenderingTraversal(context).apply(&document);
        xuiUpdateTraversal(0.05f).apply(&document);
    }
    // Gives up silently at the limit, about 400 frames by default. A caller that depends on the
    // state has to check it afterwards.
    void runUntil(qelSimonSaysGame::State state, float limit = 20.0f) {
        for (float t = 0; t < limit && game->state() != state; t += 0.05f) frame();
    }

    // A click as a player makes it: once the pad is lit no more, over it, press, release, and the
    // frames that report it.
    void click(Pad *pad) {
        // Forty frames are 2 s, enough for a light of 0.7 s to go out when the same pad was lit by
        // the click before.
        for (int i = 0; i < 40 && pad->padState() != Pad::kActive; ++i) frame();
        // Half of the pad's 60 by 60 rectangle, so the point is its centre.
        const xuiPoint centre{pad->rect().x + 30, pad->rect().y + 30};
        pad->handleEvent(mouseAt(xuiEventMouseMotion, centre, false));
        pad->handleEvent(mouseAt(xuiEventMouseButtonDown, centre, true));
        pad->handleEvent(mouseAt(xuiEventMouseButtonUp, centre, false));
        frame();
        frame();
    }

    // Returns a copy, so a loop over it keeps its pads even if a click makes the game change its
    // sequence.
    std::vector<int32_t> sequence() const { return game->rules().sequence(); }

    // The textures are declared before the document and so are destroyed after it. The nodes in
    // the document point at them until then.
    xuiTexture look, lit, meterTexture, target;
    xuiDrawContext context{&target};
    xuiDocument document;
    qelSimonSaysGame *game = nullptr;
    qelSimonSaysGameObjects *root = nullptr;
    xuiImage *meter = nullptr;
    SimonApplication app;
    // A fixed seed gives the same sequences on each run.
    SeededRandom random{5};
};

TEST_F(SimonSaysGameTest, ScriptedPlayerRepeatsThreeGrowingSequencesAndWinsOnceTheDialogCloses) {
    game->start(u"alps");
    ASSERT_EQ(game->pads().size(), size_t(kPads));
    for (int32_t round = 0; round < 3; ++round) {
        runUntil(qelSimonSaysGame::kPlayerTurn);
        ASSERT_EQ(game->state(), qelSimonSaysGame::kPlayerTurn) << round;
        ASSERT_EQ(sequence().size(), size_t(2 + round));
        for (Pad *pad : game->pads()) EXPECT_EQ(pad->alpha(), 1.0f) << "the pads shown for the turn";
        for (int32_t index : sequence()) click(game->pads()[size_t(index)]);
        EXPECT_EQ(app.correct, round + 1);
        // The meter shows frame 0 after the first round, then 1 and 2, the last of its three
        // frames.
        EXPECT_EQ(meter->frame(), round);
        // Closes the dialog. After the third round this is what allows the won game to report its
        // completion.
        app.correctShown = false;
    }
    EXPECT_EQ(app.tryAgain, 0);
    frames(1.0f);
    EXPECT_EQ(app.completions, 1);
    // A second stretch of frames shows that the completion is not reported again.
    frames(1.0f);
    EXPECT_EQ(app.completions, 1);
    EXPECT_EQ(game->state(), qelSimonSaysGame::kInactive);
}

TEST_F(SimonSaysGameTest, WonGameWaitsForTheCorrectDialog) {
    game->setTiming({.createDelay = 0.1f, .periodBetweenAnim = 0.3f, .animPeriod = 0.3f, .numRounds = 1});
    game->start(u"alps");
    runUntil(qelSimonSaysGame::kPlayerTurn);
    for (int32_t index : sequence()) click(game->pads()[size_t(index)]);
    // Two seconds pass with the dialog still open: the game is won but has to stay in that state
    // without reporting it.
    frames(2.0f);
    EXPECT_EQ(game->state(), qelSimonSaysGame::kWon);
    EXPECT_EQ(app.completions, 0);
    app.correctShown = false;
    frames(1.0f);
    EXPECT_EQ(app.completions, 1);
}

TEST_F(SimonSaysGameTest, WrongPadPlaysTheSameSequenceAgain) {
    game->start(u"alps");
    runUntil(qelSimonSaysGame::kPlayerTurn);
    const std::vector<int32_t> first = sequence();
    // The pad after the right one, wrapping round the board: if the sequence begins with pad 3,
    // pad 0 is clicked. With four pads this is never the right one.
    click(game->pads()[size_t((first[0] + 1) % kPads)]);
    EXPECT_EQ(app.tryAgain, 1);
    EXPECT_EQ(game->state(), qelSimonSaysGame::kPlayback);
    for (Pad *pad : game->pads()) EXPECT_EQ(pad->padState() == Pad::kActive, false) << "hidden while it plays";
    runUntil(qelSimonSaysGame::kPlayerTurn);
    // The round is played again, not drawn again, and the answer starts over from its first pad.
    EXPECT_EQ(sequence(), first);
    for (int32_t index : sequence()) click(game->pads()[size_t(index)]);
    EXPECT_EQ(app.correct, 1);
}

TEST_F(SimonSaysGameTest, PadClickProtocol) {
    game->start(u"alps");
    runUntil(qelSimonSaysGame::kPlayerTurn);
    // A pad that would be wrong is chosen so that a reported click shows at once as a count in
    // tryAgain, and an unreported one leaves it at 0.
    Pad *pad = game->pads()[size_t((sequence()[0] + 1) % kPads)];
    // The second point is 30 to the left of the pad, in the gap of 40 or left of the first pad, so
    // it touches no pad at all.
    const xuiPoint on{pad->rect().x + 30, pad->rect().y + 30}, off{pad->rect().x - 30, pad->rect().y};
    // Pressed on the pad, released off it: no click.
    EXPECT_TRUE(pad->handleEvent(mouseAt(xuiEventMouseMotion, on, false)));
    EXPECT_EQ(pad->look(), Pad::kHover);
    EXPECT_TRUE(pad->handleEvent(mouseAt(xuiEventMouseButtonDown, on, true)));
    EXPECT_EQ(pad->look(), Pad::kPushed);
    // The pad still consumes the move that leaves it with the button held, and goes back to its
    // normal look. The release outside is no longer its own.
    EXPECT_TRUE(pad->handleEvent(mouseAt(xuiEventMouseMotion, off, true)));
    EXPECT_EQ(pad->look(), Pad::kNormal);
    EXPECT_FALSE(pad->handleEvent(mouseAt(xuiEventMouseButtonUp, off, false)));
    frames(0.2f);
    EXPECT_EQ(app.tryAgain, 0);
    // A click is reported after the next drawing, not before.
    pad->handleEvent(mouseAt(xuiEventMouseMotion, on, false));
    pad->handleEvent(mouseAt(xuiEventMouseButtonDown, on, true));
    pad->handleEvent(mouseAt(xuiEventMouseButtonUp, on, false));
    // An update with no drawing before it must not report the click. The full frame that follows
    // draws first, and its update does.
    xuiUpdateTraversal(0.05f).apply(&document);
    EXPECT_EQ(app.tryAgain, 0);
    frame();
    EXPECT_EQ(app.tryAgain, 1);
    // Locked while the sequence plays: nothing is consumed.
    EXPECT_FALSE(pad->handleEvent(mouseAt(xuiEventMouseMotion, on, false)));
    EXPECT_FALSE(pad->handleEvent(mouseAt(xuiEventMouseButtonDown, on, true)));
}

TEST_F(SimonSaysGameTest, LevelWithoutPadsIsRefused) {
    auto *objects = static_cast<xuiContainer *>(root->childAt(3));
    while (objects->childCount() > 0) delete objects->removeChildAt(0);
    // The refusal is written to the error output, which is captured here. The test asks for some
    // message and does not fix its words.
    testing::internal::CaptureStderr();
    game->setLevelBoard(root);
    EXPECT_NE(testing::internal::GetCapturedStderr(), "");
    EXPECT_FALSE(game->playsLevelBoard());
    // After a refused board a start has to leave the game inactive.
    game->start(u"alps");
    EXPECT_EQ(game->state(), qelSimonSaysGame::kInactive);
}

TEST_F(SimonSaysGameTest, OnePadBoardEndsAndAShortMeterStaysOnItsLastFrame) {
    // Children are removed from the end until two are left, the first highlight and its pad. The
    // board was already handed over, so this relies on the start gathering the pads anew.
    auto *objects = static_cast<xuiContainer *>(root->childAt(3));
    while (objects->childCount() > 2) delete objects->removeChildAt(objects->childCount() - 1);
    // A frame as wide as the texture leaves the meter with frame 0 alone. The second round would
    // move it to frame 1, and it has to stay at 0.
    meter->setFrameSize(300, 20);
    game->setTiming({.createDelay = 0.1f, .periodBetweenAnim = 0.3f, .animPeriod = 0.3f, .numRounds = 2});
    game->start(u"alps");
    ASSERT_EQ(game->pads().size(), 1u);
    for (int32_t round = 0; round < 2; ++round) {
        runUntil(qelSimonSaysGame::kPlayerTurn);
        // One pad can only follow itself, so the rounds are 0, 0 and then 0, 0, 0.
        ASSERT_EQ(sequence(), std::vector<int32_t>(size_t(2 + round), 0));
        for (size_t i = 0; i < sequence().size(); ++i) click(game->pads()[0]);
        app.correctShown = false;
        EXPECT_EQ(meter->frame(), 0);
    }
    frames(1.0f);
    EXPECT_EQ(app.completions, 1);
}

}  // namespace
