// The short frame animations of a scene, each a strip of square frames side by
// side: the burst of a find, the small burst of a picked-up item, the puff of
// a miss, the swirl that points at a hint and the flash on the device panel.
#pragma once
#include "rgbaImage.h"
#include "shapePainter.h"

class EffectStrips {
public:
    static constexpr int kFoundFrame = 96, kFoundFrames = 8;
    static constexpr int kSmallFrame = 64, kSmallFrames = 6;
    static constexpr int kHintFrame = 128, kHintFrames = 10;

    static RgbaImage found();
    static RgbaImage miniFound();
    static RgbaImage wrong();
    static RgbaImage hint();
    static RgbaImage panelFlash();
    // A four-pointed twinkle, as the strips and the map's sparkles draw it.
    static void twinkle(ShapePainter &painter, Point centre, float size, const Colour &colour);
};
