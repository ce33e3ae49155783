/*
 * Tints, darkens and warms a picture pixel by pixel, according to each pixel's distance from the
 * lamp in scene coordinates.
 */
#include "sceneLight.h"

#include <algorithm>
#include <cmath>

void SceneLight::apply(RgbaImage &image, int x, int y) const {
    for (int row = 0; row < image.height(); ++row)
        for (int column = 0; column < image.width(); ++column) {
            Colour c = image.pixel(column, row);
            if (c.a <= 0) continue;
            float near = 0;
            if (reach > 0) {
                const float d = std::hypot(x + column - lamp.x, y + row - lamp.y) / reach;
                // Squared falloff: halfway to the reach, near is 0.25, so a shadow of 0.5 gives
                // dim 0.625. With no reach, near stays 0 and the darkening is even.
                near = std::clamp(1 - d, 0.0f, 1.0f);
                near *= near;
            }
            const float dim = 1 - shadow * (1 - near);
            c.r = std::min(1.0f, c.r * tint.r * dim + glow.r * near * 0.18f);
            c.g = std::min(1.0f, c.g * tint.g * dim + glow.g * near * 0.18f);
            c.b = std::min(1.0f, c.b * tint.b * dim + glow.b * near * 0.18f);
            image.setPixel(column, row, c);
        }
}
