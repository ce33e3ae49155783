// Finds the node under a point the way the player sees it, for the mouse cursor: images,
// checkboxes and sliders are hit only on the opaque pixels of their textures, buttons on their
// rectangle; jigsaw pieces only while they can be taken up, simon-says pads by their own test,
// final-puzzle objects on their pick area; the eye-spy playlist and the floating score pop-ups
// are never picked, so they never hide what lies below. Containers, groups and other controls
// are walked as the engine's pick walks them.
#pragma once
#include <cstdint>

#include "xuiPickingTraversal.h"

class xuiButton;
class xuiCheckbox;
class xuiControl;
class xuiImage;
class xuiSlider;
class xuiTexture;
struct xuiRect;

class qelPickingTraversal : public xuiPickingTraversal {
protected:
    xuiNode *visit(xuiNode *node, int32_t x, int32_t y, int32_t depth) override;

    virtual xuiNode *testButton(xuiButton *button, int32_t x, int32_t y);
    virtual xuiNode *testCheckbox(xuiCheckbox *checkbox, int32_t x, int32_t y);
    virtual xuiNode *testImage(xuiImage *image, int32_t x, int32_t y);
    virtual xuiNode *testSlider(xuiSlider *slider, int32_t x, int32_t y);
    virtual xuiNode *testFinalPuzzleObject(xuiNode *object, int32_t x, int32_t y);
    virtual xuiNode *testJigsawPiece(xuiNode *piece, int32_t x, int32_t y);
    virtual xuiNode *testSimonSaysObject(xuiNode *pad, int32_t x, int32_t y);

private:
    // Inside the control's rectangle and opaque on the texture at the point, relative to the
    // rectangle's corner.
    static bool opaqueAt(xuiControl *control, const xuiTexture *texture, int32_t x, int32_t y);
    // Inside the area and, with a texture, opaque on it at the point, relative to the area's corner.
    static bool opaqueIn(const xuiRect &area, const xuiTexture *texture, int32_t x, int32_t y);
};
