// One platform image with a reference count shared with the platform library: the last holder
// frees it. Reads a pixel's alpha for per-pixel hit tests and sets the image's overall alpha.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>
#include "xuiRect.h"
#include "xuiResource.h"
#include "zebPlatform.h"

class xuiTextureLoads;

class xuiTexture : public xuiResource {
public:
    static constexpr int32_t kKind = kKindTexture;
    // Keeps the image (may be null) and adds one reference to it.
    explicit xuiTexture(zebImage *image = nullptr);
    xuiTexture(const xuiTexture &) = delete;
    // Drops this holder's reference; the platform frees the image when none is left.
    ~xuiTexture() override;

    zebImage *image() const {
        awaitImage();
        return m_image;
    }
    int32_t width() const { return image() ? m_image->w : 0; }
    int32_t height() const { return image() ? m_image->h : 0; }
    // The image's overall alpha byte, 255 without an image.
    uint8_t alpha() const { return image() ? m_image->alpha : 255; }

    // Loads the image from a file through the platform (and so through the virtual file system);
    // the loaded image is kept without adding a reference. A failed load leaves no image. While a
    // document load is open (xuiTextureLoads) the file is read now and the image comes when
    // that load gives it (see xuiTextureLoads).
    void load(const std::u16string &path);
    // Makes an ARGB image of the given size (keeps an image of exactly that size).
    void create(int32_t width, int32_t height);
    // Alpha 0..255 of the pixel at (x, y); 0 also stands for outside or no image.
    uint8_t getPixel(int32_t x, int32_t y) const;
    // The alpha bytes of the rectangle, row by row, into out; false (out untouched) when the
    // rectangle leaves the image or its pixels are not 32 bits with 8 bits of alpha.
    bool readAlpha(const xuiRect &rect, std::vector<uint8_t> &out) const;
    // Modes of setAlpha: the value clamped to 0..255, or fully opaque whatever the value.
    static constexpr int32_t kAlphaOpaque = 0;
    static constexpr int32_t kAlphaValue = 1;
    // Sets the overall alpha in the given mode; other modes change nothing.
    void setAlpha(int32_t value, int32_t mode);

private:
    friend class xuiTextureLoads;
    // Keeps a loaded image (or none) in place of the current one, without adding a reference.
    void adopt(zebImage *image);
    void release();
    // A texture whose file a document load has read takes its image from that load before
    // anything looks at it, once the load gives it.
    void awaitImage() const {
        if (m_loads) takeLoadedImage();
    }
    void takeLoadedImage() const;

    zebImage *m_image = nullptr;
    xuiTextureLoads *m_loads = nullptr;  // the load that read its file, until it gives the image
    size_t m_loadPlace = 0;              // the file's place among that load's
};
