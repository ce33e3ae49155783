// Header-only, so each engine test program that includes it gets its own copy.
// A stand-in for the platform library's function table that records what the
// engine draws and asks for: quads with their bound texture and clip, cursors made
// and chosen, and a mouse position the test sets. Installed for its lifetime.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>
#include <cstring>
#include "zeb.h"

// One drawn quad with the drawing state of that moment, all copied except the texture, which is
// kept as a pointer and identifies the image by address.
struct RecordedQuad {
    zebGeometry geometry;
    zebImage *texture;  // bound while the quad was drawn
    int32_t clipX, clipY, clipW, clipH;

    float x() const { return geometry.v[0].x; }
    float y() const { return geometry.v[0].y; }
    float u() const { return geometry.v[0].u; }
    float v() const { return geometry.v[0].v; }
    // Size is taken between vertices 0 and 1, so these hold for quads whose second vertex is the
    // corner diagonally opposite the first.
    float w() const { return geometry.v[1].x - geometry.v[0].x; }
    float h() const { return geometry.v[1].y - geometry.v[0].y; }
};

struct RecordedCursor {
    uint8_t data[128];
    uint8_t mask[128];
    int32_t w, h, hotX, hotY;
};

// A 32-bit ARGB image over memory the test owns; every pixel starts at the given value.
class TestImage {
public:
    inline TestImage(int32_t w, int32_t h, uint32_t argb = 0xffffffffu);
    zebImage *get() { return &m_image; }
    // Rows follow each other without gaps, so in an image 10 wide pixel (3, 2) is element 23.
    // Coordinates are not checked and must lie inside the image.
    void setPixel(int32_t x, int32_t y, uint32_t argb) { m_pixels[size_t(y) * size_t(m_image.w) + size_t(x)] = argb; }

private:
    // The image's pixels pointer refers to this buffer, so its size must not change after
    // construction.
    std::vector<uint32_t> m_pixels;
    zebImage m_image{};
};

class RecordingPlatform {
public:
    inline RecordingPlatform();
    inline ~RecordingPlatform();
    // The engine holds the address of m_table while the recorder is installed, so a recorder
    // cannot be copied.
    RecordingPlatform(const RecordingPlatform &) = delete;

    // Quads drawn with a given texture, in order.
    inline std::vector<RecordedQuad> quadsOf(const zebImage *texture) const;

    std::vector<RecordedQuad> quads;
    std::vector<RecordedCursor> cursors;  // in the order they were made; handle = index + 1
    std::vector<zebCursor *> cursorsSet;
    int32_t showCursorCalls = 0;
    int32_t freedCursors = 0;
    int32_t mouseX = 0;
    int32_t mouseY = 0;

    // The table's functions carry no context argument and find the recorder through this pointer.
    // They may only be called while a recorder is alive, and one recorder should be in use at a
    // time.
    static inline RecordingPlatform *active = nullptr;

private:
    zebFunctionTable m_table;
    zebFunctionTable *m_previous;
    // Until the engine binds a texture or sets a clip, quads are recorded with a null texture and
    // a clip of zeros.
    zebImage *m_bound = nullptr;
    zebImage *m_target = nullptr;
    int32_t m_clip[4] = {0, 0, 0, 0};

    friend struct RecordingPlatformCalls;
};

inline TestImage::TestImage(int32_t w, int32_t h, uint32_t argb) : m_pixels(size_t(w) * size_t(h), argb)
{
    // The fields describe 0xAARRGGBB pixels. Blue sits in the lowest byte, so its shift stays at
    // the 0 that m_image starts with.
    m_image.refcount = 1;
    m_image.w = w;
    m_image.h = h;
    m_image.format.bitsPerPixel = 32;
    m_image.format.rmask = 0xff0000u;
    m_image.format.gmask = 0xff00u;
    m_image.format.bmask = 0xffu;
    m_image.format.amask = 0xff000000u;
    m_image.format.rshift = 16;
    m_image.format.gshift = 8;
    m_image.format.ashift = 24;
    m_image.alpha = 255;
    // The pitch is in bytes, not pixels: 40 for an image 10 wide.
    m_image.pitch = w * 4;
    m_image.pixels = m_pixels.data();
}

struct RecordingPlatformCalls {
    static RecordingPlatform &p() { return *RecordingPlatform::active; }

    static zebImage *setRenderTarget(zebImage *image)
    {
        // The old target is handed back so that the caller can restore it after drawing into an
        // image.
        zebImage *previous = p().m_target;
        p().m_target = image;
        return previous;
    }
    static zebImage *getRenderTarget() { return p().m_target; }
    static void setClipRect(int32_t x, int32_t y, int32_t w, int32_t h)
    {
        p().m_clip[0] = x, p().m_clip[1] = y, p().m_clip[2] = w, p().m_clip[3] = h;
    }
    static void bindTexture(zebImage *image) { p().m_bound = image; }
    static void drawGeometry(const zebGeometry *geometry)
    {
        RecordingPlatform &r = p();
        // The geometry is copied because the caller may reuse its vertices, and texture and clip
        // are stored with it so that later binds do not alter earlier quads.
        r.quads.push_back({*geometry, r.m_bound, r.m_clip[0], r.m_clip[1], r.m_clip[2], r.m_clip[3]});
    }
    static void options(uint32_t) {}
    static void freeTexture(zebImage *) {}  // test images belong to the test
    static uint32_t getMouseState(int32_t *x, int32_t *y)
    {
        // Either pointer may be null when the caller wants one coordinate only. The result 0
        // reports no pressed button.
        if (x) *x = p().mouseX;
        if (y) *y = p().mouseY;
        return 0;
    }
    static zebCursor *createCursor(const uint8_t *data, const uint8_t *mask, int32_t w, int32_t h, int32_t hx,
                                   int32_t hy)
    {
        RecordedCursor cursor{};
        // Copies the full 128 bytes whatever w and h say, so the caller must supply that much for
        // both data and mask.
        std::memcpy(cursor.data, data, sizeof cursor.data);
        std::memcpy(cursor.mask, mask, sizeof cursor.mask);
        cursor.w = w, cursor.h = h, cursor.hotX = hx, cursor.hotY = hy;
        p().cursors.push_back(cursor);
        // The handle is the count after adding: the first cursor gets 1, so no handle is null. It
        // is a number in pointer form and must not be dereferenced.
        return reinterpret_cast<zebCursor *>(p().cursors.size());
    }
    // Only counts: the record stays in cursors, so the handles of later cursors keep matching
    // their index.
    static void freeCursor(zebCursor *) { ++p().freedCursors; }
    static void setCursor(zebCursor *cursor) { p().cursorsSet.push_back(cursor); }
    static int32_t showCursor(int32_t) { return ++p().showCursorCalls; }
};

inline RecordingPlatform::RecordingPlatform() : m_previous(theZebFunctionTable)
{
    using C = RecordingPlatformCalls;
    // Just the entries assigned here may be called through the table; engine code that uses
    // another one needs a function added for it.
    m_table.zebSDLSetRenderTarget = &C::setRenderTarget;
    m_table.zebSDLGetRenderTarget = &C::getRenderTarget;
    m_table.zebSDLSetClipRect = &C::setClipRect;
    m_table.zebSDLBindTexture = &C::bindTexture;
    m_table.zebSDLDrawGeometry = &C::drawGeometry;
    m_table.zebSDLEnable = &C::options;
    m_table.zebSDLDisable = &C::options;
    m_table.zebSDLFreeTexture = &C::freeTexture;
    m_table.zebSDLGetMouseState = &C::getMouseState;
    m_table.zebSDLCreateCursor = &C::createCursor;
    m_table.zebSDLFreeCursor = &C::freeCursor;
    m_table.zebSDLSetCursor = &C::setCursor;
    m_table.zebSDLShowCursor = &C::showCursor;
    // The recorder is made reachable before its table is installed, and the destructor takes the
    // table out before clearing the pointer, so an installed table always has a recorder behind
    // it.
    active = this;
    theZebFunctionTable = &m_table;
}

inline RecordingPlatform::~RecordingPlatform()
{
    theZebFunctionTable = m_previous;
    active = nullptr;
}

inline std::vector<RecordedQuad> RecordingPlatform::quadsOf(const zebImage *texture) const
{
    std::vector<RecordedQuad> result;
    for (const RecordedQuad &quad : quads) {
        if (quad.texture == texture)
            result.push_back(quad);
    }
    return result;
}
