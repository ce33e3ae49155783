// What the application's buttons and the end of the story ask of the final puzzle's frame (kind 163), whose class lives
// in the final puzzle's folder: the frame node also derives from this, and the application
// reaches it with a cast.
#pragma once
#include <cstdint>

class qelFinalPuzzleInterface {
public:
    virtual ~qelFinalPuzzleInterface() = default;

    // The stage recorded and the puzzle started again.
    virtual void startAtStage(int32_t stage) = 0;
    // The player closed the how-to-play dialog of the block puzzle: its play begins.
    virtual void beginBlockPuzzle() = 0;
    // The story's end: the frame's completion sound, on a new channel.
    virtual void playCompletedSound() = 0;
};
