// The exit of the two-picture games at the end of a mission: four door images (a side and a seam
// for each picture) stand over the seam between the pictures; when they open, the left door and
// the left picture slide left and the right ones right, 512 pixels each over the given time,
// and the journal shows in the gap. At the end the pictures hide and the doors fade out.
#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "xuiTimedChange.h"

class qelTwinPictures;
class xuiImage;
class xuiNode;

class qelSlidingDoors {
public:
    static constexpr int32_t kTravel = 512;
    static constexpr int32_t kTop = 35;
    static constexpr int32_t kLeftX = 503;
    static constexpr int32_t kRightX = 505;
    static constexpr float kFadeOut = 0.1f;

    // The ids of the left side, the left seam, the right side and the right seam.
    explicit qelSlidingDoors(std::array<std::u16string_view, 4> ids) : m_ids(ids) {}

    // Finds the door images under the root and closes them: each found one shown at its place,
    // opaque, without a fade.
    void close(xuiNode *root);
    void forget() { m_doors = {}; }
    // The opening begins.
    void open(float seconds);
    // One frame of the opening; answers true on the frame it ends.
    bool update(float dt, const qelTwinPictures &pictures);

    // How far the doors have slid after elapsed of duration seconds; a duration reached at once
    // (or none) is the whole way.
    static int32_t travelAt(float elapsed, float duration);
    // The journal leaves its place and shows in the container "journalcontainer" under the
    // root, when there is one.
    static void showJournalIn(xuiNode *root, xuiNode *journal);

private:
    std::array<std::u16string_view, 4> m_ids;
    std::array<xuiImage *, 4> m_doors{};
    xuiTimedChange<float> m_time;
    int32_t m_travel = 0;
};
