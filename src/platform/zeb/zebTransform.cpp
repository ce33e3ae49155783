#include "zebTransform.h"

#include "zebBilinearScale.h"
#include "zebImageData.h"
#include "zebPremultiply.h"
#include "zebRenderer.h"
#include "zebTransformAhead.h"
#include "zebTransformCache.h"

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

bool zebTransform::plan(int32_t sourceW, int32_t sourceH, const Request &request, Plan &plan) {
    const double scaleX = request.scaleX, scaleY = request.scaleY;
    if (!std::isfinite(request.degrees) || !std::isfinite(scaleX) || !std::isfinite(scaleY) || scaleX <= 0 ||
        scaleY <= 0)
        return false;
    double c, s;
    turn(request.degrees, c, s);
    double sw = sourceW * scaleX, sh = sourceH * scaleY;
    // A hair below whole numbers still rounds down, against floating error.
    double w = std::ceil(std::fabs(sw * c) + std::fabs(sh * s) - 1e-6);
    double h = std::ceil(std::fabs(sw * s) + std::fabs(sh * c) - 1e-6);
    w = std::max(w, 1.0);
    h = std::max(h, 1.0);
    if (w > zebImageData::maxSide || h > zebImageData::maxSide || !zebImageData::sizeAllowed(int64_t(w), int64_t(h)))
        return false;
    // From a copy pixel back to the source: undo the centring, the turn
    // (counter-clockwise on screen, where y grows downwards) and the scale.
    double cx = w / 2, cy = h / 2, sx = sourceW / 2.0, sy = sourceH / 2.0;
    pixman_f_transform_t back;
    pixman_f_transform_init_identity(&back);
    back.m[0][0] = c / scaleX;
    back.m[0][1] = -s / scaleX;
    back.m[0][2] = sx - (c * cx - s * cy) / scaleX;
    back.m[1][0] = s / scaleY;
    back.m[1][1] = c / scaleY;
    back.m[1][2] = sy - (s * cx + c * cy) / scaleY;
    if (!pixman_transform_from_pixman_f_transform(&plan.back, &back)) return false;
    plan.w = int32_t(w);
    plan.h = int32_t(h);
    plan.turned = s != 0.0;
    // The copy's sides, each under its unrounded length plus one, have their largest product at
    // 45 degrees, where each is (sw + sh) / sqrt(2).
    const double side = (sw + sh) * M_SQRT1_2 + 1.0;
    plan.room = c == 1.0 ? 0 : size_t(side * side) * 4;
    return true;
}

zebPixelBuffer zebTransform::compose(pixman_image_t *premultiplied, const Plan &plan, bool smooth) {
    zebPixelBuffer made;
    try {
        made = zebPixelBuffer(size_t(plan.w) * size_t(plan.h) * 4, plan.room);
    } catch (const std::bad_alloc &) {
        return {};
    }
    auto *copyPixels = reinterpret_cast<uint32_t *>(made.data());
    // The copy's own pixels take the premultiplied result, then are made straight where they
    // stand: the copy keeps no second form, and draws from them as they are.
    pixman_image_t *into = pixman_image_create_bits(PIXMAN_a8r8g8b8, plan.w, plan.h, copyPixels, plan.w * 4);
    if (!into) return {};
    // A plain scale keeps its edges solid; a turned copy fades out at them. A smooth plain scale
    // blends each copy row down from two source rows blended across once for all the copy rows
    // that share them, where pixman blends four pixels for each: the same pixels, less work.
    if (!(smooth && !plan.turned && zebBilinearScale::applies(plan.back) &&
          zebBilinearScale::scale(premultiplied, plan.back, copyPixels, plan.w, plan.h))) {
        pixman_image_set_transform(premultiplied, &plan.back);
        pixman_image_set_filter(premultiplied, smooth ? PIXMAN_FILTER_BILINEAR : PIXMAN_FILTER_NEAREST, nullptr, 0);
        pixman_image_set_repeat(premultiplied, plan.turned ? PIXMAN_REPEAT_NONE : PIXMAN_REPEAT_PAD);
        pixman_image_composite32(PIXMAN_OP_SRC, premultiplied, nullptr, into, 0, 0, 0, 0, 0, 0, plan.w, plan.h);
        pixman_image_set_transform(premultiplied, nullptr);
        pixman_image_set_filter(premultiplied, PIXMAN_FILTER_NEAREST, nullptr, 0);
        pixman_image_set_repeat(premultiplied, PIXMAN_REPEAT_NONE);
    }
    pixman_image_unref(into);
    for (size_t i = 0; i < size_t(plan.w) * size_t(plan.h); ++i)
        copyPixels[i] = zebPremultiply::toStraight(copyPixels[i]);
    return made;
}

zebImage *zebTransform::make(zebImage *image, const Request &request) {
    zebImageData *source = zebImageData::of(image);
    Plan plan;
    if (!source || !zebTransform::plan(image->w, image->h, request, plan)) return nullptr;
    if (zebImage *ahead = zebTransformAhead::instance().take(image, request)) return ahead;
    // A form the source gets only for this copy goes with it: drawn unscaled, the source needs none.
    const bool sourceHadForm = source->derived();
    pixman_image_t *pixels = source->source();
    if (!pixels) return nullptr;
    zebTransformCache &cache = zebTransformCache::instance();
    zebImage *copy = cache.take(pixels, request);
    if (!copy) {
        zebPixelBuffer made = compose(pixels, plan, request.smooth);
        if (made.size()) {
            cache.keep(pixels, request, plan, made);
            copy = zebImageAdopt(plan.w, plan.h, std::move(made));
        }
    }
    if (!sourceHadForm) source->releaseForm();
    return copy;
}

extern "C" {

ZEB_API zebImage *zebSDLRotateTexture(zebImage *image, double degrees, int32_t smooth) {
    return zebTransform::make(image, {degrees, 1.0, 1.0, smooth != 0});
}

ZEB_API zebImage *zebSDLScaleTexture(zebImage *image, double scaleX, double scaleY, int32_t smooth) {
    return zebTransform::make(image, {0.0, scaleX, scaleY, smooth != 0});
}

ZEB_API zebImage *zebSDLTransformTexture(zebImage *image, double degrees, double scaleX, double scaleY,
                                         int32_t smooth) {
    return zebTransform::make(image, {degrees, scaleX, scaleY, smooth != 0});
}

ZEB_API void zebSDLPrepareTransformTexture(zebImage *image, double degrees, double scaleX, double scaleY,
                                           int32_t smooth) {
    zebTransformAhead::instance().prepare(image, {degrees, scaleX, scaleY, smooth != 0});
}

}  // extern "C"
