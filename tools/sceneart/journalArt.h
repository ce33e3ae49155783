// The journal's pictures: for each of the first twelve pages a clue, a keepsake painted on a
// parchment card, small as it stands on the book's page and large as it is revealed when won;
// for the pages after them the pieces of the journey's map, each as it lies in its place on the
// page, the same outlined in gold when its page is shown, and large as it is revealed. Written
// into the art folder's "journal" folder; the main document places them.
#pragma once
#include "rgbaImage.h"
#include "shapePainter.h"

#include <string>

class JournalArt {
public:
    static constexpr int kClues = 12;
    static constexpr int kCardSize = 96;
    static constexpr int kRevealSize = 192;
    // The map's pieces: a grid of kPieceColumns x kPieceRows pieces of kPieceWidth x kPieceHeight.
    static constexpr int kPieceColumns = 5;
    static constexpr int kPieceRows = 2;
    static constexpr int kPieceWidth = 80;
    static constexpr int kPieceHeight = 120;
    static constexpr int kPieces = kPieceColumns * kPieceRows;

    // Page 1 .. kClues: its keepsake on a card of the size.
    static RgbaImage clue(int page, int size);
    // The journey's map as the pieces make it up on the page, at the scale (1 on the page).
    static RgbaImage map(int scale);
    // Piece 1 .. kPieces of that map, outlined in gold when asked.
    static RgbaImage mapPiece(const RgbaImage &map, int piece, bool outlined);

    static bool write(const std::string &artFolder);
};
