/*
 * Paints the images of a list and a text entry from shapes and colours, with no picture files.
 * Each function makes an image, draws on it through a ShapePainter and returns it by value, and
 * nothing is shared between calls. Later shapes cover earlier ones, so fills come before outlines
 * and marks.
 */
#include "listArt.h"

#include "shapePainter.h"

RgbaImage ListArt::field(int width, int height) {
    RgbaImage image(width, height);
    ShapePainter painter(image);
    // Leaves one pixel free on each side for the outline: at width 100 the box runs from 1 to 99.
    const Box face{1, 1, width - 2.0f, height - 2.0f};
    painter.fillRoundedRect(face, 8,
                            verticalGradient(Colour::hex(0xe9d7ae), Colour::hex(0xfbf3de), face.y, face.y + 12));
    painter.strokeRoundedRect(face, 8, 2, solid(Colour::hex(0x6b4a22)));
    painter.line({9, 3}, {width - 9.0f, 3}, 1.5f, solid(Colour::hex(0x000000, 0.25f)));
    return image;
}

RgbaImage ListArt::rowHighlight(int width, int height) {
    RgbaImage image(width, height);
    ShapePainter painter(image);
    const Box band{0, 0, float(width), float(height)};
    painter.fillRoundedRect(band, 6,
                            verticalGradient(Colour::hex(0xffd76a, 0.85f), Colour::hex(0xd99a2b, 0.85f), 0, band.h));
    painter.strokeRoundedRect(band, 6, 1.5f, solid(Colour::hex(0x8a5a12)));
    return image;
}

RgbaImage ListArt::deleteMark(Look look) {
    RgbaImage image(kDeleteMarkSize, kDeleteMarkSize);
    ShapePainter painter(image);
    const Colour face = look == Look::Hover      ? Colour::hex(0xe2553f)
                        : look == Look::Pushed   ? Colour::hex(0x8e2414)
                        : look == Look::Disabled ? Colour::hex(0x8a9096)
                                                 : Colour::hex(0xc23a26);
    // Moves the box and the cross down together while pushed. The box is 23 high, so its lower
    // edge goes from 25 to 26 and stays inside the 28 pixels.
    const float lift = look == Look::Pushed ? 1.0f : 0.0f;
    const Box box{2, 2 + lift, kDeleteMarkSize - 4.0f, kDeleteMarkSize - 5.0f};
    painter.fillRoundedRect(box, 6,
                            verticalGradient(face.mix(Colour::hex(0xffffff), 0.25f), face, box.y, box.y + box.h));
    painter.strokeRoundedRect(box, 6, 1.5f, solid(Colour::hex(0x4a1208)));
    // The centre is 14, so the arms of the cross run from 8 to 20.
    const float c = kDeleteMarkSize / 2.0f;
    painter.line({c - 6, c - 6 + lift}, {c + 6, c + 6 + lift}, 3, solid(Colour::hex(0xffffff)));
    painter.line({c + 6, c - 6 + lift}, {c - 6, c + 6 + lift}, 3, solid(Colour::hex(0xffffff)));
    return image;
}

RgbaImage ListArt::caret(int height) {
    RgbaImage image(kCaretWidth, height);
    ShapePainter(image).fillRoundedRect({0, 0, float(kCaretWidth), float(height)}, 0, solid(Colour::hex(0x3a250e)));
    return image;
}
