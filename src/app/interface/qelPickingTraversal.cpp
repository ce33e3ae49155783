/*
 * Decides which node lies under a point by sending each visitable node to the test for its kind,
 * and leaves the rest to the base traversal. The image, checkbox and slider tests go through
 * opaqueAt, which takes the control's rectangle and hands over to opaqueIn for the pixel look-up.
 * Jigsaw pieces, pads and final-puzzle objects are asked through their interfaces, so a node
 * without the matching interface is not hit.
 */
#include "qelPickingTraversal.h"

#include <algorithm>

#include "qelFinalPuzzleObjectInterface.h"
#include "qelJigSawPieceInterface.h"
#include "qelKind.h"
#include "qelSimonSaysPadInterface.h"
#include "xuiButton.h"
#include "xuiCheckbox.h"
#include "xuiImage.h"
#include "xuiSlider.h"
#include "xuiTexture.h"

xuiNode *qelPickingTraversal::visit(xuiNode *node, int32_t x, int32_t y, int32_t depth) {
    if (visitable(node, depth)) {
        // The game kinds come before the general classes because a node can be both: a jigsaw
        // piece is also an image and would otherwise be picked by its pixels even when it can't be
        // taken up. Each test's answer is final, so a miss returns null without trying the base
        // visit.
        if (node->isKindOf(kKindJigSawGamePiece)) return testJigsawPiece(node, x, y);
        if (node->isKindOf(kKindSimonSaysGameObject)) return testSimonSaysObject(node, x, y);
        if (node->isKindOf(kKindFinalPuzzleObject)) return testFinalPuzzleObject(node, x, y);
        if (auto *image = xuiCast<xuiImage>(node)) return testImage(image, x, y);
        if (auto *button = xuiCast<xuiButton>(node)) return testButton(button, x, y);
        if (auto *checkbox = xuiCast<xuiCheckbox>(node)) return testCheckbox(checkbox, x, y);
        if (auto *slider = xuiCast<xuiSlider>(node)) return testSlider(slider, x, y);
        if (node->isKindOf(kKindEyeSpyPlaylist) || node->isKindOf(kKindFloatingPoints)) return nullptr;
    }
    return xuiPickingTraversal::visit(node, x, y, depth);
}

bool qelPickingTraversal::opaqueAt(xuiControl *control, const xuiTexture *texture, int32_t x, int32_t y) {
    // A control without a texture is not hit here, whereas opaqueIn takes a null texture to mean
    // that the whole area counts.
    return texture && opaqueIn(control->getRect(false), texture, x, y);
}

bool qelPickingTraversal::opaqueIn(const xuiRect &area, const xuiTexture *texture, int32_t x, int32_t y) {
    const int64_t dx = int64_t(x) - area.x, dy = int64_t(y) - area.y;
    // The right and bottom edges are outside, which keeps the pixel look-up within the area: for
    // an area at x 10 of width 5, x 14 reads column 4 and x 15 misses.
    if (dx < 0 || dx >= area.w || dy < 0 || dy >= area.h) return false;
    return !texture || texture->getPixel(static_cast<int32_t>(dx), static_cast<int32_t>(dy)) != 0;
}

xuiNode *qelPickingTraversal::testButton(xuiButton *button, int32_t x, int32_t y) {
    return button->containsPoint(x, y) ? button : nullptr;
}

xuiNode *qelPickingTraversal::testCheckbox(xuiCheckbox *checkbox, int32_t x, int32_t y) {
    const xuiCheckbox::State state = checkbox->state();
    // The state is checked before it selects a texture in textureAt.
    if (int32_t(state) < 0 || int32_t(state) >= xuiCheckbox::kStateCount) return nullptr;
    return opaqueAt(checkbox, checkbox->textureAt(state), x, y) ? checkbox : nullptr;
}

xuiNode *qelPickingTraversal::testImage(xuiImage *image, int32_t x, int32_t y) {
    return opaqueAt(image, image->texture(), x, y) ? image : nullptr;
}

xuiNode *qelPickingTraversal::testSlider(xuiSlider *slider, int32_t x, int32_t y) {
    // Either texture is enough, and both are read relative to the slider's own rectangle.
    const bool hit = opaqueAt(slider, slider->backTexture(), x, y) ||
                     opaqueAt(slider, slider->knobTexture(slider->knobState()), x, y);
    return hit ? slider : nullptr;
}

xuiNode *qelPickingTraversal::testFinalPuzzleObject(xuiNode *object, int32_t x, int32_t y) {
    const auto *tested = dynamic_cast<const qelFinalPuzzleObjectInterface *>(object);
    return tested && opaqueIn(tested->pickArea(), tested->pickTexture(), x, y) ? object : nullptr;
}

xuiNode *qelPickingTraversal::testJigsawPiece(xuiNode *piece, int32_t x, int32_t y) {
    const auto *tested = dynamic_cast<const qelJigSawPieceInterface *>(piece);
    const xuiImage *image = xuiCast<xuiImage>(piece);
    if (!tested || !image || !tested->isGrabbable()) return nullptr;
    const auto &unpicked = qelJigSawPieceInterface::kUnpickedStates;
    // A piece in one of the unpicked states is passed over even when it is grabbable; the others
    // are hit on their whole shape, as containsPoint sees it.
    if (std::find(std::begin(unpicked), std::end(unpicked), tested->state()) != std::end(unpicked)) return nullptr;
    return image->containsPoint(x, y) ? piece : nullptr;
}

xuiNode *qelPickingTraversal::testSimonSaysObject(xuiNode *pad, int32_t x, int32_t y) {
    const auto *tested = dynamic_cast<const qelSimonSaysPadInterface *>(pad);
    return tested && tested->hitTest(x, y) ? pad : nullptr;
}
