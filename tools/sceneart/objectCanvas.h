// Painting one findable object in the units of its pose: outlined shapes in a
// cartoon-painted style (a dark rim, light from above), holes punched through,
// small details and highlights.
#pragma once
#include "pose.h"
#include "rgbaImage.h"
#include "shapePainter.h"

#include <vector>

class ObjectCanvas {
public:
    // The rim is drawn this many pixels wide whatever the scale.
    static constexpr float kRim = 1.6f;

    ObjectCanvas(RgbaImage &image, const Pose &pose) : image_(image), pose_(pose), painter_(image) {}

    // Outlined shapes, shaded from light at the top to darker at the bottom.
    void disc(float x, float y, float r, const Colour &colour);
    void ellipse(float x, float y, float rx, float ry, const Colour &colour);
    // A disc with a round hole through it, rimmed on both edges.
    void ring(float x, float y, float r, float hole, const Colour &colour);
    void shape(const std::vector<Point> &units, const Colour &colour);
    void bar(float x1, float y1, float x2, float y2, float thickness, const Colour &colour);
    // A tube along the points (closed when asked), rimmed as one piece.
    void tube(const std::vector<Point> &units, float thickness, const Colour &colour, bool closed);
    // Several bars rimmed as one piece (a frame, a snowflake): the rims first, then the colour.
    struct Segment {
        float x1, y1, x2, y2;
    };
    void bars(const std::vector<Segment> &segments, float thickness, const Colour &colour);

    // Holes through everything drawn so far, with a rim on what is left around them
    // (a hole at an edge takes a bite out of the outline).
    void hole(float x, float y, float r);
    void holeShape(const std::vector<Point> &units);
    // A cut without rim (the gap between two parts).
    void cut(float x1, float y1, float x2, float y2, float thickness);

    // Details without rim: lines, dots and flat patches.
    void stroke(float x1, float y1, float x2, float y2, float thickness, const Colour &colour);
    void dot(float x, float y, float r, const Colour &colour);
    void patch(const std::vector<Point> &units, const Colour &colour);
    // A soft white gleam.
    void shine(float x, float y, float r, float strength = 0.55f);

    // Points of an ellipse (or arc) in units, for shapes.
    static std::vector<Point> arc(float x, float y, float rx, float ry, float from, float to, int steps);
    static Colour rimOf(const Colour &colour);

private:
    std::vector<Point> toPixels(const std::vector<Point> &units) const;
    Paint shade(const Colour &colour, float y, float halfHeight) const;
    float extentY(const std::vector<Point> &pixels, float &middle) const;
    // Darkens the drawn pixels within the ring between the radii, adding no alpha.
    void darkenRing(Point centre, float inner, float outer);

    RgbaImage &image_;
    Pose pose_;
    ShapePainter painter_;
};
