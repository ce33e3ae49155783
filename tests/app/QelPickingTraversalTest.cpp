// The cursor's pick: images, checkboxes and sliders by their opaque pixels, buttons by their
// rectangle, the eye-spy playlist and hidden nodes never; jigsaw pieces only while they can be
// taken up, simon-says pads by their look, final-puzzle objects on their hit rectangle; and the
// shape the application chooses over each of the game's nodes.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>

#include "RecordingPlatform.h"
#include "TestImage.h"
#include "qelBlockPuzzleGameBlock.h"
#include "qelFinalJigSawGamePiece.h"
#include "qelFinalPuzzle.h"
#include "qelFinalPuzzleObject.h"
#include "qelFinalSilhouettePuzzleObject.h"
#include "qelJigSawGame.h"
#include "qelJigSawGamePiece.h"
#include "qelKind.h"
#include "qelPickingTraversal.h"
#include "qelShell.h"
#include "qelSimonSaysGameObject.h"
#include "xuiButton.h"
#include "xuiCheckbox.h"
#include "xuiContainer.h"
#include "xuiCursor.h"
#include "xuiImage.h"
#include "xuiSlider.h"
#include "xuiTexture.h"

namespace {

// A container that answers the playlist's kind, as the scene's playlist does.
class PlaylistLike : public xuiContainer {
public:
    // The override adds one kind and leaves the rest to xuiContainer, so the node still answers as
    // a container. The traversal has to ask for the kind, since nothing else sets this node apart
    // from a container it should search.
    bool isKindOf(int32_t kind) const override { return kind == kKindEyeSpyPlaylist || xuiContainer::isKindOf(kind); }
};

// From the bottom up: a button, a checkbox, a slider, an image with a clear pixel at (5, 5), a
// playlist over all of them with an opaque image inside, each 20 x 20 at the origin unless moved.
class PickingTraversalTest : public ::testing::Test {
protected:
    // The order of the add calls is the stacking order, with a later child above an earlier one.
    // The image and the button share x 0, so the image answers first and the button only where the
    // image is clear.
    PickingTraversalTest() : opaque(20, 20, 0xff808080u), holed(20, 20, 0xff808080u), clear(20, 20, 0) {
        // The hole is made before the texture is built from the image, so the texture has it
        // whether it copies the pixels or reads them later.
        holed.setPixel(5, 5, 0);
        opaqueTexture = std::make_unique<xuiTexture>(opaque.get());
        holedTexture = std::make_unique<xuiTexture>(holed.get());
        clearTexture = std::make_unique<xuiTexture>(clear.get());
        root = new xuiContainer();
        holder.addChild(root);
        add(button = new xuiButton(), 0);
        button->setTexture(clearTexture.get(), 0);  // a face clear everywhere still picks the button
        add(checkbox = new xuiCheckbox(), 40);
        checkbox->setTexture(holedTexture.get(), xuiCheckbox::kOff);
        add(slider = new xuiSlider(), 80);
        // The back is clear everywhere, so only the knob's pixels can pick the slider. A pick at x
        // 82 therefore proves that the knob is tested as well as the back.
        slider->setBackTexture(clearTexture.get());
        slider->setKnobTexture(holedTexture.get(), xuiSlider::kKnobNormal);
        add(image = new xuiImage(), 0);
        image->setTexture(holedTexture.get());
        add(playlist = new PlaylistLike(), 0);
        auto *inside = new xuiImage();
        inside->setTexture(opaqueTexture.get());
        // The image is 200 wide although its playlist is only 20, so it lies over the controls at
        // 40 and 80 too. Were the playlist searched, this opaque image could answer in place of
        // any of them.
        inside->setRect(0, 0, 200, 20, false);
        playlist->addChild(inside);
    }
    void add(xuiControl *control, int32_t x) {
        control->setRect(x, 0, 20, 20, false);
        // All flags are set here, so a control drops out of the pick only when a test clears a
        // flag itself.
        control->setFlags(xuiNode::kNodeFlagsAll);
        root->addChild(control);
    }
    // The default depth of -1 sets no limit. Each call makes its own traversal, so one pick leaves
    // nothing behind for the next.
    xuiNode *pick(int32_t x, int32_t y, int32_t depth = -1) { return qelPickingTraversal().pick(root, x, y, depth); }

    RecordingPlatform platform;
    TestImage opaque, holed, clear;
    std::unique_ptr<xuiTexture> opaqueTexture, holedTexture, clearTexture;
    // Members are destroyed in reverse order, so the holder goes before the textures and images
    // declared above it, while the nodes under it may still point to them.
    xuiContainer holder;
    xuiContainer *root = nullptr;
    xuiButton *button = nullptr;
    xuiCheckbox *checkbox = nullptr;
    xuiSlider *slider = nullptr;
    xuiImage *image = nullptr;
    PlaylistLike *playlist = nullptr;
};

TEST_F(PickingTraversalTest, EachKindByItsOwnTest) {
    const struct {
        const char *name;
        int32_t x, y;
        xuiNode *expected;
    } rows[] = {
        {"opaque image pixel", 2, 2, image},
        {"image hole shows the button below", 5, 5, button},
        {"checkbox opaque in its state", 42, 2, checkbox},
        {"checkbox hole", 45, 5, nullptr},
        {"slider knob opaque, back clear", 82, 2, slider},
        {"slider clear on both", 85, 5, nullptr},
        {"beside everything", 150, 50, nullptr},
    };
    // Each control has its clear pixel at its own (5, 5), so x 45 is the checkbox's hole and x 85
    // the slider's. Nothing lies below those two and the pick is null, while the image's hole at x
    // 5 lets the button answer. The root is not an answer itself.
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(pick(row.x, row.y), row.expected);
    }
}

TEST_F(PickingTraversalTest, HiddenNodesStatesAndDepth) {
    image->setFlag(xuiNode::kNodeFlagRender, false);
    EXPECT_EQ(pick(2, 2), button);
    // The same point picked the checkbox in its off state above. The test must therefore look at
    // the picture of the current state, and a state without a picture has no pixel to hit.
    checkbox->setState(xuiCheckbox::kOn);  // no texture for that state
    EXPECT_EQ(pick(42, 2), nullptr);
    // The root's children stand at depth 0: a limit of 0 reaches none of them.
    EXPECT_EQ(pick(2, 2, 0), nullptr);
    // A limit counts the levels searched: 1 takes in depth 0 and with it the button, which still
    // answers because the image above it stays hidden.
    EXPECT_EQ(pick(2, 2, 1), button);
}

// The game's pieces, each 20 x 20 with a clear pixel at (5, 5), over an opaque image 200 x 100:
// a jigsaw piece at x 0 that a game has built, a final jigsaw piece at 40, a simon-says pad at
// 80, a final-puzzle object at 120 in its puzzle and a block at 160.
class GamePiecesPickTest : public PickingTraversalTest {
protected:
    GamePiecesPickTest() : wide(200, 100, 0xff808080u), wideTexture(wide.get()) {
        // The base constructor has already built its tree, which is replaced here. The root is
        // taken out of the holder before it is deleted, so the holder keeps no pointer to it. The
        // base's button, checkbox, slider, image and playlist pointers belong to the old tree and
        // must not be used in tests of this fixture.
        holder.removeChild(root);
        delete root;
        holder.addChild(root = new xuiContainer());
        add(under = new xuiImage(), 0);
        // The add call made it 20 x 20; now it lies under all the pieces, so a piece that is not
        // picked gives this image as the answer instead of null.
        under->setRect(0, 0, 200, 100, false);
        under->setTexture(&wideTexture);
        for (qelJigSawGamePiece *p : {piece = new qelJigSawGamePiece(), finalPiece = new qelFinalJigSawGamePiece()}) {
            add(p, p == piece ? 0 : 40);
            p->setTexture(holedTexture.get());
            // Having a game is what counts as built: the pick test takes it away again to show
            // that an idle piece without one is passed over.
            p->setGame(&jigsaw);
        }
        add(pad = new qelSimonSaysGameObject(), 80);
        // All three looks are the same holed picture, so the pixel test gives the same result
        // whichever look the pad's state selects.
        pad->setLooks(holedTexture.get(), holedTexture.get(), holedTexture.get());
        pad->setPadState(qelSimonSaysGameObject::kActive);
        puzzle = new qelFinalPuzzle();
        puzzle->setFlags(xuiNode::kNodeFlagsAll);
        root->addChild(puzzle);
        // These objects are children of the puzzle, one level deeper than the pieces, and are also
        // told their owner. The cursor test relies on that link when it turns off the puzzle's
        // events.
        const auto inPuzzle = [&](qelFinalPuzzleObject *made, int32_t x) {
            made->setRect(x, 0, 20, 20, false);
            made->setFlags(xuiNode::kNodeFlagsAll);
            made->setTexture(holedTexture.get());
            made->setOwnerPuzzle(puzzle);
            puzzle->addChild(made);
        };
        inPuzzle(object = new qelFinalPuzzleObject(), 120);
        // Picked as an image, but it chooses the cursor as the other final-puzzle objects do.
        inPuzzle(silhouette = new qelFinalSilhouettePuzzleObject(), 100);
        add(block = new qelBlockPuzzleGameBlock(), 160);
        block->setLook(qelBlockPuzzleGameBlock::kNormal);
        block->setDirection(qelBlockPuzzleRules::kHorizontal);
    }

    // The image comes before its texture because members are initialised in the order of
    // declaration, and wideTexture is built from wide.get().
    TestImage wide;
    xuiTexture wideTexture;
    qelJigSawGame jigsaw;
    xuiImage *under = nullptr;
    qelJigSawGamePiece *piece = nullptr;
    qelJigSawGamePiece *finalPiece = nullptr;
    qelSimonSaysGameObject *pad = nullptr;
    qelFinalPuzzle *puzzle = nullptr;
    qelFinalPuzzleObject *object = nullptr;
    qelFinalSilhouettePuzzleObject *silhouette = nullptr;
    qelBlockPuzzleGameBlock *block = nullptr;
};

TEST_F(GamePiecesPickTest, AJigsawPieceIsPickedOnlyWhileItCanBeTakenUp) {
    const struct {
        const char *name;
        qelJigSawGamePiece::State state;
        bool built;
        int32_t x;
        bool picked;
    } rows[] = {
        {"idle, opaque", qelJigSawGamePiece::kIdle, true, 2, true},
        {"idle, on its clear pixel", qelJigSawGamePiece::kIdle, true, 5, false},
        {"flying back", qelJigSawGamePiece::kFlyingBack, true, 2, true},
        {"growing out of the tray", qelJigSawGamePiece::kGrowingHeld, true, 2, true},
        {"held", qelJigSawGamePiece::kHeld, true, 2, false},
        {"turning", qelJigSawGamePiece::kRotating, true, 2, false},
        {"state 3", qelJigSawGamePiece::State{3}, true, 2, false},
        {"placed", qelJigSawGamePiece::kPlaced, true, 2, false},
        {"never built by a game", qelJigSawGamePiece::kIdle, false, 2, false},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        piece->setState(row.state);
        // State and game are both set for every row, so no row depends on the one before it. The
        // last row differs from the first only in having no game.
        piece->setGame(row.built ? &jigsaw : nullptr);
        // The height is always 5, so x 2 tests the opaque pixel (2, 5) and x 5 the clear one at
        // (5, 5). The cast gives both branches one pointer type, which a piece and an image do not
        // share by themselves.
        EXPECT_EQ(pick(row.x, 5), row.picked ? static_cast<xuiNode *>(piece) : under);
    }
    EXPECT_EQ(pick(42, 2), finalPiece) << "the final jigsaw's piece is tested as an image";
    EXPECT_EQ(pick(45, 5), under);
}

TEST_F(GamePiecesPickTest, ASimonSaysPadIsPickedWhereItsLookIsOpaque) {
    EXPECT_EQ(pick(82, 2), pad);
    EXPECT_EQ(pick(85, 5), under);
}

// A final-puzzle object with a hit rectangle of 40 x 40 at (10, 10) in its 80 x 80 rectangle at
// the origin, its texture clear only at (5, 5).
TEST_F(GamePiecesPickTest, AFinalPuzzleObjectIsPickedOnItsHitRectangle) {
    TestImage big(80, 80, 0xff808080u), clearBig(80, 80, 0);
    big.setPixel(5, 5, 0);
    xuiTexture bigTexture(big.get()), clearTexture80(clearBig.get());
    // The object is about to cover the first 80 x 80 pixels, where the jigsaw pieces also stand.
    // With these nodes hidden, a miss at (15, 15) falls through to the picture below and not to a
    // piece.
    for (xuiNode *aside : std::initializer_list<xuiNode *>{piece, finalPiece, pad})
        aside->setFlag(xuiNode::kNodeFlagRender, false);
    object->setRect(0, 0, 80, 80, false);
    // This look is clear everywhere while the texture is opaque at the tested point, so the button
    // row can miss only if the mask decides.
    object->setLook(qelFinalPuzzleObject::kAlphaLook, &clearTexture80);
    const struct {
        const char *name;
        // The pixel is counted from the corner of this rectangle, without scaling. With the corner
        // at (10, 10), the point (16, 16) reads pixel (6, 6), which is opaque, and (15, 15) reads
        // (5, 5), the one clear pixel. Counted from the object's own corner, (15, 15) would be
        // opaque and picked.
        xuiRect hit;
        qelFinalPuzzleObject::State state;
        bool item, textured;
        int32_t x, y;
        bool picked;
    } rows[] = {
        {"inside the hit rectangle, opaque at (5, 5) from its corner",
         {10, 10, 40, 40},
         qelFinalPuzzleObject::kDraggable,
         false,
         true,
         16,
         16,
         true},
        {"the texture clear at (5, 5) from the hit corner",
         {10, 10, 40, 40},
         qelFinalPuzzleObject::kDraggable,
         false,
         true,
         15,
         15,
         false},
        {"outside the hit rectangle", {10, 10, 40, 40}, qelFinalPuzzleObject::kDraggable, false, true, 60, 60, false},
        {"a hit rectangle of no width: its own rectangle",
         {10, 10, 0, 40},
         qelFinalPuzzleObject::kDraggable,
         false,
         true,
         60,
         60,
         true},
        {"an item: its own rectangle", {10, 10, 40, 40}, qelFinalPuzzleObject::kDraggable, true, true, 60, 60, true},
        {"clickable: its own rectangle", {10, 10, 40, 40}, qelFinalPuzzleObject::kClickable, false, true, 60, 60, true},
        {"a button on its clear hit mask", {10, 10, 40, 40}, qelFinalPuzzleObject::kButton, false, true, 16, 16, false},
        {"without a texture the whole area",
         {10, 10, 40, 40},
         qelFinalPuzzleObject::kDraggable,
         false,
         false,
         15,
         15,
         true},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        object->setHitRect(row.hit);
        object->setState(row.state);
        object->setItem(row.item);
        object->setTexture(row.textured ? &bigTexture : nullptr);
        EXPECT_EQ(pick(row.x, row.y), row.picked ? static_cast<xuiNode *>(object) : under);
    }
}

// The application picks under the pointer each frame and lets the game's nodes choose.
class CursorApplication : public qelShell {
public:
    void setCursor(xuiCursor *cursor) { m_cursor = cursor; }
};

TEST_F(GamePiecesPickTest, TheHandShowsOverTheGamesNodesThatTakeThePointer) {
    xuiCursor cursor;
    zebCursor *hand = cursor.handCursor(), *arrow = cursor.arrowCursor();
    // If both shapes were the same cursor, the rows below could not tell them apart.
    ASSERT_NE(hand, arrow);
    CursorApplication app;
    app.setCursor(&cursor);
    // The tree moves to the application's document for this test, because updateCursor picks there
    // and not under the holder.
    holder.removeChild(root);
    app.rootDocument().addChild(root);
    const auto shapeAt = [&](int32_t x) {
        platform.mouseX = x;
        platform.mouseY = 2;
        // Shapes recorded for earlier rows are dropped first, so the answer comes from this one
        // call: the last shape it set, or null if it set none. The fixed height of 2 keeps clear
        // of the holes.
        platform.cursorsSet.clear();
        app.updateCursor();
        return platform.cursorsSet.empty() ? nullptr : platform.cursorsSet.back();
    };
    const struct {
        const char *name;
        int32_t x;
        // Changes stay in force for the rows after them, so the order of the table matters: each
        // node is tried as it was built before a later row alters it.
        std::function<void()> change;
        zebCursor *shape;
    } rows[] = {
        {"an idle jigsaw piece", 2, [] {}, hand},
        {"a jigsaw piece flying back", 2, [&] { piece->setState(qelJigSawGamePiece::kFlyingBack); }, arrow},
        {"the final jigsaw's piece", 42, [] {}, arrow},
        {"an idle pad", 82, [] {}, hand},
        {"a lit pad", 82, [&] { pad->setPadState(qelSimonSaysGameObject::kLit); }, arrow},
        {"a carried silhouette object", 102, [] {}, hand},
        {"a silhouette object laid out in its tray", 102, [&] { silhouette->setFlag(xuiNode::kNodeFlagEvents, false); },
         arrow},
        {"a final-puzzle object", 122, [] {}, hand},
        {"a disabled object", 122, [&] { object->setDisabled(true); }, arrow},
        {"an object whose puzzle takes no events", 122,
         [&] {
             // The previous row disabled the object. It is enabled again so that the arrow
             // expected here can come only from its puzzle.
             object->setDisabled(false);
             puzzle->setFlag(xuiNode::kNodeFlagEvents, false);
         },
         arrow},
        {"a block that moves", 162, [] {}, hand},
        {"a fixed block", 162, [&] { block->setDirection(qelBlockPuzzleRules::kFixed); }, arrow},
        {"the picture under them", 190, [] {}, arrow},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        row.change();
        EXPECT_EQ(shapeAt(row.x), row.shape);
    }
    // The tree goes back to the holder before the application is destroyed, so that the fixture
    // and not the application's document has it at the end.
    app.rootDocument().removeChild(root);
    holder.addChild(root);
    // The cursor is a local of this test, so the application must let go of it before its own
    // destruction.
    app.setCursor(nullptr);
}

TEST(FinalPuzzleObjectTest, ActivatedItIsShownCarriedAndOpaque) {
    RecordingPlatform platform;
    TestImage drag(30, 20, 0xff808080u);
    xuiTexture dragTexture(drag.get());
    qelFinalPuzzleObject object;
    object.setLook(qelFinalPuzzleObject::kDragLook, &dragTexture);
    // Flags and alpha start at values other than the expected ones, so the checks below pass only
    // if activate() sets them. The width of 30 comes from the drag picture, as the object was
    // given no rectangle.
    object.setFlags(0);
    object.setAlpha(0.25f);
    object.activate();
    EXPECT_EQ(object.shownImage(), qelFinalPuzzleObject::kDragLook);
    EXPECT_EQ(object.texture(), &dragTexture);
    EXPECT_EQ(object.rect().w, 30);
    EXPECT_TRUE(object.hasFlags(xuiNode::kNodeFlagsUpdateRenderEvents));
    EXPECT_EQ(object.state(), qelFinalPuzzleObject::kCarried);
    EXPECT_FLOAT_EQ(object.alpha(), 1.0f);
}

}  // namespace
