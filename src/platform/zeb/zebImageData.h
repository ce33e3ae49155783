// The library's own state behind an image record (its `internal` field). The record's pixels, in
// the format its masks declare, are the image's one full copy. Compositing reads and writes
// premultiplied ARGB: an opaque 32-bit ARGB image already is that and is drawn from and into its
// own pixels, and a translucent one whose every pixel already is premultiplied (only opaque and
// transparent black pixels, say) is drawn from them; any other image, and any translucent image
// drawn into, gets a premultiplied form, derived when it is first drawn or drawn
// into and dropped, least recently used first, once all such forms together pass a byte limit.
// Beside the form: which part of the straight pixels is stale after drawing, the image's clip
// rectangle as a render target, and whether every pixel is opaque.
#ifndef ZEB_IMAGE_DATA_H
#define ZEB_IMAGE_DATA_H

#include "zebBox.h"
#include "zebDamage.h"
#include "zebPixelBuffer.h"
#include "zebPixelLayout.h"
#include "zebPlatform.h"
#include "zebPremultiply.h"

#include <pixman.h>

#include <cstddef>
#include <cstdint>
#include <vector>

class ZEB_API zebImageData {
public:
    // The largest image the library makes or wraps (pixels per side, total bytes).
    static constexpr int32_t maxSide = 32768;
    static constexpr int64_t maxBytes = int64_t(1) << 30;
    static bool sizeAllowed(int64_t w, int64_t h);
    // The bytes that derived premultiplied forms may hold together before the least recently
    // used are dropped. Forms in use by the current drawing (the last two asked for: its
    // target and its source) and forms holding drawing that the straight pixels cannot take
    // exactly are kept whatever the limit.
    static constexpr size_t defaultDerivedLimit = size_t(8) << 20;
    static void setDerivedLimit(size_t bytes);
    static size_t derivedBytes();

    // A new image with its own zeroed pixels; null on a bad size, depth or memory.
    static zebImage *create(int32_t w, int32_t h, const zebPixelFormat &format);
    // A new image that keeps the given pixels as its own: rows of w 32-bit pixels in the format
    // (pixels.size() == w * h * 4), of which `rows` tells what premultiplying does to them when
    // the caller knows it already (a decoder that looked at them, say). Null on a bad size or
    // memory.
    static zebImage *adopt32(int32_t w, int32_t h, const zebPixelFormat &format, zebPixelBuffer pixels,
                             zebPremultiply::Rows rows = zebPremultiply::Rows::unknown);
    // An image over caller memory, which stays the caller's; what is drawn from it is read from
    // that memory when the image is first drawn. Null on bad arguments.
    static zebImage *wrap(void *pixels, int32_t w, int32_t h, int32_t pitch, const zebPixelFormat &format);
    static void destroy(zebImage *image);
    // The state of a live image of this library; null for null or an unknown pointer.
    static zebImageData *of(zebImage *image);

    zebImage *image() const { return image_; }
    zebBox bounds() const { return {0, 0, image_->w, image_->h}; }
    // The premultiplied pixels to draw from, derived when the image has none; null when memory
    // ran out. opaque() holds for them from then on.
    pixman_image_t *source();
    // The same for drawing only `part` (within the image): a large image gets a form of that
    // part alone, never drawn into, until a drawing needs more of it. *originX, *originY: where
    // the form's first pixel lies in the image.
    pixman_image_t *source(const zebBox &part, int32_t *originX, int32_t *originY);
    // The premultiplied pixels to draw into. An opaque 32-bit ARGB image that the drawing keeps
    // opaque (keepsOpaque) is drawn into its straight pixels themselves; any other gets a form
    // of its own, and drawing leaves the straight pixels alone until they are brought up to date.
    // A drawing that writes every pixel (overwritesAll) needs nothing of what is there: an opaque
    // one is drawn into the straight pixels, any other into a form not derived from them.
    pixman_image_t *target(bool keepsOpaque, bool overwritesAll = false);
    bool opaque() const { return opaque_; }
    // The image's own straight 32-bit ARGB pixels, when it has no form and some of them are not
    // their premultiplied value: drawn from as they stand, premultiplied on the way, they need no
    // copy. Null otherwise (source() then gives the pixels to draw from).
    const uint32_t *translucentStraight();
    // Whether the image holds a premultiplied form apart from its straight pixels.
    bool derived() const { return form_ == Form::own; }
    // A copy of the straight pixels as they are stored, their rows back to back; without a form
    // of its own (derived()), source() draws from them premultiplied. Throws std::bad_alloc.
    zebPixelBuffer straightRows() const;
    // Whether the straight pixels still are such a copy.
    bool straightRowsAre(const zebPixelBuffer &copy) const;
    const zebPixelLayout &layout() const { return layout_; }
    // Whether that form is fresh zeroed memory, not yet drawn into (made by target() for a
    // drawing that writes every pixel): writing transparent black into it changes nothing.
    bool blank() const { return blank_; }
    // The part of the straight pixels outside which every byte is known to be zero (all of them
    // until a clear writes zeros over it): clearing them to zero need only touch that part.
    zebBox straightNonzero() const { return nonzero_; }
    // Records that `box` of the straight pixels was written, with zero bytes alone or not.
    void straightWritten(const zebBox &box, bool zero);
    // A 32-bit ARGB image of its own pixels, every byte zero and no form yet, gets the form a
    // drawing into it would make, its pages written now: the frame that first draws into it (a layer made ahead
    // of the frame that fills it) does not fault them in. Any other image is left as it is.
    void prepareTarget();

    // Records that the compositor wrote `box` of the target form.
    // keepsOpaque: the written pixels are opaque when the pixels there were;
    // makesOpaque: they are opaque whatever was there.
    void markDrawn(const zebBox &box, bool keepsOpaque, bool makesOpaque);
    // Brings the straight pixels up to date with the premultiplied form.
    void syncStraight();
    // Brings the straight pixels up to date and gives an own form back, when they take what was
    // drawn into it exactly; a narrower format keeps a form that was drawn into.
    void releaseForm();
    // The straight pixels changed: the form derived from them is dropped.
    void straightChanged();
    // Opaque black under one box of the image, as 0xFFRRGGBB: its first pixel, its rows
    // *pitchBytes apart. Null when memory ran out. Valid until the next call.
    const uint32_t *presentPixels(const zebBox &box, int32_t *pitchBytes);
    // What was drawn since the last call, as disjoint boxes (for presenting only that).
    std::vector<zebBox> takeDamage() { return damage_.take(); }

    zebBox clip;

private:
    // none: nothing derived yet; shared: pixman reads the straight pixels themselves (32-bit
    // ARGB whose pixels already are premultiplied: drawn into only while opaque); own: a
    // premultiplied copy of the image's own.
    enum class Form { none, shared, own };

    zebImageData(zebImage *image, zebPixelBuffer ownedPixels);
    ~zebImageData();
    static zebImage *adopt(zebImage *image, zebPixelBuffer ownedPixels);
    // Drops the least recently used forms until `incoming` more bytes fit under the limit.
    static void trimDerived(size_t incoming = 0);
    uint8_t *straightRow(int32_t y) const;
    // The bytes of a row's pixels, without the padding to the pitch.
    size_t rowBytes() const;
    bool canShare() const;
    // What premultiplying does to the straight 32-bit ARGB pixels, looked at once until they may
    // change (a form is made of them, or they are written).
    zebPremultiply::Rows premultiplyRows();
    // sharedOpaque: whether the straight pixels are all opaque, for a shared form.
    bool makeForm(Form form, bool sharedOpaque = true);
    // An own form of the part alone, derived from the straight pixels unless `derive` is false,
    // or a shared form.
    bool makeForm(Form form, bool sharedOpaque, const zebBox &part, bool derive = true);
    zebPixelBuffer premultipliedStraight(const zebBox &part, bool &opaque) const;
    // From this size of a whole form on, drawing a part of the image derives that part alone.
    static constexpr size_t partialFrom = defaultDerivedLimit / 4;
    size_t formBytes() const { return size_t(image_->w) * size_t(image_->h) * 4; }
    // An own form of a part of the image; opaque_ then tells of that part.
    bool partial() const { return form_ == Form::own && !formBox_.contains(bounds()); }
    uint32_t *premultipliedPixels() const { return reinterpret_cast<uint32_t *>(premultiplied_.data()); }
    bool releasable() const;
    // Drops the form as it stands, without bringing the straight pixels up to date.
    void drop();
    // Brings the straight pixels up to date and drops the form, giving the form's memory back
    // as its rows are written back, so that the two never stand whole side by side.
    void writeBackAndDrop();
    // releaseBehind: each band of rows of the form goes once written back.
    void syncStraight(bool releaseBehind);
    void touch();

    zebImage *image_;
    zebPixelLayout layout_;
    zebPixelBuffer ownedPixels_;
    Form form_ = Form::none;
    zebPixelBuffer premultiplied_;
    std::vector<uint32_t> present_;
    zebDamage damage_;
    pixman_image_t *pixman_ = nullptr;
    // The part of the image that the form holds.
    zebBox formBox_;
    zebBox stale_;
    zebBox nonzero_;
    uint64_t lastUse_ = 0;
    bool opaque_ = false;
    // What premultiplyRows() found, while the straight pixels stay as they were then.
    zebPremultiply::Rows straight_ = zebPremultiply::Rows::unknown;
    // Drawn into since the form was derived from the straight pixels.
    bool drawn_ = false;
    bool blank_ = false;
};

#endif
