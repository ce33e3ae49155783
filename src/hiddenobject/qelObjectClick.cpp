/*
 * Finds the image a click takes, trying slots and their images in order and asking the hit test
 * only about images neither found nor busy.
 */
#include "qelObjectClick.h"

qelObjectClick::Answer qelObjectClick::pick(const std::vector<Slot> &slots, const HitTest &hitTest) {
    for (int32_t slot = 0; slot < static_cast<int32_t>(slots.size()); ++slot) {
        bool blocked = false;
        const std::vector<Image> &images = slots[slot].images;
        for (int32_t image = 0; image < static_cast<int32_t>(images.size()); ++image) {
            if (images[image] == Image::found) continue;
            if (images[image] == Image::busyItem) {
                blocked = true;
                continue;
            }
            if (hitTest(slot, image)) return {Outcome::hit, slot, image};
        }
        // A busy item lets later images of its own slot be hit, but stops the search before the
        // next slot.
        if (blocked) return {Outcome::blocked, slot, -1};
    }
    return {};
}
