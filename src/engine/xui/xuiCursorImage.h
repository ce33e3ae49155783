#pragma once
#include <cstdint>

// One of the built-in two-colour 32 x 32 pointer pictures, kept in its text
// form: a header line, three colour lines, 32 rows of 32 characters ('X'
// black, '.' white, a blank transparent) and the hot spot as "x,y".
class xuiCursorImage {
public:
    static constexpr int kSize = 32;
    static constexpr int kPlaneBytes = kSize * kSize / 8;
    static constexpr int kLineCount = 1 + 3 + kSize + 1;

    explicit xuiCursorImage(const char *const *lines) : m_lines(lines) {}

    static const xuiCursorImage &arrow();
    static const xuiCursorImage &hand();
    static const xuiCursorImage &beam();

    // The data and mask planes the platform cursor is made from: rows of 4
    // bytes, leftmost pixel in bit 7; 'X' sets both bits, '.' the mask bit only.
    void bitPlanes(uint8_t data[kPlaneBytes], uint8_t mask[kPlaneBytes]) const;
    void hotspot(int &x, int &y) const;

private:
    const char *row(int index) const { return m_lines[4 + index]; }

    const char *const *m_lines;
};
