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
    // Takes away the part coverage (0..1) of the pixel's alpha: a hole punched into the picture.
    void erase(int x, int y, float coverage = 1.0f);
    // Composites the whole other image "over" this one with its top-left corner at (x, y).
    void draw(const RgbaImage &other, int x, int y);
    // Multiplies every pixel's alpha by the factor (0..1): the picture fades.
    void scaleAlpha(float factor);
    // The rectangle of the image starting at (x, y); outside pixels are transparent.
    RgbaImage cut(int x, int y, int width, int height) const;
    // The whole image averaged down to the size (each pixel the mean of the ones it covers).
    RgbaImage shrunk(int width, int height) const;

    // Writes the image as a 32-bit PNG with alpha; false (with a message on
    // standard error) when the file cannot be written.
    bool savePng(const std::string &path) const;
    // Writes the image without alpha as a JPEG of the given quality (1..100):
    // for opaque pictures, which it keeps far smaller than PNG.
    bool saveJpeg(const std::string &path, int quality) const;
    // Reads a PNG or JPEG written by savePng; false (with a message on standard error)
    // when the file cannot be read.
    static bool load(const std::string &path, RgbaImage &image);

private:
    int width_;
    int height_;
    std::vector<std::uint8_t> bytes_;
};
