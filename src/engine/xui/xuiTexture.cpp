/*
 * Holds at most one platform image and balances its reference count as images are loaded, created,
 * replaced and dropped. Calls that read or replace the image first go through awaitImage, which
 * lets a document load hand over a pending one; after that they use m_image directly. Pixel reads
 * convert the image's own format to plain alpha bytes.
 */
#include "xuiTexture.h"

#include <algorithm>
#include <cstring>

#include "xuiTextureLoads.h"
#include "zeb.h"

xuiTexture::xuiTexture(zebImage *image) : xuiResource(kKindTexture), m_image(image) {
    if (m_image) ++m_image->refcount;
}

xuiTexture::~xuiTexture() {
    awaitImage();
    release();
}

void xuiTexture::release() {
    if (!m_image) return;
    // Each holder lowers the count and then calls zebFreeTexture, not just the last one, so the
    // count must be down before the call.
    --m_image->refcount;
    zebFreeTexture(m_image);
    m_image = nullptr;
}

void xuiTexture::load(const std::u16string &path) {
    awaitImage();
    release();
    if (xuiTextureLoads *loads = xuiTextureLoads::current())
        loads->queue(*this, path);
    else
        m_image = zebLoadTexture(path.c_str());
}

// Must not call awaitImage: the load calls this while m_loads is still set, and waiting here would
// re-enter the handover of the same file.
void xuiTexture::adopt(zebImage *image) {
    release();
    m_image = image;
}

void xuiTexture::takeLoadedImage() const { m_loads->giveUpTo(m_loadPlace); }

void xuiTexture::create(int32_t width, int32_t height) {
    if (width <= 0 || height <= 0) return;
    awaitImage();
    if (m_image && m_image->w == width && m_image->h == height) return;
    zebImage *image = zebCreateTexture(width, height);
    if (!image) return;
    // The count stays equal to the number of holders, so that the last one frees the image.
    ++image->refcount;
    // Dropped only after the new image exists, so a failed creation keeps the old one.
    release();
    m_image = image;
}

uint8_t xuiTexture::getPixel(int32_t x, int32_t y) const {
    if (!image() || !m_image->pixels || x < 0 || y < 0 || x >= m_image->w || y >= m_image->h) return 0;
    // Switching to the image and back brings its pixels up to date with what was drawn into it.
    zebSetRenderTarget(zebSetRenderTarget(m_image));
    const zebPixelFormat &f = m_image->format;
    const auto *row = static_cast<const uint8_t *>(m_image->pixels) + int64_t(y) * m_image->pitch;
    uint32_t pixel;
    switch (f.bitsPerPixel) {
        case 8:
            pixel = row[x];
            break;
        case 16: {
            uint16_t word;
            // Copied bytewise because the pixel's address need not be aligned for a wider read.
            std::memcpy(&word, row + int64_t(x) * 2, sizeof word);
            pixel = word;
            break;
        }
        case 24: {
            const uint8_t *p = row + int64_t(x) * 3;
            pixel = p[0] | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16);
            break;
        }
        case 32:
            std::memcpy(&pixel, row + int64_t(x) * 4, sizeof pixel);
            break;
        default:
            return 0;
    }
    // A format without an alpha mask is opaque everywhere.
    if (f.amask == 0) return 255;
    if (f.ashift >= 32 || f.aloss >= 8) return 255;
    const uint32_t v = (pixel & f.amask) >> f.ashift;
    // Repeats the high bits in the low ones so that full alpha reaches 255: five bits of 31 give
    // 248 + 7. Above a loss of 4 the right shift count would be negative, hence the other formula
    // below.
    if (f.aloss <= 4) return static_cast<uint8_t>((v << f.aloss) + (v >> (8 - 2 * f.aloss)));
    // Fewer than four alpha bits: spread the value over the byte.
    const uint32_t top = (1u << (8 - f.aloss)) - 1;
    // Two bits have a top of 3, so a value of 2 becomes 170.
    return static_cast<uint8_t>(std::min(v, top) * 255 / top);
}

bool xuiTexture::readAlpha(const xuiRect &rect, std::vector<uint8_t> &out) const {
    if (!image() || !m_image->pixels || rect.isEmpty() || !rect.isInside({0, 0, m_image->w, m_image->h})) return false;
    const zebPixelFormat &f = m_image->format;
    // Only a whole alpha byte per 32-bit pixel passes, which lets the loop below use one shift per
    // pixel. getPixel covers the other layouts.
    if (f.bitsPerPixel != 32 || f.aloss != 0 || f.ashift >= 32 || (f.amask >> f.ashift) != 0xff) return false;
    zebSetRenderTarget(zebSetRenderTarget(m_image));
    out.resize(size_t(rect.w) * size_t(rect.h));
    uint8_t *to = out.data();
    const int shift = f.ashift;
    for (int64_t y = rect.y; y < rect.bottom(); ++y) {
        const auto *row =
            reinterpret_cast<const uint32_t *>(static_cast<const uint8_t *>(m_image->pixels) + y * m_image->pitch) +
            rect.x;
        for (int32_t x = 0; x < rect.w; ++x) to[x] = static_cast<uint8_t>(row[x] >> shift);
        to += rect.w;
    }
    return true;
}

void xuiTexture::setAlpha(int32_t value, int32_t mode) {
    // The alpha is stored in the image itself: without one the call is lost, and holders sharing
    // an image share the change.
    if (!image()) return;
    if (mode == kAlphaValue)
        m_image->alpha = static_cast<uint8_t>(std::clamp(value, 0, 255));
    else if (mode == kAlphaOpaque)
        m_image->alpha = 255;
}
