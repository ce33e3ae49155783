#include "zebTransform.h"

#include "zebBilinearScale.h"
#include "zebImageData.h"
#include "zebPremultiply.h"
#include "zebRenderer.h"

#include <algorithm>
#include <cmath>
#include <new>

void zebTransform::turn(double degrees, double &cosine, double &sine) {
    double reduced = std::fmod(degrees, 360.0);
    if (reduced < 0) reduced += 360.0;
    // Quarter turns are exact, so they move pixels without blurring them.
    static const double quarter[4][2] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    if (std::fmod(reduced, 90.0) == 0.0) {
        const double *q = quarter[int(reduced / 90.0) % 4];
        cosine = q[0];
        sine = q[1];
        return;
    }
    double radians = reduced * M_PI / 180.0;
    cosine = std::cos(radians);
    sine = std::sin(radians);
}

zebImage *zebTransform::make(zebImage *image, double degrees, double scaleX, double scaleY, bool smooth) {
    zebImageData *source = zebImageData::of(image);
    if (!source || !std::isfinite(degrees) || !std::isfinite(scaleX) || !std::isfinite(scaleY) || scaleX <= 0 ||
        scaleY <= 0)
        return nullptr;
    double c, s;
    turn(degrees, c, s);
    double sw = image->w * scaleX, sh = image->h * scaleY;
    // A hair below whole numbers still rounds down, against floating error.
    double w = std::ceil(std::fabs(sw * c) + std::fabs(sh * s) - 1e-6);
    double h = std::ceil(std::fabs(sw * s) + std::fabs(sh * c) - 1e-6);
    w = std::max(w, 1.0);
    h = std::max(h, 1.0);
    if (w > zebImageData::maxSide || h > zebImageData::maxSide || !zebImageData::sizeAllowed(int64_t(w), int64_t(h)))
        return nullptr;
    const auto cw = int32_t(w), ch = int32_t(h);
    // From a copy pixel back to the source: undo the centring, the turn
    // (counter-clockwise on screen, where y grows downwards) and the scale.
    double cx = w / 2, cy = h / 2, sx = image->w / 2.0, sy = image->h / 2.0;
    pixman_f_transform_t back;
    pixman_f_transform_init_identity(&back);
    back.m[0][0] = c / scaleX;
    back.m[0][1] = -s / scaleX;
    back.m[0][2] = sx - (c * cx - s * cy) / scaleX;
    back.m[1][0] = s / scaleY;
    back.m[1][1] = c / scaleY;
    back.m[1][2] = sy - (s * cx + c * cy) / scaleY;
    pixman_transform_t fixed;
    if (!pixman_transform_from_pixman_f_transform(&fixed, &back)) return nullptr;
    zebPixelBuffer made;
    try {
        made = zebPixelBuffer(size_t(cw) * size_t(ch) * 4);
    } catch (const std::bad_alloc &) {
        return nullptr;
    }
    // A form the source gets only for this copy goes with it: drawn unscaled, the source needs none.
    const bool sourceHadForm = source->derived();
    auto *copyPixels = reinterpret_cast<uint32_t *>(made.data());
    // The copy's own pixels take the premultiplied result, then are made straight where they
    // stand: the copy keeps no second form, and draws from them as they are.
    pixman_image_t *into = pixman_image_create_bits(PIXMAN_a8r8g8b8, cw, ch, copyPixels, cw * 4);
    pixman_image_t *pixels = into ? source->source() : nullptr;
    if (!pixels) {
        if (into) pixman_image_unref(into);
        return nullptr;
    }
    // A plain scale keeps its edges solid; a turned copy fades out at them. A smooth plain scale
    // blends each copy row down from two source rows blended across once for all the copy rows
    // that share them, where pixman blends four pixels for each: the same pixels, less work.
    const bool plain = s == 0.0;
    if (!(smooth && plain && zebBilinearScale::applies(fixed) &&
          zebBilinearScale::scale(pixels, fixed, copyPixels, cw, ch))) {
        pixman_image_set_transform(pixels, &fixed);
        pixman_image_set_filter(pixels, smooth ? PIXMAN_FILTER_BILINEAR : PIXMAN_FILTER_NEAREST, nullptr, 0);
        pixman_image_set_repeat(pixels, plain ? PIXMAN_REPEAT_PAD : PIXMAN_REPEAT_NONE);
        pixman_image_composite32(PIXMAN_OP_SRC, pixels, nullptr, into, 0, 0, 0, 0, 0, 0, cw, ch);
        pixman_image_set_transform(pixels, nullptr);
        pixman_image_set_filter(pixels, PIXMAN_FILTER_NEAREST, nullptr, 0);
        pixman_image_set_repeat(pixels, PIXMAN_REPEAT_NONE);
    }
    pixman_image_unref(into);
    if (!sourceHadForm) source->releaseForm();
    for (size_t i = 0; i < size_t(cw) * size_t(ch); ++i) copyPixels[i] = zebPremultiply::toStraight(copyPixels[i]);
    return zebImageAdopt(cw, ch, std::move(made));
}

extern "C" {

ZEB_API zebImage *zebSDLRotateTexture(zebImage *image, double degrees, int32_t smooth) {
    return zebTransform::make(image, degrees, 1.0, 1.0, smooth != 0);
}

ZEB_API zebImage *zebSDLScaleTexture(zebImage *image, double scaleX, double scaleY, int32_t smooth) {
    return zebTransform::make(image, 0.0, scaleX, scaleY, smooth != 0);
}

ZEB_API zebImage *zebSDLTransformTexture(zebImage *image, double degrees, double scaleX, double scaleY,
                                         int32_t smooth) {
    return zebTransform::make(image, degrees, scaleX, scaleY, smooth != 0);
}

}  // extern "C"
