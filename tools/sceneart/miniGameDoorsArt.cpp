#include "miniGameDoorsArt.h"

#include "painterlyFinish.h"
#include "shapePainter.h"

namespace {

const Colour kPlankTop = Colour::hex(0x8a5a2c);
const Colour kPlankBottom = Colour::hex(0x4e2e14);
const Colour kBrass = Colour::hex(0xe0b050);

// One leaf, w wide, at x in the frame whose left corner is (left, top); its handle on the side
// that meets the other leaf.
void paintLeaf(ShapePainter &paint, float left, float top, float x, float w, bool handleRight) {
    constexpr float kPlanks = 4;
    const float h = MiniGameDoorsArt::kFrameHeight;
    const Box leaf{left + x, top, w, h};
    paint.fillRoundedRect(leaf, 6, verticalGradient(kPlankTop, kPlankBottom, top, top + h));
    for (int plank = 1; plank < kPlanks; ++plank) {
        const float seam = top + h * float(plank) / kPlanks;
        paint.line({leaf.x + 6, seam}, {leaf.x + w - 6, seam}, 2, solid(Colour::hex(0x2e1a0a, 0.7f)));
    }
    paint.strokeRoundedRect(leaf, 6, 3, solid(kBrass.withAlpha(0.85f)));
    const float handle = handleRight ? leaf.x + w - 24 : leaf.x + 24;
    paint.fillCircle({handle, top + h / 2}, 9, solid(kBrass));
    paint.fillCircle({handle, top + h / 2}, 4, solid(Colour::hex(0x6a4a20)));
}

}  // namespace

RgbaImage MiniGameDoorsArt::strip() {
    constexpr int kRows = (kFrames + kColumns - 1) / kColumns;
    RgbaImage image(kColumns * kFrameWidth, kRows * kFrameHeight);
    ShapePainter paint(image);
    const float half = kFrameWidth / 2.0f;
    for (int frame = 0; frame < kFrames; ++frame) {
        const float left = float(frame % kColumns * kFrameWidth), top = float(frame / kColumns * kFrameHeight);
        // Each leaf narrows towards its side as it slides away; the last frame is empty.
        const float open = float(frame) / float(kFrames - 1);
        const float w = half * (1 - open);
        if (w < 1) continue;
        paintLeaf(paint, left, top, 0, w, true);
        paintLeaf(paint, left, top, float(kFrameWidth) - w, w, false);
    }
    PainterlyFinish::grain(image, 0, 0, 0xd0025u);
    return image;
}
