// Rectangles of the game's 1024 x 768 screen where end-to-end tests click and read frames, taken
// from the staged data where the data places them.
#pragma once
#include <string>

struct ScreenRect {
    int x = 0, y = 0, w = 0, h = 0;

    int centreX() const { return x + w / 2; }
    int centreY() const { return y + h / 2; }
    bool contains(int px, int py) const { return px >= x && px < x + w && py >= y && py < y + h; }
    bool empty() const { return w <= 0 || h <= 0; }
};

// The 520 x 300 dialogs stand centred; their OK button (the only or the middle one) at (160, 216)
// of the dialog, 200 x 52.
inline constexpr ScreenRect kDialog{252, 234, 520, 300};
inline constexpr ScreenRect kDialogOk{252 + 160, 234 + 216, 200, 52};

// The device panel's score plate.
inline constexpr ScreenRect kScorePlate{852, 614, 140, 64};

// The map's button of a scene, from the map's layout table; empty when the map has none.
ScreenRect sceneButton(const std::string &scene);
// The button of the main document (envs.kqe) with the id, as large as its normal picture, for
// buttons whose containers stand at the screen's origin ("journalclosenextismissionsummary");
// empty when there is none.
ScreenRect documentButton(const std::string &id);
// The image of the main document with the id, as large as its picture ("pdascoreplate"), and the
// staged file of that picture; empty when there is none.
ScreenRect documentImage(const std::string &id);
std::string documentPicture(const std::string &id);
// The element of the main document with the id at its own x, y, w and h ("howtoplaygamedlgpanel",
// a dialog's panel at the screen's origin); empty when there is none.
ScreenRect documentPlace(const std::string &id);
// A button of a dialog's panel that stands where the data puts it (centered="false"), on the
// screen: the panel's place plus the button's, as large as its normal picture
// ("beginmissiondlgpanel", "beginmissiondlgok"); empty when either is missing.
ScreenRect panelPlaceButton(const std::string &panel, const std::string &button);
// The device panel's button that the panel's attribute names ("hintbutton", "menubutton",
// "mapbutton", "skipbutton", "pausebutton", ...), as large as its normal picture; empty when the
// panel has no such button.
ScreenRect panelButton(const std::string &attribute);
