/*
 * Compares pixels of captured frames with each other or with the stage's pictures, and picks the
 * point of a picture that is best to click or sample. The picture checks load their image and test
 * one pixel within a tolerance, so they tell which picture is shown but not that it is intact
 * throughout.
 */
#include "FrameChecks.h"

#include <cstdlib>

#include "StageFiles.h"

// Only the first three bytes are compared, so alpha plays no part. A difference equal to the
// tolerance still passes.
bool near(const std::uint8_t *a, const std::uint8_t *b, int tolerance) {
    for (int i = 0; i < 3; ++i)
        if (std::abs(int(a[i]) - int(b[i])) > tolerance) return false;
    return true;
}

int changes(const RgbaPixels &a, const RgbaPixels &b, const ScreenRect &area) {
    int changed = 0;
    for (int y = area.y; y < area.y + area.h; ++y)
        for (int x = area.x; x < area.x + area.w; ++x) changed += !near(a.at(x, y), b.at(x, y), 2);
    return changed;
}

PaintPoint paintPoint(const RgbaPixels &picture) {
    PaintPoint point;
    int best = -1;
    // The outermost pixels are left out so that the 3 by 3 block around each candidate stays
    // inside the picture. The whole block must be opaque, which keeps the point off soft edges.
    for (int y = 1; y + 1 < picture.height; ++y)
        for (int x = 1; x + 1 < picture.width; ++x) {
            bool solid = true;
            for (int dy = -1; dy <= 1 && solid; ++dy)
                for (int dx = -1; dx <= 1 && solid; ++dx) solid = picture.alpha(x + dx, y + dy) == 255;
            if (!solid) continue;
            // Doubled coordinates keep the middle exact in integers: at width 5, columns 2 and 3
            // both score 1, and the one scanned first wins.
            const int distance =
                (2 * x - picture.width) * (2 * x - picture.width) + (2 * y - picture.height) * (2 * y - picture.height);
            if (best < 0 || distance < best) {
                best = distance;
                point = {x, y};
            }
        }
    // A picture without an opaque block gives the default point.
    return point;
}

bool showsPicture(const RgbaPixels &frame, const RgbaPixels &picture, int x, int y) {
    return near(frame.at(x, y), picture.at(x, y), 10);
}

bool showsDarkenedPicture(const RgbaPixels &frame, const RgbaPixels &picture, double darkening, int x, int y) {
    std::uint8_t darkened[3];
    // Adding 0.5 rounds to the nearest value instead of cutting down: 101 darkened by 0.5 becomes
    // 51.
    for (int i = 0; i < 3; ++i) darkened[i] = std::uint8_t(picture.at(x, y)[i] * darkening + 0.5);
    return near(frame.at(x, y), darkened, 6);
}

bool showsFace(const RgbaPixels &frame, const ScreenRect &place, const std::string &picture, int tolerance) {
    return showsFaceAt(frame, place, picture, place.w / 2, place.h / 2, tolerance);
}

bool showsFaceAt(const RgbaPixels &frame, const ScreenRect &place, const std::string &picture, int x, int y,
                 int tolerance) {
    const RgbaPixels face = loadPng(kStage + picture);
    // The order matters: the image and the place are checked before pixels are read.
    return face.loaded() && !place.empty() && near(frame.at(place.x + x, place.y + y), face.at(x, y), tolerance);
}

bool showsDialogFrame(const RgbaPixels &frame, const ScreenRect &place) {
    // Being static, the corner is loaded once and shared by later calls.
    static const RgbaPixels corner = loadPng(kStage + "art/dialog_tleft.png");
    return corner.loaded() && near(frame.at(place.x + 16, place.y + 14), corner.at(16, 14), 0);
}

bool showsRegionIcon(const RgbaPixels &frame, const std::string &region) {
    const RgbaPixels icon = loadPng(kStage + "art/map/icon_" + region + ".png");
    return icon.loaded() && near(frame.at(28 + 48, 28 + 60), icon.at(48, 60), 12);
}
