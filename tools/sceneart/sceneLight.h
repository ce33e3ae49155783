// The light of one visit to a scene: the same room by day, at dusk or by
// night. The picture, the clutter, the things to find and the scenery in front
// of them all take it, so that a thing reads as part of the room rather than
// as a picture laid over it.
#pragma once
#include "rgbaImage.h"
#include "shapePainter.h"

struct SceneLight {
    Colour tint = Colour::hex(0xffffff);  // what the room's light multiplies every colour by
    Point lamp;                           // where a warm glow is brightest, in scene pixels
    float reach = 0;                      // how far the glow reaches; 0: no glow
    Colour glow = Colour::hex(0xffc870);
    float shadow = 0;  // how much darker the room is far from the glow

    // Lights the picture whose top-left corner stands at (x, y) of the scene; alpha is kept.
    void apply(RgbaImage &image, int x, int y) const;
};
