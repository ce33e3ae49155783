// Where the device panel's parts stand on the 1024 x 768 screen while the panel
// is raised in a scene. The panel art is drawn to these places, the scenes keep
// their findable objects clear of them, and the layout table passes them on to
// the documents.
#pragma once
#include "shapePainter.h"

class HudLayout {
public:
    static constexpr int kScreenWidth = 1024;
    static constexpr int kScreenHeight = 768;
    // The panel picture, and the screen row of its top while it is raised.
    static constexpr int kPanelWidth = 1024;
    static constexpr int kPanelHeight = 300;
    static constexpr int kPanelRaisedY = 468;
    // Row where the bar itself begins; above it only the two towers stand.
    static constexpr int kBarTop = 600;
    // The part of the picture that takes clicks on findable objects.
    static constexpr Box kPlayArea{0, 0, 1024, 596};
    // The towers at both ends of the bar (the hidden-item pouch, the amulet).
    static constexpr Box kLeftTower{34, 468, 132, 140};
    static constexpr Box kRightTower{858, 468, 132, 140};
    // Where a collected hidden item flies.
    static constexpr Box kHiddenItemSlot{71, 484, 58, 34};
    // The amulet whose halves are the special items.
    static constexpr Box kAmuletSlot{892, 480, 64, 64};
    static constexpr Box kHintButton{28, 614, 144, 64};
    static constexpr Box kMenuButton{28, 696, 68, 48};
    static constexpr Box kMapButton{104, 696, 68, 48};
    // Skip shares the map button's place and shuffle the journal's: no screen shows both.
    static constexpr Box kSkipButton = kMapButton;
    // Under the amulet in the right tower, and under the pouch in the left one.
    static constexpr Box kJournalButton{890, 552, 68, 48};
    static constexpr Box kShuffleButton = kJournalButton;
    static constexpr Box kPauseButton{62, 548, 68, 48};
    // The list of objects to find: two rows of five cells.
    static constexpr int kListX = 196;
    static constexpr int kListY = 616;
    static constexpr int kCellWidth = 124;
    static constexpr int kCellHeight = 62;
    static constexpr Box kScorePlate{840, 614, 164, 64};
    static constexpr Box kClockPlate{840, 692, 164, 48};
    // The strike-through line drawn over a found entry, inside its cell.
    static constexpr int kStrikeWidth = 112;
    static constexpr int kStrikeHeight = 12;

    // The parchment behind the list's cells: the panel leaves a window there, through which the
    // scene's own copy of the parchment, the entries' names and their strike-through lines show.
    static Box listBack() {
        const Box first = cell(0), last = cell(9);
        return {first.x - 8, first.y - 6, last.x + last.w - first.x + 16, last.y + last.h - first.y + 12};
    }

    static Box cell(int slot) {
        const int column = slot % 5, row = slot / 5;
        return {static_cast<float>(kListX + (kCellWidth + 1) * column),
                static_cast<float>(kListY + (kCellHeight + 1) * row), kCellWidth, kCellHeight};
    }
    // Whether a rectangle keeps clear of the panel, so a findable object can stand there.
    static bool clearOfPanel(const Box &box) {
        const auto inside = [&](const Box &area) {
            return box.x >= area.x && box.y >= area.y && box.x + box.w <= area.x + area.w &&
                   box.y + box.h <= area.y + area.h;
        };
        const auto meets = [&](const Box &area) {
            return box.x < area.x + area.w && area.x < box.x + box.w && box.y < area.y + area.h &&
                   area.y < box.y + box.h;
        };
        return inside(kPlayArea) && !meets(kLeftTower) && !meets(kRightTower);
    }
};
