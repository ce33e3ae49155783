// Which object of the shown list takes a click in the scene: the shown slots are tried in order
// 0 to 9 and, within a slot's set, its images in list order; found images are passed over. The
// first unfound image whose rectangle holds the point on an opaque pixel takes the click. An
// interactive item that is held or flying back blocks the click: the rest of its set is still
// tried, but no set after it, and a click that meets no image there is not the scene's.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

class qelObjectClick {
public:
    enum class Image { unfound, found, busyItem };  // busy: an interactive item held or flying back
    struct Slot {
        std::vector<Image> images;  // empty for an empty slot
    };
    enum class Outcome { hit, blocked, miss };
    struct Answer {
        Outcome outcome = Outcome::miss;
        int32_t slot = -1;
        int32_t image = -1;
    };
    using HitTest = std::function<bool(int32_t slot, int32_t image)>;

    // hitTest is asked only of unfound images that are not busy, in the order above.
    static Answer pick(const std::vector<Slot> &slots, const HitTest &hitTest);
};
