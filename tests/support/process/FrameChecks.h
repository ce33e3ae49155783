// What a captured frame of the game shows, compared with the staged pictures it is drawn from.
#pragma once
#include <cstdint>
#include <string>

#include "GeneratorRun.h"
#include "ScreenRect.h"

// Whether two pixels' colours differ by at most the tolerance in each of red, green and blue.
bool near(const std::uint8_t *a, const std::uint8_t *b, int tolerance);
// The pixels inside the rectangle that differ between two frames.
int changes(const RgbaPixels &a, const RgbaPixels &b, const ScreenRect &area);

// The opaque pixel of a picture nearest its middle whose neighbours are opaque too, relative to
// the picture: a point to click on its paint; (-1, -1) when there is none.
struct PaintPoint {
    int x = -1, y = -1;
};
PaintPoint paintPoint(const RgbaPixels &picture);

// Whether the frame shows, at the point, the pixel of a full-screen picture (a scene's
// background); or that pixel darkened by the factor, as under a dialog's backdrop.
bool showsPicture(const RgbaPixels &frame, const RgbaPixels &picture, int x, int y);
bool showsDarkenedPicture(const RgbaPixels &frame, const RgbaPixels &picture, double darkening, int x, int y);
// Whether the frame shows the staged picture (a button's face) at the rectangle's centre.
bool showsFace(const RgbaPixels &frame, const ScreenRect &place, const std::string &picture, int tolerance);
// The same at a point of the picture (x, y from its top left), for a face with a caption over
// its middle.
bool showsFaceAt(const RgbaPixels &frame, const ScreenRect &place, const std::string &picture, int x, int y,
                 int tolerance);
// Whether a dialog's frame stands at the place: by default a 520 x 300 dialog in the middle of the
// screen.
bool showsDialogFrame(const RgbaPixels &frame, const ScreenRect &place = kDialog);
// Whether the map marks the region ("switzerland", "morocco") with its icon, 96 x 96 at (28, 28).
bool showsRegionIcon(const RgbaPixels &frame, const std::string &region);
