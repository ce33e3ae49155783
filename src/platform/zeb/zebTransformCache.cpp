/*
 * Answers repeated requests for the same copy from memory. zebTransform::make first calls take,
 * which copies a kept result or counts the ask, and after composing calls keep, which stores the
 * result once that count reaches two. With unchanged pixels and space left, the first ask is
 * counted, the second kept and the third served, until clear starts over.
 */
#include "zebTransformCache.h"

#include "zebRenderer.h"

#include <cstring>
#include <new>

zebTransformCache &zebTransformCache::instance() {
    // Never destroyed, as images may be made while the program exits.
    static auto *cache = new zebTransformCache;
    return *cache;
}

zebTransformCache::Key zebTransformCache::keyOf(pixman_image_t *premultiplied, const zebTransform::Request &request) {
    return {pixman_image_get_width(premultiplied), pixman_image_get_height(premultiplied), request};
}

// The keys must match first, so that both sides have the same size. Rows are compared one by one,
// as pixman's stride may exceed the pixel bytes.
bool zebTransformCache::samePixels(pixman_image_t *premultiplied, const zebPixelBuffer &snapshot) {
    const auto *rows = reinterpret_cast<const uint8_t *>(pixman_image_get_data(premultiplied));
    const size_t stride = size_t(pixman_image_get_stride(premultiplied));
    const size_t rowBytes = size_t(pixman_image_get_width(premultiplied)) * 4;
    for (size_t y = 0, h = size_t(pixman_image_get_height(premultiplied)); y < h; ++y)
        if (std::memcmp(rows + y * stride, snapshot.data() + y * rowBytes, rowBytes) != 0) return false;
    return true;
}

zebTransformCache::Asked *zebTransformCache::asked(const Key &key) {
    for (Asked &entry : asked_)
        if (entry.key == key) return &entry;
    return nullptr;
}

zebImage *zebTransformCache::take(pixman_image_t *premultiplied, const zebTransform::Request &request) {
    const Key key = keyOf(premultiplied, request);
    for (const Kept &kept : kept_) {
        // The search goes on past a matching key with other pixels, since one key may have copies
        // kept from several sources.
        if (!(kept.key == key) || !samePixels(premultiplied, kept.source)) continue;
        zebPixelBuffer copy;
        try {
            copy = zebPixelBuffer(kept.made.size(), kept.plan.room);
        } catch (const std::bad_alloc &) {
            return nullptr;
        }
        std::memcpy(copy.data(), kept.made.data(), kept.made.size());
        ++served_;
        return zebImageAdopt(kept.plan.w, kept.plan.h, std::move(copy));
    }
    if (Asked *entry = asked(key)) {
        ++entry->asks;
        return nullptr;
    }
    // The oldest count makes way; that request then starts again from 1, but copies already kept
    // for it are still served.
    if (asked_.size() == mostRequests) asked_.erase(asked_.begin());
    asked_.push_back({key, 1});
    return nullptr;
}

void zebTransformCache::keep(pixman_image_t *premultiplied, const zebTransform::Request &request,
                             const zebTransform::Plan &plan, const zebPixelBuffer &made) {
    const Key key = keyOf(premultiplied, request);
    const Asked *entry = asked(key);
    const size_t sourceBytes = size_t(key.w) * size_t(key.h) * 4;
    // Nothing kept is evicted to make space. A 128 x 128 source and a copy of that size take 65536
    // bytes each, so eight such pairs fill mostBytes exactly and a ninth is refused.
    if (!entry || entry->asks < 2 || kept_.size() == mostCopies || bytes_ + sourceBytes + made.size() > mostBytes)
        return;
    Kept kept{key, {}, {}, plan};
    try {
        kept.source = zebPixelBuffer(sourceBytes);
        kept.made = zebPixelBuffer(made.size());
        // Reserving here keeps push_back from running out of memory after bytes_ has grown.
        kept_.reserve(kept_.size() + 1);
    } catch (const std::bad_alloc &) {
        return;
    }
    const auto *rows = reinterpret_cast<const uint8_t *>(pixman_image_get_data(premultiplied));
    const size_t stride = size_t(pixman_image_get_stride(premultiplied)), rowBytes = size_t(key.w) * 4;
    for (size_t y = 0; y < size_t(key.h); ++y)
        std::memcpy(kept.source.data() + y * rowBytes, rows + y * stride, rowBytes);
    std::memcpy(kept.made.data(), made.data(), made.size());
    bytes_ += sourceBytes + made.size();
    kept_.push_back(std::move(kept));
}

void zebTransformCache::clear() {
    asked_.clear();
    kept_.clear();
    bytes_ = 0;
    served_ = 0;
}
