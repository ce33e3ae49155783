// Copies asked for again in the same frame. Images that show the same pixels at the same angle and
// scale (a board's items of one kind, each an image of its own over its kind's picture, shrinking
// together) each ask zebTransform for the same copy. A copy is made from the source's
// premultiplied pixels alone, so once a request has been asked for twice in a frame, the copies
// made for it are kept with a snapshot of the pixels they were made from; a later ask for it from
// a source whose premultiplied pixels are those of a snapshot is answered with a new image holding
// a copy of the kept pixels instead of sampling the source again: the same pixels to the bit. The
// display drops everything kept when a frame is flipped. For the main thread.
#ifndef ZEB_TRANSFORM_CACHE_H
#define ZEB_TRANSFORM_CACHE_H

#include "zebPixelBuffer.h"
#include "zebPlatform.h"
#include "zebTransform.h"

#include <pixman.h>

#include <cstddef>
#include <cstdint>
#include <vector>

class ZEB_API zebTransformCache {
public:
    // The requests whose asks are counted at once, the copies kept at once, and the bytes the
    // kept copies and their snapshots may take together.
    static constexpr size_t mostRequests = 32;
    static constexpr size_t mostCopies = 32;
    static constexpr size_t mostBytes = size_t(1) << 20;

    static zebTransformCache &instance();

    // A new image (reference count 0) with the copy kept for the request of a source with these
    // premultiplied pixels; null when none is kept, and the ask is counted then.
    zebImage *take(pixman_image_t *premultiplied, const zebTransform::Request &request);
    // Keeps the copy just made from the pixels for the request, when the request was asked for
    // before in this frame and the copy and its bytes fit.
    void keep(pixman_image_t *premultiplied, const zebTransform::Request &request, const zebTransform::Plan &plan,
              const zebPixelBuffer &made);
    // Drops every count and copy (a frame ends).
    void clear();
    // The bytes the kept copies and their snapshots take.
    size_t keptBytes() const { return bytes_; }
    // The copies handed out from kept ones since the frame began.
    size_t served() const { return served_; }

private:
    // A request of a source of one size.
    struct Key {
        int32_t w, h;
        zebTransform::Request request;
        bool operator==(const Key &other) const { return w == other.w && h == other.h && request == other.request; }
    };
    struct Asked {
        Key key;
        int asks;
    };
    struct Kept {
        Key key;
        // The premultiplied pixels the copy was made from, rows back to back.
        zebPixelBuffer source;
        zebPixelBuffer made;
        zebTransform::Plan plan;
    };

    static Key keyOf(pixman_image_t *premultiplied, const zebTransform::Request &request);
    static bool samePixels(pixman_image_t *premultiplied, const zebPixelBuffer &snapshot);
    Asked *asked(const Key &key);

    std::vector<Asked> asked_;
    std::vector<Kept> kept_;
    size_t bytes_ = 0;
    size_t served_ = 0;
};

#endif
