/*
 * Paints the controls one state at a time: each call returns a new image for the look or flags it
 * is given, and nothing is kept between calls. The layers generally go from back to front as
 * shadow, gradient face, highlight or symbol, and border. Buttons and the slider knob take their
 * colours from a scheme chosen by look, while geometry is written relative to a face box or centre
 * so that a pressed control can move as a whole.
 */
#include "widgetArt.h"

#include "shapePainter.h"

#include <cmath>

namespace {

// The two ends of the face gradient and the edge colour; the round button also fades its symbol
// into the edge colour.
struct Scheme {
    Colour top;
    Colour bottom;
    Colour border;
};

// The faces stay dark enough that the white caption reads on them at 4.5:1 or more.
Scheme buttonScheme(Look look) {
    switch (look) {
        case Look::Hover:
            return {Colour::hex(0x67a3cc), Colour::hex(0x2b5d82), Colour::hex(0xf6d887)};
        case Look::Pushed:
            // Pushed turns the gradient over, dark above and light below, with the normal top
            // colour at the bottom, so the face looks pressed in.
            return {Colour::hex(0x1c3f5a), Colour::hex(0x3a6f96), Colour::hex(0xb8963f)};
        case Look::Disabled:
            return {Colour::hex(0x6a7076), Colour::hex(0x4a5056), Colour::hex(0xa3a3a3)};
        case Look::Normal:
            // Normal leaves the switch for the return below it, which also gives any other value a
            // scheme.
            break;
    }
    return {Colour::hex(0x3a6f96), Colour::hex(0x1f4766), Colour::hex(0xd8b45a)};
}

Scheme knobScheme(Look look) {
    switch (look) {
        case Look::Hover:
            return {Colour::hex(0xfff0b8), Colour::hex(0xd9a233), Colour::hex(0x7a5716)};
        case Look::Pushed:
            return {Colour::hex(0xf5c85a), Colour::hex(0xa8740f), Colour::hex(0x4a3208)};
        // Normal and Disabled share the default colours: the knob has no greyed look.
        default:
            break;
    }
    return {Colour::hex(0xffe08a), Colour::hex(0xc08a1c), Colour::hex(0x6b4a12)};
}

const Colour kShadow = Colour::hex(0x000000, 0.35f);
// White that fades almost to nothing downwards, laid over a face as its gloss.
const Colour kHighlightTop = Colour::hex(0xffffff, 0.35f);
const Colour kHighlightBottom = Colour::hex(0xffffff, 0.04f);

// Ten corners, 36 degrees apart, alternate between the outer and inner radius. The first angle is
// minus a quarter turn, which is straight up because y grows downwards, so one point stands
// upright.
std::vector<Point> star(Point centre, float outer, float inner) {
    std::vector<Point> points;
    for (int i = 0; i < 10; ++i) {
        const float angle = -1.5707964f + i * 0.6283185f;
        const float r = i % 2 == 0 ? outer : inner;
        points.push_back({centre.x + r * std::cos(angle), centre.y + r * std::sin(angle)});
    }
    return points;
}

}  // namespace

RgbaImage WidgetArt::button(Look look, int width) {
    RgbaImage image(width, kButtonHeight);
    ShapePainter painter(image);
    const Scheme scheme = buttonScheme(look);
    const bool pushed = look == Look::Pushed;
    // The face is 6 pixels shorter than the image, which leaves room for the 2 pixel drop and the
    // shadow.
    const Box face{2, pushed ? 3.0f : 1.0f, width - 4.0f, kButtonHeight - 6.0f};
    // The shadow stays still while the face moves: its top is 1 + 3 = 4 at rest and 3 + 1 = 4 when
    // pushed, so a pushed face sits closer to it.
    painter.softRoundedRect({face.x + 1, face.y + (pushed ? 1.0f : 3.0f), face.w - 2, face.h}, 12, 3, kShadow);
    painter.fillRoundedRect(face, 12, verticalGradient(scheme.top, scheme.bottom, face.y, face.y + face.h));
    const Box shine{face.x + 4, face.y + 3, face.w - 8, face.h * 0.42f};
    // A disabled button gets no gloss and looks flat.
    if (look != Look::Disabled)
        painter.fillRoundedRect(shine, 9,
                                verticalGradient(kHighlightTop, kHighlightBottom, shine.y, shine.y + shine.h));
    // Stroked after the gloss so that the border stays clean along the whole edge.
    painter.strokeRoundedRect(face, 12, 2, solid(scheme.border));
    return image;
}

RgbaImage WidgetArt::roundButton(Look look, Symbol symbol) {
    RgbaImage image(kRoundSize, kRoundSize);
    ShapePainter painter(image);
    const Scheme scheme = buttonScheme(look);
    // Positive values move down, so a pushed face, its gloss and its symbol sink by one pixel; the
    // shadow keeps its place.
    const float lift = look == Look::Pushed ? 1.0f : 0.0f;
    const Point centre{32, 31 + lift};
    painter.softCircle({32, 34}, 27, 3, kShadow);
    // The border is a full disc of radius 28, and the face of radius 26 on top leaves a ring 2
    // pixels wide.
    painter.fillCircle(centre, 28, solid(scheme.border));
    painter.fillCircle(centre, 26, verticalGradient(scheme.top, scheme.bottom, centre.y - 26, centre.y + 26));
    if (look != Look::Disabled)
        painter.fillCircle({32, 22 + lift}, 15, verticalGradient(kHighlightTop, kHighlightBottom, 7, 30));
    const Colour starColour = look == Look::Disabled ? Colour::hex(0xc8c8c8) : Colour::hex(0xffe9a0);
    // The range fits the star, whose top point is 15 above the centre and whose lowest points are
    // about 12 below it.
    const Paint symbolPaint = verticalGradient(starColour, scheme.border, centre.y - 15, centre.y + 12);
    if (symbol == Symbol::Star) {
        painter.fillPolygon(star(centre, 15, 6.5f), symbolPaint);
    } else {
        // The sign of tip turns the triangle: for ArrowUp the point is 13 above the centre and the
        // base 7.8 below, and ArrowDown mirrors this.
        const float tip = symbol == Symbol::ArrowUp ? -13.0f : 13.0f;
        painter.fillPolygon({{centre.x, centre.y + tip},
                             {centre.x + 14, centre.y - tip * 0.6f},
                             {centre.x - 14, centre.y - tip * 0.6f}},
                            symbolPaint);
    }
    return image;
}

RgbaImage WidgetArt::roundMask() {
    RgbaImage image(kRoundSize, kRoundSize);
    // Must keep the centre and radius of the border disc that roundButton draws at rest, or the
    // mask and the visible button drift apart.
    ShapePainter(image).fillCircle({32, 31}, 28, solid(Colour::hex(0xffffff)));
    return image;
}

RgbaImage WidgetArt::checkbox(bool checked, bool over) {
    RgbaImage image(kCheckboxSize, kCheckboxSize);
    ShapePainter painter(image);
    const Box box{3, 3, 26, 26};
    painter.softRoundedRect({3, 5, 26, 26}, 6, 2, Colour::hex(0x000000, 0.3f));
    const Colour top = over ? Colour::hex(0xffffff) : Colour::hex(0xfff8e6);
    const Colour bottom = over ? Colour::hex(0xf3e4bd) : Colour::hex(0xe9d7ad);
    painter.fillRoundedRect(box, 6, verticalGradient(top, bottom, box.y, box.y + box.h));
    painter.strokeRoundedRect(box, 6, 2, solid(over ? Colour::hex(0xb07d2a) : Colour::hex(0x6b4a22)));
    if (checked) {
        const Paint tick = solid(over ? Colour::hex(0x3fa043) : Colour::hex(0x2f7d32));
        // The two strokes share the point (14, 21), so the tick has no gap at its corner.
        painter.line({9.5f, 16}, {14, 21}, 4, tick);
        painter.line({14, 21}, {23, 10}, 4, tick);
    }
    return image;
}

RgbaImage WidgetArt::sliderBack() {
    RgbaImage image(kSliderWidth, kSliderHeight);
    ShapePainter painter(image);
    const Box track{1, 1, kSliderWidth - 2.0f, kSliderHeight - 2.0f};
    // Dark above and lighter below, the reverse of a raised face, makes the track look like a
    // groove.
    painter.fillRoundedRect(track, 5,
                            verticalGradient(Colour::hex(0x1b2a36), Colour::hex(0x3a5568), track.y, track.y + track.h));
    painter.strokeRoundedRect(track, 5, 1, solid(Colour::hex(0x0f1820)));
    return image;
}

RgbaImage WidgetArt::sliderKnob(Look look) {
    RgbaImage image(kKnobWidth, kKnobHeight);
    ShapePainter painter(image);
    const Scheme scheme = knobScheme(look);
    // The 3 pixels of spare height are 1 above the body and 2 below, where the shadow shows.
    const Box body{2, 1, kKnobWidth - 4.0f, kKnobHeight - 3.0f};
    painter.softRoundedRect({2, 3, body.w, body.h}, 5, 2, kShadow);
    painter.fillRoundedRect(body, 5, verticalGradient(scheme.top, scheme.bottom, body.y, body.y + body.h));
    painter.strokeRoundedRect(body, 5, 1.5f, solid(scheme.border));
    // Three grip lines centred on the body, whose middle is (10, 13.5). The half coordinates put a
    // line of thickness 1 on a single pixel row: y = 10.5 covers 10 to 11.
    for (float y : {10.5f, 13.5f, 16.5f}) painter.line({6.5f, y}, {13.5f, y}, 1, solid(scheme.border.withAlpha(0.55f)));
    return image;
}

RgbaImage WidgetArt::cursorArrow() {
    RgbaImage image(kCursorSize, kCursorSize);
    ShapePainter painter(image);
    // The first point is the tip, so moving it means moving the cursor's hot spot too.
    const std::vector<Point> arrow{{1, 1}, {1, 22}, {6, 17.5f}, {9.5f, 25.5f}, {13, 24}, {9.5f, 16.5f}, {16, 16.5f}};
    std::vector<Point> shadow;
    // The shadow is the same outline shifted by 2, still inside the 32 pixel canvas: its farthest
    // corners reach x = 18 and y = 27.5.
    for (const Point &p : arrow) shadow.push_back({p.x + 2, p.y + 2});
    painter.fillPolygon(shadow, solid(kShadow));
    painter.fillPolygon(arrow, verticalGradient(Colour::hex(0xffffff), Colour::hex(0xe8e0cc), 1, 26));
    painter.strokePolygon(arrow, 1.5f, solid(Colour::hex(0x1a1a1a)));
    return image;
}

RgbaImage WidgetArt::cursorHand() {
    RgbaImage image(kCursorSize, kCursorSize);
    ShapePainter painter(image);
    // The hand as round-ended strokes: fingers, thumb and a palm.
    struct Stroke {
        Point a, b;
        float thickness;
    };
    // The first stroke is the pointing finger. Its upper end is at y = 3.5 with a radius of 2.5,
    // which puts the fingertip at y = 1.
    const std::vector<Stroke> fingers{{{12, 3.5f}, {12, 16}, 5},
                                      {{16.5f, 10}, {16.5f, 17}, 5},
                                      {{21, 11.5f}, {21, 18}, 5},
                                      {{25, 13.5f}, {25, 19}, 4.5f},
                                      {{7, 17}, {11, 22.5f}, 5}};
    const Box palm{9.5f, 14, 18, 13};
    // Draws the whole silhouette, shifted by dx and dy and widened by grow / 2 on every side; the
    // palm's corner radius grows as well, so its outline keeps an even thickness.
    auto drawHand = [&](float dx, float dy, float grow, const Paint &paint) {
        for (const Stroke &s : fingers)
            painter.line({s.a.x + dx, s.a.y + dy}, {s.b.x + dx, s.b.y + dy}, s.thickness + grow, paint);
        painter.fillRoundedRect({palm.x + dx - grow / 2, palm.y + dy - grow / 2, palm.w + grow, palm.h + grow},
                                5 + grow / 2, paint);
    };
    drawHand(2, 2, 3, solid(kShadow));
    // The dark hand is 1.5 pixels larger all round than the light one painted over it, and what
    // remains visible is the outline. Painting it finger by finger would leave dark edges inside
    // the hand.
    drawHand(0, 0, 3, solid(Colour::hex(0x1a1a1a)));
    drawHand(0, 0, 0, verticalGradient(Colour::hex(0xffffff), Colour::hex(0xe8e0cc), 1, 28));
    // Marks the gaps between the fingers, which merge in the light pass; each x is midway between
    // two neighbours, such as 14.25 between 12 and 16.5.
    for (float x : {14.25f, 18.75f, 23.0f}) painter.line({x, 12.5f}, {x, 17}, 1, solid(Colour::hex(0x1a1a1a, 0.6f)));
    return image;
}

RgbaImage WidgetArt::panel(int width, int height) {
    RgbaImage image(width, height);
    ShapePainter painter(image);
    // The margins are uneven, 4 at the left and top but 6 at the right and 8 at the bottom,
    // because the shadow falls that way.
    const Box body{4, 4, width - 10.0f, height - 12.0f};
    painter.softRoundedRect({body.x + 2, body.y + 4, body.w, body.h}, 18, 6, Colour::hex(0x000000, 0.4f));
    painter.fillRoundedRect(body, 18,
                            verticalGradient(Colour::hex(0xf6e7c4), Colour::hex(0xdcc28c), body.y, body.y + body.h));
    painter.strokeRoundedRect(body, 18, 3, solid(Colour::hex(0x6b4a22)));
    painter.strokeRoundedRect({body.x + 8, body.y + 8, body.w - 16, body.h - 16}, 12, 1.5f,
                              solid(Colour::hex(0xb8903a, 0.8f)));
    return image;
}
