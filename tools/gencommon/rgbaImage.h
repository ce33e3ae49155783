// An image of straight (not premultiplied) RGBA pixels that the generators
// paint into and write as PNG.
#pragma once
#include "colour.h"

#include <cstdint>
#include <string>
#include <vector>

class RgbaImage {
public:
    RgbaImage(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    Colour pixel(int x, int y) const;
    void setPixel(int x, int y, const Colour &colour);
    // Composites the colour "over" the pixel, its alpha scaled by coverage (0..1).
    // Points outside the image are ignored.
    void blend(int x, int y, const Colour &colour, float coverage = 1.0f);

    // Writes the image as a 32-bit PNG with alpha; false (with a message on
    // standard error) when the file cannot be written.
    bool savePng(const std::string &path) const;

private:
    int width_;
    int height_;
    std::vector<std::uint8_t> bytes_;
};
