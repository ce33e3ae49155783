// A textured pointer shape of a document ("cursorshape"): drawn by the cursor
// node at the mouse position, offset by its hot spot.
#pragma once
#include "xuiNode.h"

class xuiTexture;

class xuiCursorShape : public xuiNode {
public:
    static constexpr int32_t kKind = kKindCursorShape;
    xuiCursorShape() : xuiNode(kKindCursorShape) {}

    std::u16string name;
    xuiTexture *texture = nullptr;  // not owned
    int32_t hotspotX = 0;
    int32_t hotspotY = 0;
};
