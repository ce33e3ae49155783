// The finished picture of a tile puzzle and its thumbnail: "minigame_" + location and
// "minigame_thumb_" + location under the game's first child. Each start hides the previous
// pair (the previous picture gets its own alpha back) and shows the location's; the tiles are
// cut from the picture and the completion fades it in fully.
#pragma once
#include <cstdint>
#include <string>

#include "xuiRect.h"

class xuiImage;
class xuiNode;

class qelTilePicture {
public:
    static constexpr float kRevealSeconds = 1.5f;

    // Shows the location's thumbnail and picture found under the root (null: none is found).
    void show(xuiNode *root, const std::u16string &location);
    // Null when the location has no picture.
    xuiImage *picture() const { return m_picture; }
    // The picture's place and frame size (its whole texture unless it sets a frame size); empty
    // without a picture.
    xuiRect rect() const;
    bool contains(int32_t x, int32_t y) const;
    // The picture fades to fully opaque, revealing the finished image under the tiles.
    void reveal();

private:
    xuiImage *m_picture = nullptr;
    xuiImage *m_thumbnail = nullptr;
    float m_pictureAlpha = 1.0f;
};
