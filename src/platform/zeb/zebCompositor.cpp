#include "zebCompositor.h"

#include "zebPremultiply.h"
#include "zebStraightBlend.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

namespace {
pixman_color_t pixmanColor(uint32_t premultiplied) {
    auto wide = [](uint32_t c) { return uint16_t((c & 255) * 257); };
    return {wide(premultiplied >> 16), wide(premultiplied >> 8), wide(premultiplied), wide(premultiplied >> 24)};
}

pixman_box32_t pixmanBox(const zebBox &box) { return {box.x0, box.y0, box.x1, box.y1}; }

// A private copy of an image's premultiplied pixels, for drawing an image into itself.
struct zebSnapshot {
    std::vector<uint32_t> pixels;
    pixman_image_t *image = nullptr;
    zebSnapshot(const zebSnapshot &) = delete;
    zebSnapshot &operator=(const zebSnapshot &) = delete;
    explicit zebSnapshot(pixman_image_t *form) {
        const int w = pixman_image_get_width(form), h = pixman_image_get_height(form);
        const int stride = pixman_image_get_stride(form);
        const auto *rows = reinterpret_cast<const uint8_t *>(pixman_image_get_data(form));
        pixels.resize(size_t(w) * size_t(h));
        for (int y = 0; y < h; ++y)
            std::memcpy(&pixels[size_t(y) * size_t(w)], rows + int64_t(y) * stride, size_t(w) * 4);
        image = pixman_image_create_bits(PIXMAN_a8r8g8b8, w, h, pixels.data(), w * 4);
    }
    ~zebSnapshot() {
        if (image) pixman_image_unref(image);
    }
};
void writeRowIfChanged(uint8_t *to, const void *from, size_t bytes) {
    if (std::memcmp(to, from, bytes) != 0) std::memcpy(to, from, bytes);
}
}  // namespace

void zebCompositor::clear(zebImageData &target, const zebBox &box, uint32_t argb) {
    zebBox area = box.intersect(target.bounds());
    if (area.empty()) return;
    pixman_image_t *form = target.target((argb >> 24) == 255, area.contains(target.bounds()));
    if (!form) return;
    zebImage *image = target.image();
    // Rows that hold the value already are left alone: the pages of an image never drawn stay
    // unwritten (a layer cleared to transparent black each time it is used, say). A fresh form
    // holds transparent black already and is not even read.
    const auto w = size_t(area.width());
    const std::vector<uint32_t> premultiplied(w, zebPremultiply::toPremultiplied(argb));
    const int64_t formStride = pixman_image_get_stride(form);
    const bool formHoldsIt = target.blank() && premultiplied[0] == 0;
    for (int32_t y = area.y0; y < area.y1 && !formHoldsIt; ++y)
        writeRowIfChanged(
            reinterpret_cast<uint8_t *>(pixman_image_get_data(form)) + y * formStride + int64_t(area.x0) * 4,
            premultiplied.data(), w * 4);
    // The straight pixels take the value as given, so that it survives exactly.
    zebPixelLayout layout(image->format);
    std::vector<uint32_t> row(w, argb);
    std::vector<uint8_t> packed(w * size_t(layout.bytesPerPixel()));
    layout.packRow(row.data(), packed.data(), int32_t(w));
    // Zeros go only where the straight pixels may hold other bytes.
    const bool zero = std::all_of(packed.begin(), packed.end(), [](uint8_t byte) { return byte == 0; });
    // A form that is the straight pixels themselves (an opaque image cleared opaque) took the
    // value as given already.
    const bool formIsStraight = pixman_image_get_data(form) == image->pixels;
    const zebBox written = formIsStraight ? zebBox{} : zero ? area.intersect(target.straightNonzero()) : area;
    const size_t bytesPerPixel = size_t(layout.bytesPerPixel());
    for (int32_t y = written.y0; y < written.y1; ++y)
        writeRowIfChanged(static_cast<uint8_t *>(image->pixels) + int64_t(y) * image->pitch +
                              int64_t(written.x0) * int64_t(bytesPerPixel),
                          packed.data(), size_t(written.width()) * bytesPerPixel);
    target.straightWritten(area, zero);
    bool opaque = (argb >> 24) == 255;
    target.markDrawn(area, opaque, opaque);
}

void zebCompositor::fill(zebImageData &target, const zebBox &box, uint32_t argb) {
    zebBox area = box.intersect(target.bounds());
    pixman_image_t *form = area.empty() || (argb >> 24) == 0 ? nullptr : target.target(true);
    if (!form) return;
    pixman_color_t color = pixmanColor(zebPremultiply::toPremultiplied(argb));
    pixman_box32_t pbox = pixmanBox(area);
    pixman_image_fill_boxes(PIXMAN_OP_OVER, form, &color, 1, &pbox);
    target.markDrawn(area, true, (argb >> 24) == 255);
}

void zebCompositor::composite(zebImageData &target, const Quad &quad, const zebBox &dest, int32_t sourceX,
                              int32_t sourceY) {
    if (dest.empty() || (quad.blend && quad.alpha == 0)) return;
    bool solid = quad.sourceOpaque && quad.alpha == 255;
    // An opaque source at full strength covers what is below: a plain copy.
    pixman_op_t op = (quad.blend && !solid) ? PIXMAN_OP_OVER : PIXMAN_OP_SRC;
    pixman_image_t *mask = nullptr;
    if (quad.alpha != 255) {
        pixman_color_t strength{0, 0, 0, uint16_t(quad.alpha * 257)};
        mask = pixman_image_create_solid_fill(&strength);
    }
    pixman_image_composite32(op, quad.pixels, mask, quad.to, sourceX, sourceY, 0, 0, dest.x0, dest.y0,
                             int32_t(dest.width()), int32_t(dest.height()));
    if (mask) pixman_image_unref(mask);
    target.markDrawn(dest, quad.blend || solid, solid);
}

void zebCompositor::copy(zebImageData &target, const zebBox &clip, zebImageData &source, const zebBox &sourceRect,
                         const zebBox &destRect, uint8_t alpha, bool blend) {
    Quad quad{clip.intersect(target.bounds()), sourceRect.intersect(source.bounds()), sourceRect, destRect};
    if (sourceRect.empty() || destRect.empty() || quad.sourceArea.empty()) return;
    const bool unscaled = sourceRect.width() == destRect.width() && sourceRect.height() == destRect.height();
    if (unscaled && &source != &target) {
        if (const uint32_t *straight = source.translucentStraight()) {
            quad.alpha = alpha;
            quad.blend = blend;
            copyStraight(target, quad, straight, source.image()->pitch / 4);
            return;
        }
    }
    // An unscaled copy reads only the source area.
    quad.pixels =
        unscaled && &source != &target ? source.source(quad.sourceArea, &quad.originX, &quad.originY) : source.source();
    if (!quad.pixels) return;
    quad.alpha = alpha;
    quad.blend = blend;
    quad.sourceOpaque = source.opaque();
    // Taken before the target's form is asked for, which may replace this one.
    std::optional<zebSnapshot> snapshot;
    if (&source == &target) quad.pixels = snapshot.emplace(quad.pixels).image;
    // Blending over opaque pixels leaves them opaque, and so does replacing them with opaque ones.
    const bool solid = quad.sourceOpaque && alpha == 255;
    int64_t dx = 0, dy = 0;
    const bool overwritesAll = unscaled && (solid || !blend) && unscaledDest(quad, dx, dy).contains(target.bounds());
    quad.to = quad.pixels ? target.target(blend || solid, overwritesAll) : nullptr;
    if (!quad.to) return;
    if (unscaled)
        copyUnscaled(target, quad);
    else
        copyStretched(target, quad);
}

zebBox zebCompositor::unscaledDest(const Quad &quad, int64_t &dx, int64_t &dy) {
    dx = int64_t(quad.destRect.x0) - quad.sourceRect.x0;
    dy = int64_t(quad.destRect.y0) - quad.sourceRect.y0;
    return quad.sourceArea.moved(dx, dy).intersect(quad.visible);
}

void zebCompositor::copyStraight(zebImageData &target, Quad &quad, const uint32_t *straight, int64_t fromStride) {
    int64_t dx = 0, dy = 0;
    zebBox dest = unscaledDest(quad, dx, dy);
    // A translucent source keeps the target opaque only when blended over it.
    quad.to = target.target(quad.blend, !quad.blend && dest.contains(target.bounds()));
    if (!quad.to || (quad.blend && quad.alpha == 0) || dest.empty()) return;
    const int64_t toStride = pixman_image_get_stride(quad.to) / 4;
    auto *to = pixman_image_get_data(quad.to) + dest.y0 * toStride + dest.x0;
    for (int64_t y = 0; y < dest.height(); ++y)
        zebStraightBlend::row(to + y * toStride, straight + (dest.y0 - dy + y) * fromStride + (dest.x0 - dx),
                              dest.width(), quad.alpha, quad.blend);
    target.markDrawn(dest, quad.blend, false);
}

void zebCompositor::copyUnscaled(zebImageData &target, const Quad &quad) {
    int64_t dx = 0, dy = 0;
    zebBox dest = unscaledDest(quad, dx, dy);
    const auto sourceX = int32_t(dest.x0 - dx - quad.originX), sourceY = int32_t(dest.y0 - dy - quad.originY);
    if (copiesExactly(quad))
        copyRows(target, quad, dest, sourceX, sourceY);
    else
        composite(target, quad, dest, sourceX, sourceY);
}

bool zebCompositor::copiesExactly(const Quad &quad) {
    return quad.alpha == 255 && (!quad.blend || quad.sourceOpaque) &&
           pixman_image_get_format(quad.pixels) == PIXMAN_a8r8g8b8 &&
           pixman_image_get_format(quad.to) == PIXMAN_a8r8g8b8;
}

void zebCompositor::copyRows(zebImageData &target, const Quad &quad, const zebBox &dest, int32_t sourceX,
                             int32_t sourceY) {
    if (dest.empty()) return;
    const int64_t fromStride = pixman_image_get_stride(quad.pixels);
    const int64_t toStride = pixman_image_get_stride(quad.to);
    const auto *from = reinterpret_cast<const uint8_t *>(pixman_image_get_data(quad.pixels)) + sourceY * fromStride +
                       int64_t(sourceX) * 4;
    auto *to = reinterpret_cast<uint8_t *>(pixman_image_get_data(quad.to)) + dest.y0 * toStride + int64_t(dest.x0) * 4;
    const size_t rowBytes = size_t(dest.width()) * 4;
    // Whole rows of both images make one block.
    if (int64_t(rowBytes) == fromStride && fromStride == toStride) {
        std::memcpy(to, from, rowBytes * size_t(dest.height()));
    } else {
        for (int64_t y = 0; y < dest.height(); ++y) std::memcpy(to + y * toStride, from + y * fromStride, rowBytes);
    }
    // An opaque source keeps the target opaque, and makes it so when it covers it whole.
    target.markDrawn(dest, quad.sourceOpaque, quad.sourceOpaque);
}

void zebCompositor::copyStretched(zebImageData &target, const Quad &quad) {
    // Destination pixel centres map back into the source rectangle.
    const zebBox &from = quad.sourceRect, &to = quad.destRect, &area = quad.sourceArea;
    double kx = double(to.width()) / double(from.width());
    double ky = double(to.height()) / double(from.height());
    auto edge = [](double v) { return int32_t(std::floor(v + 0.5)); };
    zebBox mapped{edge(to.x0 + (double(area.x0) - from.x0) * kx), edge(to.y0 + (double(area.y0) - from.y0) * ky),
                  edge(to.x0 + (double(area.x1) - from.x0) * kx), edge(to.y0 + (double(area.y1) - from.y0) * ky)};
    zebBox dest = mapped.intersect(to).intersect(quad.visible);
    // The offset into the quad goes into the transform, in source pixels, so
    // that pixman's coordinates stay small however large the quad.
    pixman_f_transform_t scaling;
    pixman_f_transform_init_identity(&scaling);
    scaling.m[0][0] = 1.0 / kx;
    scaling.m[0][2] = from.x0 + (double(dest.x0) - to.x0) / kx;
    scaling.m[1][1] = 1.0 / ky;
    scaling.m[1][2] = from.y0 + (double(dest.y0) - to.y0) / ky;
    pixman_transform_t fixed;
    if (!pixman_transform_from_pixman_f_transform(&fixed, &scaling)) return;
    pixman_image_set_transform(quad.pixels, &fixed);
    pixman_image_set_filter(quad.pixels, PIXMAN_FILTER_BILINEAR, nullptr, 0);
    pixman_image_set_repeat(quad.pixels, PIXMAN_REPEAT_PAD);
    composite(target, quad, dest, 0, 0);
    pixman_image_set_transform(quad.pixels, nullptr);
    pixman_image_set_filter(quad.pixels, PIXMAN_FILTER_NEAREST, nullptr, 0);
    pixman_image_set_repeat(quad.pixels, PIXMAN_REPEAT_NONE);
}
