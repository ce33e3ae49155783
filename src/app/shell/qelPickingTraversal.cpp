/*
 * Finds the node under a point, testing images, checkboxes and sliders by texture pixel and
 * buttons by their own containsPoint. For these kinds visit gives the final answer itself; other
 * nodes, and those visitable turns down, go to the base traversal.
 */
#include "qelPickingTraversal.h"

#include "qelKind.h"
#include "xuiButton.h"
#include "xuiCheckbox.h"
#include "xuiImage.h"
#include "xuiSlider.h"
#include "xuiTexture.h"

xuiNode *qelPickingTraversal::visit(xuiNode *node, int32_t x, int32_t y, int32_t depth) {
    if (visitable(node, depth)) {
        if (auto *image = xuiCast<xuiImage>(node)) return testImage(image, x, y);
        if (auto *button = xuiCast<xuiButton>(node)) return testButton(button, x, y);
        if (auto *checkbox = xuiCast<xuiCheckbox>(node)) return testCheckbox(checkbox, x, y);
        if (auto *slider = xuiCast<xuiSlider>(node)) return testSlider(slider, x, y);
        // These kinds are never hit themselves, and the base traversal is not asked about them.
        if (node->isKindOf(kKindEyeSpyPlaylist) || node->isKindOf(kKindFloatingPoints)) return nullptr;
    }
    return xuiPickingTraversal::visit(node, x, y, depth);
}

bool qelPickingTraversal::opaqueAt(xuiControl *control, const xuiTexture *texture, int32_t x, int32_t y) {
    const xuiRect r = control->getRect(false);
    // The right and bottom edges are outside, so a control at x 10 with width 5 takes x 10 to 14.
    if (!texture || x < r.x || x >= r.right() || y < r.y || y >= r.bottom()) return false;
    return texture->getPixel(static_cast<int32_t>(int64_t(x) - r.x), static_cast<int32_t>(int64_t(y) - r.y)) != 0;
}

xuiNode *qelPickingTraversal::testButton(xuiButton *button, int32_t x, int32_t y) {
    return button->containsPoint(x, y) ? button : nullptr;
}

xuiNode *qelPickingTraversal::testCheckbox(xuiCheckbox *checkbox, int32_t x, int32_t y) {
    const int32_t state = checkbox->state();
    // The state indexes the textures, so one out of range counts as a miss.
    if (state < 0 || state >= xuiCheckbox::kStateCount) return nullptr;
    return opaqueAt(checkbox, checkbox->textureAt(state), x, y) ? checkbox : nullptr;
}

xuiNode *qelPickingTraversal::testImage(xuiImage *image, int32_t x, int32_t y) {
    return opaqueAt(image, image->texture(), x, y) ? image : nullptr;
}

xuiNode *qelPickingTraversal::testSlider(xuiSlider *slider, int32_t x, int32_t y) {
    const bool hit = opaqueAt(slider, slider->backTexture(), x, y) ||
                     opaqueAt(slider, slider->knobTexture(slider->knobState()), x, y);
    return hit ? slider : nullptr;
}
