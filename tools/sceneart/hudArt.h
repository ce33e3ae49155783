// The device panel of a scene: the wooden bar with its two towers (the pouch
// for hidden items, the amulet for the special items), the parchment for the
// list of objects to find, the hint button in its looks with the divider and
// hit mask, the small buttons (menu, map, skip, journal, shuffle, pause), the score and clock plates, the line that
// strikes a found entry through, and the amulet's halves as they fill in.
#pragma once
#include "rgbaImage.h"

enum class ButtonLook { Normal, Hover, Pushed, Disabled };
// In the order smallButton draws them.
enum class PanelIcon { Menu, Map, Skip, Journal, Shuffle, Pause };
enum class AmuletHalf { Sun, Moon };

class HudArt {
public:
    static constexpr int kAmuletFrames = 5;

    // The panel with a window where the list's parchment stands; listBack() is what the window
    // leaves out, so that the two together give the whole panel.
    static RgbaImage panel();
    static RgbaImage listBack();
    // A plaque with a magnifying glass and room for the caption; Pushed is the
    // charged look the recharge meter fills with.
    static RgbaImage hintButton(ButtonLook look);
    static RgbaImage hintMask();
    static RgbaImage hintDivider();
    static RgbaImage smallButton(PanelIcon icon, ButtonLook look);
    static RgbaImage scorePlate();
    // The clock's plate, an hourglass at its left.
    static RgbaImage clockPlate();
    static RgbaImage strike();
    // The amulet's outline in its tower before anything is found.
    static RgbaImage amuletEmpty();
    // Frames of one half appearing: the first is empty, the last shows it whole.
    static RgbaImage amuletHalf(AmuletHalf half);

private:
    static RgbaImage paintedPanel();
};
