// The word search's grid as a level file holds it: the number of rows and columns, the word
// list (normally a text of the "wordsearch" section of the strings), the two letter fonts, the
// cell backgrounds of nine colour sets (n, no, l, lo) and the four stroke segments. Its own
// children are the containers "locked", "shadows", "tiles" (which receives the cells) and
// "lines" (which receives the strokes). The size of texture n1 is the size of every cell.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "qelWordSearchNumbers.h"
#include "xuiContainer.h"

class xuiFont;
class xuiTexture;

class qelWordSearchGameTiles : public xuiContainer {
public:
    static constexpr int32_t kKind = kKindWordSearchGameTiles;
    static constexpr int32_t kColourSets = 9;

    // The four textures of a colour set, in a cell's slot order.
    enum Slot { kNormal, kNormalOther, kFound, kFoundOther, kSlotCount };
    // The stroke segments by the lines they draw.
    enum Stroke { kNorthSouth, kWestEast, kSouthEast, kSouthWest, kStrokeCount };

    qelWordSearchGameTiles() : xuiContainer(kKindWordSearchGameTiles) {}
    ~qelWordSearchGameTiles() override;

    bool isKindOf(int32_t kind) const override;

    // What makes the grid unplayable, or empty: sides outside 1 .. 19, no cell texture n1 with
    // pixels, no "tiles" container, no word that fits.
    std::u16string problem() const;
    // The cell size: the size of texture n1 (0 x 0 without it).
    xuiPoint cellSize() const;

    int32_t rows = 0;
    int32_t columns = 0;
    std::u16string text;
    std::array<xuiFont *, 2> fonts = {};
    // By colour set (0 for set 1) and slot.
    std::array<std::array<xuiTexture *, kSlotCount>, kColourSets> textures = {};
    std::array<xuiTexture *, kStrokeCount> strokes = {};
};
