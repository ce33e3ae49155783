// A spot-the-difference game over the real platform library: four twin objects 40 x 40 (an
// opaque 20 x 20 square in the middle) at x 50, 150, 250, 350 on the left picture and 500 further
// right on the right one; clicks, the found animation, completion, hints, the saved state and its
// resume, the doors, the reset, and levels that cannot be played.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AnimationTemplates.h"
#include "MiniGameFixtures.h"
#include "RecordingPda.h"
#include "RecordingScore.h"
#include "ScriptedRandom.h"
#include "qelJournalInterface.h"
#include "qelSpotDiffGame.h"
#include "qelSpotDiffObject.h"
#include "qelSpotDiffObjects.h"
#include "xuiDeleteLater.h"
#include "xuiDocument.h"
#include "xuiNodeSearchTraversal.h"
#include "xuiUpdateTraversal.h"

namespace {

constexpr int32_t kPairs = 4;
constexpr int32_t kSideWidth = 500;

// The left edge of a pair's object on the left picture: 50 for pair 0, 350 for pair 3. The middle
// of its opaque square is 20 further right, so pair 0 is clicked at 70, and its twin at 570.
int32_t leftX(int32_t pair) { return 50 + 100 * pair; }

class Journal : public xuiControl, public qelJournalInterface {
public:
    // Counts the call and leaves the journal where it is, so any change of parent that a test sees
    // was made by the game.
    void detachFromParent() override { ++detached; }
    int32_t detached = 0;
};

// The game's owner with a device panel, whose buttons it switches together as the shell does.
class PanelOwner : public GameOwner {
public:
    qelPdaInterface *devicePanel() const override { return m_panel; }
    // Records the first flag for every button of the panel and ignores the other two.
    void setPdaButtonsEnabled(bool enable, bool, bool) override { panel.enabled.fill(enable); }
    RecordingPda panel;

private:
    // devicePanel is const but has to hand out a panel that can be changed. Inside it the panel
    // itself would be const, while what this pointer points to is not.
    qelPdaInterface *m_panel = &panel;
};

// The screen's game with its templates and doors, and a board of four twin pairs.
struct SpotDiffScreen {
    // The order matters: the templates, doors and journal container get their ids and places in
    // the tree first, then the animations are bound, and the board is handed over last, when its
    // pictures are complete.
    SpotDiffScreen() {
        document.addChild(&game);
        // The object's opaque part runs from 10 to 30 both ways, leaving a transparent margin of
        // 10 for clicks that must miss. The drawing test checks this colour and the background's.
        objectTexture = squareTexture(40, 40, {10, 10, 20, 20}, 0xc03020);
        backgroundTexture = squareTexture(400, 300, {0, 0, 400, 300}, 0x406080);
        animationTexture = squareTexture(20, 10, {0, 0, 20, 10}, 0xffffff);
        auto *ui = new xuiContainer;
        ui->setRect(0, 0, 1024, 768, false);
        game.addChild(ui);
        crosshairs = image(ui, u"crosshairs", animationTexture.get(), 0, 0);
        addAnimationTemplates(ui, animationTexture.get());
        // Tests reach the doors by index: 0 and 1 are the left side and its seam, 2 and 3 the
        // right side and its seam.
        for (const char16_t *id :
             {u"std_doorleftside", u"std_doorleftseam", u"std_doorrightside", u"std_doorrightseam"})
            doors.push_back(image(ui, id, animationTexture.get(), 0, 0));
        journalContainer = new xuiContainer;
        journalContainer->setId(u"journalcontainer");
        ui->addChild(journalContainer);
        board = new qelSpotDiffObjects;
        board->setRect(0, 0, 1024, 768, false);
        // The board becomes the game's second child, after the screen's container. The reset test
        // counts on these two being all that is left.
        game.addChild(board);
        const auto twins = addTwinPictures<qelSpotDiffObject>(board, kPairs, kSideWidth, u"object", objectTexture.get(),
                                                              backgroundTexture.get());
        // Index 0 holds the left picture's objects and index 1 the right one's, each by pair, so
        // objects[0][2] and objects[1][2] are twins.
        objects[0] = twins[0];
        objects[1] = twins[1];
        game.setOwner(&owner);
        game.setScoreKeeper(&score);
        game.setSideWidth(kSideWidth);
        game.setRightX(512);
        // The play area reaches from y 100 to 500, so the objects at y 200 are inside it and a
        // click at y 50 is above it.
        game.setPlayArea({0, 100, 1024, 400});
        game.setRandomSource(random);
        game.setClock(&clock);
        // Binding needs the templates in the game's tree, so it comes after they have been added.
        EXPECT_TRUE(game.bindAnimations());
        game.setLevelBoard(board);
    }
    // Runs before the members are destroyed, so nodes waiting to be deleted go while the textures
    // and the document still exist.
    ~SpotDiffScreen() { xuiDeleteDeferred(); }

    static xuiImage *image(xuiContainer *parent, const char16_t *id, xuiTexture *texture, int32_t x, int32_t y) {
        auto *picture = new xuiImage;
        picture->setId(id);
        picture->setTexture(texture);
        // A frame as large as the texture makes the picture a single frame.
        picture->setFrameSize(texture->width(), texture->height());
        picture->setRect(x, y, texture->width(), texture->height(), false);
        parent->addChild(picture);
        return picture;
    }

    // A game whose differences are the first count pairs in order, each on the listed picture.
    void startInOrder(const std::vector<bool> &right) {
        // The game was given this same random source, so the new draws are assigned to it in
        // place. They must be there before the start, which uses them to pick the pairs and their
        // pictures.
        random = ScriptedRandom(drawsInOrder(kPairs, right));
        game.start(int32_t(right.size()), 0);
        // Without this the game would stay idle, as it does behind the how-to-play dialog, and
        // take no click.
        game.beginPlay();
    }
    void frames(int32_t count) {
        for (int32_t i = 0; i < count; ++i) {
            xuiUpdateTraversal(0.033f).apply(&game);
            // Nodes that ask to be deleted during an update are freed after the traversal, not
            // while it is still walking over them.
            xuiDeleteDeferred();
        }
    }
    // Plays frames until the game reports its end or the time runs out; answers the frames.
    int32_t framesToCompletion() {
        // Counts from 1, so an end on the very first frame answers 1. After 300 frames, about 10
        // s, it gives up with -1.
        for (int32_t frame = 1; frame <= 300; ++frame) {
            frames(1);
            if (owner.completed > 0) return frame;
        }
        return -1;
    }
    // Looks at the node's own render flag and not at its parents', so it tells whether the game
    // has hidden this one node.
    static bool shown(const xuiNode *node) { return node->hasFlags(xuiNode::kNodeFlagRender); }

    // Declared before the document and so destroyed after it, since the nodes in the document
    // point at these textures.
    std::unique_ptr<xuiTexture> objectTexture, backgroundTexture, animationTexture;
    xuiContainer clock;
    xuiDocument document;  // owns the game
    // The reference names a game made with new. The constructor adds it to the document, which
    // frees it, so nothing else may delete it.
    qelSpotDiffGame &game = *new qelSpotDiffGame;
    qelSpotDiffObjects *board;
    std::vector<qelSpotDiffObject *> objects[2];
    std::vector<xuiImage *> doors;
    xuiImage *crosshairs;
    xuiContainer *journalContainer;
    PanelOwner owner;
    RecordingScore score;
    ScriptedRandom random{{0}};
};

using SpotDiffGameTest = RealPlatformTest;

TEST_F(SpotDiffGameTest, EachDifferenceIsLeftOnOnePictureOnly) {
    SpotDiffScreen screen;
    screen.startInOrder({true, false});
    ASSERT_EQ(screen.game.chosen().size(), 2u);
    EXPECT_EQ(screen.game.chosen()[0], screen.objects[1][0]);
    EXPECT_EQ(screen.game.chosen()[1], screen.objects[0][1]);
    // True means shown. Pair 0 stands on the right, so its left twin is hidden, and pair 1 is the
    // other way round. Pairs 2 and 3 are no differences and stay on both pictures.
    const bool expected[2][kPairs] = {{false, true, true, true}, {true, false, true, true}};
    for (int32_t side : {0, 1})
        for (int32_t pair = 0; pair < kPairs; ++pair)
            EXPECT_EQ(SpotDiffScreen::shown(screen.objects[side][pair]), expected[side][pair]) << side << pair;
    EXPECT_EQ(screen.game.remainingCount(), 2);
    EXPECT_EQ(screen.game.state(), qelSpotDiffGame::kPlay);
    for (xuiImage *door : screen.doors) EXPECT_TRUE(SpotDiffScreen::shown(door));
    EXPECT_EQ(screen.doors[0]->rect().x, 503);
    EXPECT_EQ(screen.doors[2]->rect().x, 505);
}

TEST_F(SpotDiffGameTest, AskingForMoreDifferencesThanPairsTakesEveryPair) {
    SpotDiffScreen screen;
    // Nine are asked for and the board has four pairs, so the number to find is 4. Play is not
    // begun, which leaves the game idle.
    screen.game.start(9, 2);
    EXPECT_EQ(screen.game.toFind(), kPairs);
    EXPECT_EQ(screen.game.state(), qelSpotDiffGame::kIdle) << "idle until the how-to-play dialog's OK";
}

TEST_F(SpotDiffGameTest, AClickFindsADifferenceOnEitherPictureAndAnythingElseIsAMiss) {
    struct Row {
        const char *name;
        bool copyRight;   // the difference stands on the right picture
        bool clickRight;  // the click is made on the right picture
        int32_t pair;     // the pair clicked; pair 0 is the difference
        int32_t dy;       // from the square's middle
        bool found;
    };
    const Row rows[] = {
        {"left difference on the left", false, false, 0, 0, true},
        {"left difference on the right", false, true, 0, 0, true},
        {"right difference on the left", true, false, 0, 0, true},
        {"right difference on the right", true, true, 0, 0, true},
        {"transparent corner of the difference", false, false, 0, -15, false},
        {"an object on both pictures", false, false, 1, 0, false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        SpotDiffScreen screen;
        screen.startInOrder({row.copyRight});
        // Pair 0 is clicked at 50 + 20 = 70 on the left and 570 on the right. The middle is at y
        // 220, and a dy of -15 gives 205, inside the object's rectangle but above its opaque
        // square, which starts at 210.
        const int32_t x = leftX(row.pair) + 20 + (row.clickRight ? kSideWidth : 0), y = 220 + row.dy;
        EXPECT_EQ(screen.game.handleEvent(click(x, y)), row.found);
        EXPECT_EQ(screen.game.chosen()[0]->found(), row.found);
        // A find is scored with the position of the object that stands there, even when its gap on
        // the other picture was clicked. A miss is scored with the click itself. Only the start of
        // the event is compared, as more may follow.
        const std::string event = row.found ? "addStdObjectFound " + std::to_string(screen.game.chosen()[0]->rect().x)
                                            : "registerMissClick " + std::to_string(x) + " " + std::to_string(y);
        // Each row has its own screen, so its one click must leave exactly one event.
        ASSERT_EQ(screen.score.events.size(), 1u);
        EXPECT_EQ(screen.score.events[0].substr(0, event.size()), event);
        // A find plays an animation on both pictures, a miss a single one where the click was.
        EXPECT_EQ(screen.game.animations().liveCount(), row.found ? 2u : 1u) << "a success on each picture";
    }
}

TEST_F(SpotDiffGameTest, ClicksThatCountForNothing) {
    SpotDiffScreen screen;
    screen.startInOrder({false});
    EXPECT_FALSE(screen.game.handleEvent(click(70, 50))) << "above the play area";
    EXPECT_FALSE(screen.game.handleEvent(click(70, 220, 3))) << "another button";
    // Clicks above the play area or with another button are no misses either, so they cost the
    // player nothing.
    EXPECT_TRUE(screen.score.events.empty());
    ASSERT_TRUE(screen.game.handleEvent(click(70, 220)));
    EXPECT_FALSE(screen.game.handleEvent(click(70, 220))) << "the object is pulsing away";
    // A found object takes no second click, even while it still pulses. The click is then judged
    // like one on an empty spot and scored as a miss.
    EXPECT_EQ(screen.score.events.back(), "registerMissClick 70 220");
    screen.game.reset();
    // The new game is started without beginPlay, so a click on the same spot does nothing.
    screen.game.start(1, 0);
    EXPECT_FALSE(screen.game.handleEvent(click(70, 220))) << "idle until the dialog's OK";
}

TEST_F(SpotDiffGameTest, AFoundObjectPulsesTwiceFadesAndGoesBackHidden) {
    SpotDiffScreen screen;
    screen.startInOrder({false});
    qelSpotDiffObject *object = screen.objects[0][0];
    ASSERT_TRUE(screen.game.handleEvent(click(70, 220)));
    EXPECT_EQ(object->parent(), &screen.game) << "lifted above both pictures";
    std::vector<int32_t> states;
    float peak = 1.0f;
    int32_t peaks = 0;
    float fading = 0.0f;
    // The object is updated directly, not through the game, so the test can watch each step. The
    // loop ends when the object leaves the game for its own picture, or after 100 frames.
    for (int32_t frame = 0; frame < 100 && object->parent() == &screen.game; ++frame) {
        if (states.empty() || states.back() != object->state()) states.push_back(object->state());
        const float before = object->scale();
        object->update(0.033f);
        // Counts the frames on which the scale arrives at its peak, not those on which it stays
        // there, so two pulses give 2.
        if (object->scale() == qelSpotDiffObject::kPulseScale && before != object->scale()) ++peaks;
        peak = std::max(peak, object->scale());
        if (object->state() == qelSpotDiffObject::kFading) fading += 0.033f;
    }
    // A state is noted when it changes: 1 and 2 twice for the two pulses, then 4 for the fade.
    EXPECT_EQ(states, (std::vector<int32_t>{1, 2, 1, 2, 4}));
    EXPECT_EQ(peaks, 2);
    EXPECT_FLOAT_EQ(peak, qelSpotDiffObject::kPulseScale);
    // A fade of 0.25 s can end only on a frame, so the measured time may be off by one step of
    // 0.033 s. The tolerance is just above that.
    EXPECT_NEAR(fading, 0.25f, 0.034f);
    EXPECT_EQ(object->parent(), screen.objects[0][0]->parent());
    EXPECT_EQ(screen.board->childAt(0), object->parent());
    // The place among the siblings is the drawing order, so the object must return to index 1,
    // behind the background at 0, and not to the end.
    EXPECT_EQ(xuiCast<xuiContainer>(object->parent())->indexOf(object), 1) << "at its place after the background";
    EXPECT_EQ(object->rect(), xuiRect(50, 200, 40, 40));
    EXPECT_FALSE(SpotDiffScreen::shown(object));
    EXPECT_TRUE(object->found());
    EXPECT_EQ(screen.owner.placed, 1);
}

TEST_F(SpotDiffGameTest, TheGameEndsOnceEveryFindAndAnimationHasEnded) {
    SpotDiffScreen screen;
    screen.startInOrder({true});
    ASSERT_TRUE(screen.game.handleEvent(click(570, 220)));
    screen.frames(1);
    // The count goes down when the found object has finished its animation, not when it is
    // clicked.
    EXPECT_EQ(screen.game.remainingCount(), 1) << "still pulsing";
    const int32_t frames = screen.framesToCompletion();
    EXPECT_GT(frames, 10);
    EXPECT_EQ(screen.game.remainingCount(), 0);
    EXPECT_EQ(screen.game.animations().liveCount(), 0u);
    EXPECT_EQ(screen.owner.completed, 1);
    EXPECT_EQ(screen.game.state(), qelSpotDiffGame::kIdle);
    EXPECT_EQ(screen.crosshairs->alpha(), 0.0f);
    // More frames after the end must not report the completion again.
    screen.frames(10);
    EXPECT_EQ(screen.owner.completed, 1) << "reported once";
}

// The panel goes off as soon as the last difference is done with, not when the success
// animations on both pictures have ended: no hint or skip is taken on a solved game.
TEST_F(SpotDiffGameTest, ThePanelGoesOffOnceTheLastDifferenceIsFound) {
    // Success animations of twenty frames, 1.8 s: longer than the found object's pulses and fade.
    const std::unique_ptr<xuiTexture> strip = squareTexture(200, 10, {0, 0, 200, 10}, 0xffffff);
    // The strip is declared before the screen and so outlives it, since the template inside the
    // screen points at the strip.
    SpotDiffScreen screen;
    xuiNodeSearchTraversal::findById<qelEyeSpyAnimation>(&screen.game, u"eyespyanimsucess")->setTexture(strip.get());
    screen.startInOrder({false, true});
    ASSERT_TRUE(screen.game.handleEvent(click(70, 220)));
    // Plays until the first object is done with and the count falls from 2 to 1. One difference is
    // still open, so the panel has to stay on.
    for (int32_t frame = 0; frame < 100 && screen.game.remainingCount() == 2; ++frame) screen.frames(1);
    EXPECT_TRUE(screen.owner.panel.anyEnabled()) << "one difference left";
    ASSERT_TRUE(screen.game.handleEvent(click(170, 220)));
    // While the last object still pulses the count is 1 and the buttons stay on. They go off only
    // after it has fallen to 0.
    for (int32_t frame = 0; frame < 100 && screen.game.remainingCount() == 1; ++frame) {
        EXPECT_TRUE(screen.owner.panel.anyEnabled());
        screen.frames(1);
    }
    screen.frames(1);  // the game's own update comes before its objects' in a frame
    // Without a live animation here the next check would prove nothing, since the panel could have
    // gone off because the whole game had ended.
    ASSERT_GT(screen.game.animations().liveCount(), 0u) << "the success animations still play";
    EXPECT_FALSE(screen.owner.panel.anyEnabled()) << "every button off";
    EXPECT_EQ(screen.owner.completed, 0);
}

TEST_F(SpotDiffGameTest, AHintPointsAtAnOpenDifferenceAndIsChargedOnlyThen) {
    SpotDiffScreen screen;
    screen.startInOrder({false, true});
    // The draw of 1 picks the second of the two open differences. It replaces the draws of the
    // start, which are used up by now.
    screen.random = ScriptedRandom({1});
    screen.game.showHint();
    EXPECT_EQ(screen.score.events, std::vector<std::string>{"subtractHintPenalty"});
    auto *hint = xuiNodeSearchTraversal::findById<qelEyeSpyAnimation>(&screen.game, u"eyespyanimhint");
    EXPECT_TRUE(SpotDiffScreen::shown(hint));
    // The second difference has its left edge at 150 + 500 = 650. Half its width of 40 leads to
    // the middle, and 5 back is half of the hint's own width, so the hint starts at 665.
    EXPECT_EQ(hint->rect().x, 650 + 20 - 5) << "centred on the second difference, on the right picture";
    ASSERT_TRUE(screen.game.handleEvent(click(70, 220)));
    ASSERT_TRUE(screen.game.handleEvent(click(170, 220)));
    screen.game.showHint();
    // The first hint and the two finds make three events. A hint with nothing open adds no fourth.
    EXPECT_EQ(screen.score.events.size(), 3u) << "no charge with nothing left to find";
}

TEST_F(SpotDiffGameTest, TheSavedDifferencesResumeWhereTheyWere) {
    std::vector<std::u16string> saved;
    {
        // The first screen lives in its own block and is gone before the second is built, so the
        // saved strings alone carry the state over.
        SpotDiffScreen screen;
        screen.game.setSceneName(u"harbor");
        screen.startInOrder({true, false, true});
        // Finds pair 1, which stands on the left, so the saved set holds one found difference
        // between two open ones.
        ASSERT_TRUE(screen.game.handleEvent(click(170, 220)));
        qelPlayerProfile profile;
        profile.storeSpotDiffState(screen.game.sceneName(), screen.game.chosenObjects(), false);
        saved = profile.spotDiffState(u"harbor", false);
    }
    // Each entry is the object's id, the picture it stands on, and 1 if it has been found or 0 if
    // not.
    EXPECT_EQ(saved, (std::vector<std::u16string>{u"object0:right,0", u"object1:left,1", u"object2:right,0"}));
    SpotDiffScreen screen;
    // An id the board does not have and an entry without the expected form are both skipped, so
    // the three good entries still resume.
    saved.push_back(u"nosuchobject:left,0");
    saved.push_back(u"broken");
    screen.game.startWithSet(saved, 1);
    ASSERT_EQ(screen.game.chosen().size(), 3u);
    EXPECT_EQ(screen.game.chosen()[0], screen.objects[1][0]);
    EXPECT_EQ(screen.game.chosen()[1], screen.objects[0][1]);
    EXPECT_EQ(screen.game.sideMode(), 1);
    // Three differences are restored and one of them was already found, which leaves 2.
    EXPECT_EQ(screen.game.remainingCount(), 2);
    EXPECT_FALSE(SpotDiffScreen::shown(screen.objects[0][1])) << "found: hidden, and never animated";
    // A difference already found is missing from both pictures, so its twin is hidden too. The
    // open pair 2 still shows its right copy and hides the left one.
    EXPECT_FALSE(SpotDiffScreen::shown(screen.objects[1][1]));
    EXPECT_TRUE(SpotDiffScreen::shown(screen.objects[1][2]));
    EXPECT_FALSE(SpotDiffScreen::shown(screen.objects[0][2]));
    EXPECT_TRUE(SpotDiffScreen::shown(screen.objects[0][3])) << "not a difference";
}

TEST_F(SpotDiffGameTest, AResumeWithEverythingFoundEndsOnTheFirstPlayFrame) {
    SpotDiffScreen screen;
    screen.game.startWithSet({u"object0:left,1", u"object3:right,1"}, 0);
    screen.game.beginPlay();
    // Nothing is left to pulse or fade, so the end comes with the first frame and no object is
    // reported as placed.
    EXPECT_EQ(screen.framesToCompletion(), 1);
    EXPECT_EQ(screen.owner.placed, 0);
}

TEST_F(SpotDiffGameTest, TheDoorsSlideThePicturesApartOverTheJournal) {
    SpotDiffScreen screen;
    screen.startInOrder({false});
    // The journal starts under a parent of its own, so the test can see the game take it over into
    // its container.
    auto *parent = new xuiContainer;
    auto *journal = new Journal;
    parent->addChild(journal);
    screen.game.openDoors(journal, 7, 2.0f);
    EXPECT_EQ(journal->detached, 1);
    EXPECT_EQ(journal->parent(), screen.journalContainer);
    EXPECT_EQ(screen.owner.journalEntries, std::vector<int32_t>{7});
    // The clock stops because it loses its update flag, while its render flag stays, so the time
    // is still on the screen.
    EXPECT_FALSE(screen.clock.hasFlags(xuiNode::kNodeFlagUpdate));
    EXPECT_TRUE(screen.clock.hasFlags(xuiNode::kNodeFlagRender)) << "stopped but drawn";
    // Half of the 2 s slide. The doors have covered half of 512, so the left ones are 256 further
    // left and the right ones 256 further right.
    screen.game.update(1.0f);
    EXPECT_EQ(screen.doors[0]->rect().x, 503 - 256);
    EXPECT_EQ(screen.doors[3]->rect().x, 505 + 256);
    // The objects move with their picture: 150 + 500 + 256 = 906 for the second one on the right.
    EXPECT_EQ(screen.objects[1][1]->rect().x, leftX(1) + kSideWidth + 256);
    screen.game.update(1.0f);
    EXPECT_EQ(screen.game.state(), qelSpotDiffGame::kDoorsOpen);
    // At the end of the slide the left picture has moved the full 512, so its second object is at
    // 150 - 512 = -362 and is hidden as well.
    EXPECT_EQ(screen.objects[0][1]->rect().x, leftX(1) - 512);
    EXPECT_FALSE(SpotDiffScreen::shown(screen.objects[0][1]));
    // The journal has moved to the screen's container by now, so this frees the empty parent and
    // not the journal.
    delete parent;
}

TEST_F(SpotDiffGameTest, AResetDuringTheFoundAnimationPutsTheObjectBack) {
    SpotDiffScreen screen;
    screen.startInOrder({false});
    ASSERT_TRUE(screen.game.handleEvent(click(70, 220)));
    // Three frames are about 0.1 s, so the reset falls in the middle of the pulses, while the
    // object is still a child of the game.
    screen.frames(3);
    screen.game.reset();
    // The reset leaves nodes to be deleted later. They are freed here so that the count of
    // children is final.
    xuiDeleteDeferred();
    EXPECT_EQ(screen.game.childCount(), 2) << "only the screen's container and the board";
    EXPECT_EQ(screen.objects[0][0]->parent(), screen.board->childAt(0));
    EXPECT_FALSE(SpotDiffScreen::shown(screen.objects[0][0]));
    EXPECT_TRUE(screen.game.chosen().empty());
    // The object is back in its picture, but its animation never ran to the end, so it is not
    // reported as placed.
    EXPECT_EQ(screen.owner.placed, 0);
}

TEST_F(SpotDiffGameTest, TheDifferenceIsDrawnOnOnePictureOnly) {
    SpotDiffScreen screen;
    screen.startInOrder({true});
    const std::unique_ptr<xuiTexture> drawn = drawScreen(screen.document);
    xuiTexture &target = *drawn;
    // The points are the middles of the opaque squares: 70 and 570 for pair 0, 170 and 670 for
    // pair 1, all at y 220.
    EXPECT_EQ(targetPixel(target, 570, 220), 0xc03020u) << "the difference on the right";
    EXPECT_EQ(targetPixel(target, 70, 220), 0x406080u) << "its gap on the left shows the background";
    EXPECT_EQ(targetPixel(target, 170, 220), 0xc03020u) << "an object on both";
    EXPECT_EQ(targetPixel(target, 670, 220), 0xc03020u);
}

TEST_F(SpotDiffGameTest, LevelsThatCannotBePlayedAreRefused) {
    struct Row {
        const char *name;
        // Each row damages an intact screen in one way. The lambdas capture nothing, which is what
        // lets them be plain function pointers.
        void (*spoil)(SpotDiffScreen &);
        const char *message;
    };
    const Row rows[] = {
        {"no right picture", [](SpotDiffScreen &s) { delete s.board->removeChildAt(1); }, "lacks its picture"},
        {"a twin missing",
         [](SpotDiffScreen &s) { delete xuiCast<xuiContainer>(s.board->childAt(1))->removeChildAt(4); },
         "piece 'object3' has no twin"},
        {"twins of other ids", [](SpotDiffScreen &s) { s.objects[1][2]->setId(u"other"); }, "object2' has no twin"},
        {"a right twin on the left side", [](SpotDiffScreen &s) { s.objects[1][1]->setSide(0); }, "not on the side"},
        {"an object without a picture", [](SpotDiffScreen &s) { s.objects[0][0]->setTexture(nullptr); },
         "has no picture"},
        {"no object at all",
         [](SpotDiffScreen &s) {
             // The background is child 0, so the next object is at index 1 each time. In every
             // pass that is the loop's own object, whose parent is read before it is deleted.
             for (auto *object : s.objects[0]) delete xuiCast<xuiContainer>(object->parent())->removeChildAt(1);
         },
         "holds no piece"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        SpotDiffScreen screen;
        row.spoil(screen);
        testing::internal::CaptureStderr();
        // The constructor already had this board accepted. Handing it over again after the damage
        // must refuse it and also drop the level the game had.
        screen.game.setLevelBoard(screen.board);
        const std::string message = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(screen.game.hasLevel());
        EXPECT_NE(message.find("spot the difference level refused"), std::string::npos) << message;
        // Each row gives a fragment of the expected reason, so a board refused for some other
        // fault fails the test.
        EXPECT_NE(message.find(row.message), std::string::npos) << message;
        // With no level a start chooses nothing, and the list of differences stays empty.
        screen.game.start(3, 0);
        EXPECT_TRUE(screen.game.chosen().empty());
    }
}

}  // namespace
