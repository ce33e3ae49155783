// The textures of the tiles, cut from a puzzle's picture: a view over the picture's own pixel
// memory (the swap puzzle's tiles; nothing is copied, so the picture must outlive the tile), or
// a new image of the picture's colours under a mask's first byte (the turning tiles). Both stay
// inside the images: a source rectangle that leaves the picture gives no view, and the masked
// copy leaves transparent what lies outside the picture or the mask. The jigsaw's pieces are
// masked copies too, written only over part of their image.
#pragma once
#include <cstdint>
#include <memory>

#include "xuiPoint.h"
#include "xuiRect.h"

class xuiTexture;

namespace qelTileTextures {

// Mask bytes at or below this make fully transparent tile pixels.
constexpr uint8_t kMaskThreshold = 10;

// A texture over the picture's pixels in the source rectangle; null when the picture has no
// pixels, is not of whole bytes per pixel, or the rectangle is empty or leaves it.
std::unique_ptr<xuiTexture> view(const xuiTexture &picture, const xuiRect &source);

// A new 32-bit image of the source rectangle's size: where the mask's first byte at mask origin
// + (j, i) exceeds the threshold, the picture's colour at source + (j, i) with that byte as
// alpha; elsewhere 0. Without a mask every pixel is 0. Null when the size is empty or the image
// cannot be made.
std::unique_ptr<xuiTexture> masked(const xuiTexture &picture, const xuiRect &source, const xuiTexture *mask,
                                   xuiPoint maskOrigin);

// A new, fully transparent 32-bit image of the size, whose pixels inside the written rectangle
// take, for each offset d from that rectangle's corner, the picture's colour at from + d under
// the mask's first byte at maskAt + d when that byte exceeds the threshold, and 0 elsewhere; a
// picture or mask pixel outside its image gives 0. Null when the size is empty or the image
// cannot be made.
std::unique_ptr<xuiTexture> maskedInto(xuiPoint size, const xuiRect &written, const xuiTexture &picture, xuiPoint from,
                                       const xuiTexture *mask, xuiPoint maskAt, uint8_t threshold);

}  // namespace qelTileTextures
