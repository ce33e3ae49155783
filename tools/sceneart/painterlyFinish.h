// The last pass over a generated picture that makes it look painted rather
// than drawn: a canvas-and-brush grain that shifts the colours a little, and a
// soft darkening towards the corners. Both are fixed to screen coordinates, so
// an object finished at its place matches its surroundings.
#pragma once
#include "rgbaImage.h"
#include "shapePainter.h"

#include <cstdint>
#include <vector>

class PainterlyFinish {
public:
    // The grain alone, on a picture whose top-left corner stands at (x, y) of the scene.
    static void grain(RgbaImage &image, int x, int y, std::uint32_t seed);
    // The darkening towards the screen's corners, on a picture standing at (x, y).
    static void corners(RgbaImage &image, int x, int y);
    // Grain and corner shading over a whole screen-sized picture.
    static void whole(RgbaImage &image, std::uint32_t seed);

    // A shaft of light through the polygon, brightest along its middle.
    static void lightShaft(RgbaImage &image, const std::vector<Point> &polygon, const Colour &colour);

private:
    static float noise(float x, float y, std::uint32_t seed);
};
