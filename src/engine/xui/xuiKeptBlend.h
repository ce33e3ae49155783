// A translucent image's blend over the opaque image beneath it, kept while neither changes: where
// the target still holds, under the whole area a drawing reaches, the pixels of one image drawn
// at full strength with nothing drawn there since, the image is drawn as a copy of the kept blend
// instead of being blended again. The blend is made of the two images' pixels the first time
// they meet, made again when either image, its place or the alpha byte changes, and dropped when
// the under image is not opaque there or the owner stops keeping it. The key names the images,
// not their pixels: an image beneath whose pixels change in place (a render target drawn into, a
// texture locked and written) must not be kept under. The images drawn before it in the pass
// still live when it is drawn (the pass draws no image that it then frees).
#pragma once
#include <cstdint>
#include <memory>
#include "xuiPoint.h"
#include "xuiRect.h"

class xuiDrawContext;
class xuiTexture;
struct zebImage;

class xuiKeptBlend {
public:
    xuiKeptBlend();
    ~xuiKeptBlend();
    xuiKeptBlend(const xuiKeptBlend &) = delete;
    xuiKeptBlend &operator=(const xuiKeptBlend &) = delete;

    // Draws what drawTexture(source, texture, dx, dy) with texture's alpha byte would draw, as
    // a copy of the kept blend; false when the target does not hold one opaque image under the
    // area (the caller then draws as usual).
    bool draw(xuiDrawContext &context, const xuiRect &source, const xuiTexture &texture, int32_t dx, int32_t dy);
    void drop();
    // The kept blend, null when none is kept.
    const xuiTexture *blend() const { return m_blend.get(); }

private:
    // What the blend is made of: both images, where their first pixels lie on the target, the
    // translucent image's alpha byte, and the target area the blend covers.
    struct Key {
        const zebImage *under = nullptr;
        xuiPoint underCorner;
        const zebImage *over = nullptr;
        xuiPoint overCorner;
        uint8_t alpha = 0;
        xuiRect area;
        bool operator==(const Key &) const = default;
    };
    // Makes the blend for key; false (and nothing kept) when the under image is not opaque over
    // the whole area.
    bool make(const Key &key, zebImage *under, const xuiTexture &over);
    static bool opaque(zebImage *image);

    Key m_key;
    // Whether a blend could be made for m_key (a key found unusable is not tried again).
    bool m_usable = false;
    // References to both images, so that neither is freed and another made in its place while
    // the key names it.
    std::unique_ptr<xuiTexture> m_under, m_over;
    std::unique_ptr<xuiTexture> m_blend;
};
