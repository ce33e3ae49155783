// A jigsaw level's puzzle frame: the offsets between picture, mask and play space, and the
// containers of loose and placed pieces with the shadow and overlay images under it.
#pragma once
#include <cstdint>

#include "qelKind.h"
#include "xuiContainer.h"

class qelJigSawGamePuzzle : public xuiContainer {
public:
    static constexpr int32_t kKind = kKindJigSawGamePuzzle;

    qelJigSawGamePuzzle() : xuiContainer(kKindJigSawGamePuzzle) {}

    bool isKindOf(int32_t kind) const override;

    // The first mask column and row that a cut copies.
    xuiPoint maskOffset;
    // Added to an image info's corner to give the piece's home in play space.
    xuiPoint playOffset;
    // Taken from an image info's picture position to give the rectangle cut from the picture.
    xuiPoint originOffset;
};
