/*
 * Holds three pointer pictures as text tables and turns them into the two bit planes and the hot
 * spot that a platform cursor is made from. Each picture object only points at its table; it is
 * made at the first request and shared from then on. Lines are found by fixed position, so a table
 * must keep its four leading lines, its 32 rows and its final coordinate line in that order.
 */
#include "xuiCursorImage.h"

#include <charconv>
#include <cstring>

namespace {

// The hot spot 0,0 is the arrow's tip, the 'X' in the top left corner. The header and colour lines
// are not parsed: bitPlanes tests for 'X' and '.' itself, so editing a colour here changes nothing
// drawn.
const char *const kArrowImage[] = {
    "    32    32        3            1",
    "X c #000000",
    ". c #ffffff",
    "  c None",
    "X                               ",
    "XX                              ",
    "X.X                             ",
    "X..X                            ",
    "X...X                           ",
    "X....X                          ",
    "X.....X                         ",
    "X......X                        ",
    "X.......X                       ",
    "X........X                      ",
    "X.........X                     ",
    "X......XXXXX                    ",
    "X...X..X                        ",
    "X..XX..X                        ",
    "X.X  X..X                       ",
    "XX   X..X                       ",
    "X     X..X                      ",
    "      X..X                      ",
    "       X..X                     ",
    "       X..X                     ",
    "        XX                      ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "0,0",
};
// The hot spot 6,0 is the left one of the two 'X' in the top row.
const char *const kHandImage[] = {
    "    32    32        3            1",
    "X c #000000",
    ". c #ffffff",
    "  c None",
    "      XX                        ",
    "     X..X                       ",
    "     X..X                       ",
    "     X..X                       ",
    "     X..X                       ",
    "     X..XXX                     ",
    "     X..X..XXX                  ",
    "     X..X..X..XX                ",
    "     X..X..X..X.X               ",
    " XXX X..X..X..X..X              ",
    " X..XX........X..X              ",
    " X...X...........X              ",
    "  X..X...........X              ",
    "   X.X...........X              ",
    "   X.............X              ",
    "    X............X              ",
    "    X...........X               ",
    "     X..........X               ",
    "     X..........X               ",
    "      X........X                ",
    "      X........X                ",
    "      XXXXXXXXXX                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "6,0",
};
// The picture fills rows 1 to 27, so the hot spot 6,14 lies on its middle row, on the right one of
// the stem's two white pixels (columns 5 and 6).
const char *const kBeamImage[] = {
    "    32    32        3            1",
    "X c #000000",
    ". c #ffffff",
    "  c None",
    "                                ",
    " XXXX  XXXX                     ",
    " X...XX...X                     ",
    " XXXX..XXXX                     ",
    "    X..X                        ",
    "    X..X                        ",
    "    X..X                        ",
    "    X..X                        ",
    "    X..X                        ",
    "    X..X                        ",
    "    X..X                        ",
    "    X..X                        ",
    "    X..X                        ",
    "    X..X                        ",
    "    X..X                        ",
    "    X..X                        ",
    "    X..X                        ",
    "    X..X                        ",
    "    X..X                        ",
    "    X..X                        ",
    "    X..X                        ",
    "    X..X                        ",
    "    X..X                        ",
    "    X..X                        ",
    "    X..X                        ",
    " XXXX..XXXX                     ",
    " X...XX...X                     ",
    " XXXX  XXXX                     ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "6,14",
};

// Reads one decimal integer after optional blanks; leaves value at 0 without digits.
const char *readInt(const char *text, const char *end, int &value) {
    while (text < end && *text == ' ') ++text;
    // from_chars leaves its target untouched when it finds no digits or the number does not fit an
    // int, so the 0 has to be stored first.
    value = 0;
    auto result = std::from_chars(text, end, value);
    // Points at the first character not consumed, which lets hotspot look for the comma there.
    return result.ptr;
}

}  // namespace

const xuiCursorImage &xuiCursorImage::arrow() {
    // Built once, on the first call; the object keeps only the table's address, which stays valid
    // because the table is static.
    static const xuiCursorImage image(kArrowImage);
    return image;
}

const xuiCursorImage &xuiCursorImage::hand() {
    static const xuiCursorImage image(kHandImage);
    return image;
}

const xuiCursorImage &xuiCursorImage::beam() {
    static const xuiCursorImage image(kBeamImage);
    return image;
}

void xuiCursorImage::bitPlanes(uint8_t data[kPlaneBytes], uint8_t mask[kPlaneBytes]) const {
    // The loop below only sets bits, so both planes must start at zero. Blanks, and whatever a row
    // shorter than 32 characters leaves out, stay 0 in both planes and so transparent.
    std::memset(data, 0, kPlaneBytes);
    std::memset(mask, 0, kPlaneBytes);
    for (int y = 0; y < kSize; ++y) {
        const char *text = row(y);
        for (int x = 0; x < kSize && text[x] != '\0'; ++x) {
            // Each row takes 4 bytes: the pixel at x = 10, y = 2 is in byte 2 * 4 + 1 = 9, under
            // bit 0x80 >> 2 = 0x20.
            const int byte = y * (kSize / 8) + x / 8;
            const uint8_t bit = static_cast<uint8_t>(0x80u >> (x % 8));
            if (text[x] == 'X') {
                data[byte] |= bit;
                mask[byte] |= bit;
            } else if (text[x] == '.') {
                mask[byte] |= bit;
            }
        }
    }
}

void xuiCursorImage::hotspot(int &x, int &y) const {
    // The coordinates are the last of the 37 lines, index 36.
    const char *text = m_lines[kLineCount - 1];
    const char *end = text + std::strlen(text);
    const char *p = readInt(text, end, x);
    // Cleared before the comma is looked for, so a line with one number only gives y = 0. For
    // "6,14" the first read stores 6 and stops at the comma, and the second starts behind it and
    // stores 14.
    y = 0;
    if (p < end && *p == ',') readInt(p + 1, end, y);
}
