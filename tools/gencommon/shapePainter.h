// Anti-aliased shapes painted into an RgbaImage: each shape is a signed
// distance (negative inside), and a pixel takes the part of the shape that
// covers its centre's unit square.
#pragma once
#include "rgbaImage.h"

#include <functional>
#include <vector>

struct Point {
    float x = 0;
    float y = 0;
};

struct Box {
    float x = 0, y = 0, w = 0, h = 0;
};

// The colour of a shape at a point of the image.
using Paint = std::function<Colour(float x, float y)>;

Paint solid(const Colour &colour);
// From top at y0 to bottom at y1, held beyond both ends.
Paint verticalGradient(const Colour &top, const Colour &bottom, float y0, float y1);

class ShapePainter {
public:
    // A painter in erase mode punches every shape it draws out of the picture
    // (the paint is not used): holes and cut-outs.
    enum class Mode { Paint, Erase };

    explicit ShapePainter(RgbaImage &image, Mode mode = Mode::Paint) : image_(image), mode_(mode) {}

    void fillRoundedRect(const Box &box, float radius, const Paint &paint);
    // A line of the given thickness along the inside of the rounded rectangle's edge.
    void strokeRoundedRect(const Box &box, float radius, float thickness, const Paint &paint);
    // A blurred rounded rectangle: the edge fades out over softness pixels.
    void softRoundedRect(const Box &box, float radius, float softness, const Colour &colour);
    void fillCircle(Point centre, float radius, const Paint &paint);
    void softCircle(Point centre, float radius, float softness, const Colour &colour);
    // A segment with round ends.
    void line(Point a, Point b, float thickness, const Paint &paint);
    // A polygon (even-odd rule), sampled 4 x 4 per pixel.
    void fillPolygon(const std::vector<Point> &points, const Paint &paint);
    // Everything below the curve y = height(x), with an anti-aliased top edge.
    void fillBelow(const std::function<float(float)> &height, const Paint &paint);
    // The closed outline of the polygon, centred on its edges, with round corners.
    void strokePolygon(const std::vector<Point> &points, float thickness, const Paint &paint);

private:
    // Paints coverage(x, y) over the pixels of the box, clipped to the image.
    void cover(const Box &bounds, const std::function<float(float, float)> &coverage, const Paint &paint);
    void apply(int x, int y, const Paint &paint, float coverage);

    RgbaImage &image_;
    Mode mode_;
};
