// Runs the demo data generators (fontbake, artgen, soundgen, built into bin/) and reads back
// what they write.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "TestProcess.h"

// Runs bin/<name> with the arguments and waits for it (up to a minute).
TestProcessResult runGenerator(const std::string &name, const std::vector<std::string> &args);

// A PNG file as straight RGBA bytes, 4 per pixel, row after row.
struct RgbaPixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bytes;

    bool loaded() const { return width > 0 && height > 0; }
    int alpha(int x, int y) const { return bytes[(static_cast<std::size_t>(y) * width + x) * 4 + 3]; }
    const std::uint8_t *at(int x, int y) const { return &bytes[(static_cast<std::size_t>(y) * width + x) * 4]; }
};

// Reads a PNG through SDL2_image; an empty result (width 0) when it cannot be read.
RgbaPixels loadPng(const std::string &path);
