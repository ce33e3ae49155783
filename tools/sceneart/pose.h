// Where and how large a findable object is drawn: object drawings are made in
// units of a 100 x 100 box centred on the origin, and the pose maps them to
// pixels of a picture (scaled, turned, moved).
#pragma once
#include "shapePainter.h"

#include <cmath>

struct Pose {
    Point centre;
    float scale = 1;  // pixels per unit
    float angle = 0;  // radians, clockwise on screen

    Point at(float x, float y) const {
        const float c = std::cos(angle), s = std::sin(angle);
        return {centre.x + scale * (x * c - y * s), centre.y + scale * (x * s + y * c)};
    }
    float pixels(float units) const { return units * scale; }
};
