// The art of the player list and the name entry: the sunken field behind the list and behind
// the name, the band that marks the chosen row, the small mark that deletes the chosen player,
// and the caret of the name entry.
#pragma once
#include "rgbaImage.h"
#include "widgetArt.h"

class ListArt {
public:
    static constexpr int kDeleteMarkSize = 28;
    static constexpr int kCaretWidth = 2;

    // A field sunk into the dialog: darker edge above, light face.
    static RgbaImage field(int width, int height);
    // A warm translucent band, rounded.
    static RgbaImage rowHighlight(int width, int height);
    // A red rounded square with a white cross; brighter under the pointer.
    static RgbaImage deleteMark(Look look);
    static RgbaImage caret(int height);
};
