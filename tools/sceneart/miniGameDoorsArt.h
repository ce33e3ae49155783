// The doors drawn over a mini-game's picture while its screen comes up: two carved wooden leaves
// that meet in the middle and slide apart. One strip of frames, three to a row: the first shows
// them closed, each next one further apart, the last one open.
#pragma once
#include "minigameWriter.h"
#include "rgbaImage.h"

class MiniGameDoorsArt {
public:
    // The doors cover the picture and its carved frame.
    static constexpr int kFrameWidth = MinigameWriter::kPictureWidth + 2 * MinigameWriter::kFrameBorder;
    static constexpr int kFrameHeight = MinigameWriter::kPictureHeight + 2 * MinigameWriter::kFrameBorder;
    static constexpr int kFrames = 6;
    static constexpr int kColumns = 3;

    static RgbaImage strip();
};
