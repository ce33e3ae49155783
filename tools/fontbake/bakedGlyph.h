// One glyph as the bitmap font keeps it: a cell in the glyph texture, as tall
// as the font's line height, holding the glyph's coverage.
#pragma once
#include <cstdint>
#include <vector>

struct BakedGlyph {
    char16_t code = 0;
    int xadj = 0;   // pen shift before the glyph is drawn (negative when ink reaches left of the pen)
    int width = 0;  // cell width; the pen moves on by it after the shift
    int inkX = 0;   // placement of the coverage bitmap inside the cell
    int inkY = 0;
    int inkWidth = 0;
    int inkHeight = 0;
    std::vector<std::uint8_t> coverage;  // inkWidth x inkHeight, 0..255
    std::vector<std::uint8_t> ring;      // the outline's coverage, as large; empty without one
    int atlasX = 0;                      // the cell's top-left corner in the glyph texture
    int atlasY = 0;
};

struct KernPair {
    char16_t first = 0;
    char16_t second = 0;
    int spacing = 0;  // whole pixels added between the two
};
