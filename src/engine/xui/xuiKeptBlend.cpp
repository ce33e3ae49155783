/*
 * Saves repeated blending by composing the image beneath and the translucent one into a texture
 * once and drawing that texture opaque from then on. draw checks that a single full-strength image
 * lies under the whole area and describes the pair in a key; an equal key reuses the last result,
 * success or failure, while a different one goes through drop and make.
 */
#include "xuiKeptBlend.h"

#include "xuiDrawContext.h"
#include "xuiTexture.h"
#include "zeb.h"

xuiKeptBlend::xuiKeptBlend() = default;

xuiKeptBlend::~xuiKeptBlend() = default;

bool xuiKeptBlend::draw(xuiDrawContext &context, const xuiRect &source, const xuiTexture &texture, int32_t dx,
                        int32_t dy) {
    const xuiRect area = context.textureArea(source, texture, dx, dy);
    if (area.isEmpty() || texture.alpha() == 0) return false;
    const xuiDrawContext::Drawing *under = context.lastDrawingOver(area);
    if (!under || !under->image || under->alpha != 255 || !area.isInside(under->area)) return false;
    // Its own copy beneath it (drawn twice in one pass) is no picture to blend over.
    if (m_blend && under->image == m_blend->image()) return false;
    const xuiPoint origin = context.origin();
    // The over corner is where the texture's pixel (0, 0) would land on the target: with origin x
    // 100, dx 10 and source.x 64 it is 46. Adding source.x back below gives 110, the left edge of
    // the drawn part.
    Key key{under->image,
            {under->place.x, under->place.y},
            texture.image(),
            {xuiSaturate(int64_t(origin.x) + dx - source.x), xuiSaturate(int64_t(origin.y) + dy - source.y)},
            texture.alpha(),
            {}};
    // The whole drawn part of the texture, as far as the under image reaches.
    key.area = xuiRect::intersection(source, xuiRect(0, 0, texture.width(), texture.height()));
    key.area.x = xuiSaturate(int64_t(key.area.x) + key.overCorner.x);
    key.area.y = xuiSaturate(int64_t(key.area.y) + key.overCorner.y);
    key.area.intersect(under->place);
    if (!area.isInside(key.area)) return false;
    if (!(key == m_key)) {
        drop();
        // drop clears m_key, so the new key must be stored after it.
        m_key = key;
        m_usable = make(key, under->image, texture);
    }
    if (!m_usable) return false;
    m_blend->setAlpha(255, xuiTexture::kAlphaOpaque);
    // The key's area is in target coordinates, so the origin is taken off again for drawTexture.
    context.drawTexture(xuiRect(0, 0, key.area.w, key.area.h), m_blend.get(),
                        xuiSaturate(int64_t(key.area.x) - origin.x), xuiSaturate(int64_t(key.area.y) - origin.y));
    return true;
}

void xuiKeptBlend::drop() {
    m_blend.reset();
    m_under.reset();
    m_over.reset();
    m_key = {};
    m_usable = false;
}

bool xuiKeptBlend::make(const Key &key, zebImage *under, const xuiTexture &over) {
    auto blend = std::make_unique<xuiTexture>();
    blend->create(key.area.w, key.area.h);
    if (!blend->image()) return false;
    auto underHeld = std::make_unique<xuiTexture>(under);
    xuiDrawContext into(blend.get());
    into.setClipRect(xuiRect(0, 0, key.area.w, key.area.h));
    // Drawn at full strength, as the target holds it; the image's own alpha byte is its other
    // holders' and is given back.
    const uint8_t underAlpha = underHeld->alpha();
    underHeld->setAlpha(255, xuiTexture::kAlphaOpaque);
    // Area minus corner leads back to the image's own pixels: 110 - 46 = 64 in the example of
    // draw.
    into.drawTexture(xuiRect(xuiSaturate(int64_t(key.area.x) - key.underCorner.x),
                             xuiSaturate(int64_t(key.area.y) - key.underCorner.y), key.area.w, key.area.h),
                     underHeld.get(), 0, 0);
    underHeld->setAlpha(underAlpha, xuiTexture::kAlphaValue);
    // Over translucent pixels the target's result would depend on what lay beneath them.
    if (!opaque(blend->image())) return false;
    into.drawTexture(xuiRect(xuiSaturate(int64_t(key.area.x) - key.overCorner.x),
                             xuiSaturate(int64_t(key.area.y) - key.overCorner.y), key.area.w, key.area.h),
                     &over, 0, 0);
    // The members are set only once everything has succeeded, so a failed make leaves them empty,
    // as drop left them.
    m_under = std::move(underHeld);
    m_over = std::make_unique<xuiTexture>(over.image());
    m_blend = std::move(blend);
    return true;
}

bool xuiKeptBlend::opaque(zebImage *image) {
    if (zebLockTexture(image) != 0 || !image->pixels) return false;
    const uint32_t mask = image->format.amask;
    // Only 32-bit pixels with an alpha mask can be judged here; an image of another format counts
    // as not opaque, and no blend is kept.
    bool opaque = image->format.bitsPerPixel == 32 && mask != 0;
    for (int32_t y = 0; y < image->h && opaque; ++y) {
        // Rows lie pitch bytes apart, which may be more than the pixels fill, so the row is found
        // through a byte pointer.
        const auto *row =
            reinterpret_cast<const uint32_t *>(static_cast<const uint8_t *>(image->pixels) + int64_t(y) * image->pitch);
        for (int32_t x = 0; x < image->w && opaque; ++x) opaque = (row[x] & mask) == mask;
    }
    zebUnlockTexture(image);
    return opaque;
}
