#include "zebImageData.h"

#include "zebPremultiply.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <unordered_set>

namespace {
// Every live image of the library, so that a stale or foreign pointer handed
// to an entry point is refused instead of followed. Never destroyed: callers
// may free images while the program exits.
std::unordered_set<const zebImage *> &liveImages() {
    static auto *images = new std::unordered_set<const zebImage *>;
    return *images;
}

// The last few live images looked up: each drawing call asks for its target and its texture
// several times, and a hash lookup each time costs more than drawing a small piece. Room for
// the target and a handful of textures drawn in turn.
struct RecentImages {
    static constexpr unsigned count = 8;
    const zebImage *images[count] = {};
    unsigned next = 0;

    bool holds(const zebImage *image) const {
        return std::find(std::begin(images), std::end(images), image) != std::end(images);
    }
    void remember(const zebImage *image) { images[next++ % count] = image; }
    void forget(const zebImage *image) {
        std::replace(std::begin(images), std::end(images), image, static_cast<const zebImage *>(nullptr));
    }
};

RecentImages &recentImages() {
    static RecentImages recent;
    return recent;
}

// Every image holding a premultiplied form of its own, and the bytes of those forms.
struct DerivedForms {
    std::unordered_set<zebImageData *> holders;
    size_t bytes = 0;
    size_t limit = zebImageData::defaultDerivedLimit;
    // Counts every use of a form, so that the least recent can be found.
    uint64_t uses = 0;
};

DerivedForms &derivedForms() {
    static auto *forms = new DerivedForms;
    return *forms;
}

// A new opaque image record over the given pixels; the library's own state is not attached yet.
zebImage *newRecord(void *pixels, int32_t w, int32_t h, int32_t pitch, const zebPixelFormat &format) {
    auto *image = new zebImage{};
    image->w = w;
    image->h = h;
    image->format = format;
    image->alpha = 255;
    image->pitch = pitch;
    image->pixels = pixels;
    return image;
}
}  // namespace

bool zebImageData::sizeAllowed(int64_t w, int64_t h) {
    return w > 0 && h > 0 && w <= maxSide && h <= maxSide && w * h * 4 <= maxBytes;
}

void zebImageData::setDerivedLimit(size_t bytes) {
    derivedForms().limit = bytes;
    trimDerived();
}

size_t zebImageData::derivedBytes() { return derivedForms().bytes; }

zebImage *zebImageData::create(int32_t w, int32_t h, const zebPixelFormat &format) {
    if (!sizeAllowed(w, h) || !zebPixelLayout::validDepth(format.bitsPerPixel)) return nullptr;
    int64_t pitch = (int64_t(w) * (format.bitsPerPixel / 8) + 3) & ~int64_t(3);
    try {
        zebPixelBuffer pixels(size_t(pitch * h));
        zebImage *image = newRecord(pixels.data(), w, h, int32_t(pitch), format);
        image = adopt(image, std::move(pixels));
        // Fresh pixels are zero bytes: a layer's first clear to transparent black need not even
        // read them.
        if (image) of(image)->nonzero_ = {};
        return image;
    } catch (const std::bad_alloc &) {
        return nullptr;
    }
}

zebImage *zebImageData::adopt32(int32_t w, int32_t h, const zebPixelFormat &format, zebPixelBuffer pixels,
                                zebPremultiply::Rows rows) {
    if (!sizeAllowed(w, h) || format.bitsPerPixel != 32 || pixels.size() != size_t(w) * size_t(h) * 4) return nullptr;
    try {
        zebImage *image = newRecord(pixels.data(), w, h, w * 4, format);
        image = adopt(image, std::move(pixels));
        if (image) of(image)->straight_ = rows;
        return image;
    } catch (const std::bad_alloc &) {
        return nullptr;
    }
}

zebImage *zebImageData::wrap(void *pixels, int32_t w, int32_t h, int32_t pitch, const zebPixelFormat &format) {
    if (!pixels || !sizeAllowed(w, h) || !zebPixelLayout::validDepth(format.bitsPerPixel) ||
        int64_t(pitch) < int64_t(w) * (format.bitsPerPixel / 8))
        return nullptr;
    try {
        return adopt(newRecord(pixels, w, h, pitch, format), {});
    } catch (const std::bad_alloc &) {
        return nullptr;
    }
}

zebImage *zebImageData::adopt(zebImage *image, zebPixelBuffer ownedPixels) {
    zebImageData *data = nullptr;
    try {
        data = new zebImageData(image, std::move(ownedPixels));
        liveImages().insert(image);
    } catch (const std::bad_alloc &) {
        delete data;
        delete image;
        return nullptr;
    }
    image->internal = data;
    return image;
}

zebImageData::zebImageData(zebImage *image, zebPixelBuffer ownedPixels)
    : clip{0, 0, image->w, image->h},
      image_(image),
      layout_(image->format),
      ownedPixels_(std::move(ownedPixels)),
      damage_(image->w, image->h),
      nonzero_(bounds()) {}

zebImageData::~zebImageData() { drop(); }

void zebImageData::destroy(zebImage *image) {
    if (!liveImages().erase(image)) return;
    recentImages().forget(image);
    delete static_cast<zebImageData *>(image->internal);
    delete image;
}

zebImageData *zebImageData::of(zebImage *image) {
    if (!image) return nullptr;
    if (!recentImages().holds(image)) {
        if (!liveImages().count(image)) return nullptr;
        recentImages().remember(image);
    }
    return static_cast<zebImageData *>(image->internal);
}

uint8_t *zebImageData::straightRow(int32_t y) const {
    return static_cast<uint8_t *>(image_->pixels) + int64_t(y) * image_->pitch;
}

pixman_image_t *zebImageData::source() {
    touch();
    if (partial()) drop();
    if (form_ == Form::none) {
        const zebPremultiply::Rows rows = canShare() ? premultiplyRows() : zebPremultiply::Rows::changed;
        const bool shared = rows != zebPremultiply::Rows::changed;
        if (!makeForm(shared ? Form::shared : Form::own, rows == zebPremultiply::Rows::opaque)) return nullptr;
    }
    return pixman_;
}

pixman_image_t *zebImageData::source(const zebBox &part, int32_t *originX, int32_t *originY) {
    // A part's form was never drawn into: there is nothing to keep of it.
    if (partial() && !formBox_.contains(part)) drop();
    if (partial()) {
        touch();
    } else if (form_ == Form::none && !part.contains(bounds()) && formBytes() >= partialFrom &&
               !(canShare() && premultiplyRows() != zebPremultiply::Rows::changed)) {
        touch();
        if (!makeForm(Form::own, true, part)) return nullptr;
    } else if (!source()) {
        return nullptr;
    }
    *originX = formBox_.x0;
    *originY = formBox_.y0;
    return pixman_;
}

const uint32_t *zebImageData::translucentStraight() {
    // Caller memory may change under a wrapped image between draws: it is read once, into a form.
    if (form_ != Form::none || ownedPixels_.size() == 0 || !canShare() ||
        premultiplyRows() != zebPremultiply::Rows::changed)
        return nullptr;
    return static_cast<const uint32_t *>(image_->pixels);
}

pixman_image_t *zebImageData::target(bool keepsOpaque, bool overwritesAll) {
    touch();
    if (partial()) drop();
    const bool share = keepsOpaque && canShare();
    if (overwritesAll) {
        // What the form holds is overwritten: it goes without being written back, and the new
        // one is not derived from the straight pixels.
        if (share && form_ == Form::own) drop();
        if (form_ == Form::none || (form_ == Form::shared && (!keepsOpaque || !opaque_)))
            return makeForm(share ? Form::shared : Form::own, true, bounds(), false) ? pixman_ : nullptr;
    }
    if (form_ == Form::own && share && opaque_) {
        // Opaque again: its straight pixels take the drawing exactly and serve as the form.
        writeBackAndDrop();
    }
    if (form_ == Form::none) {
        const bool opaque = share && premultiplyRows() == zebPremultiply::Rows::opaque;
        return makeForm(opaque ? Form::shared : Form::own, opaque) ? pixman_ : nullptr;
    }
    // Only opaque pixels take drawing in place: a translucent result would be stored premultiplied.
    if (form_ == Form::shared && (!keepsOpaque || !opaque_) && !makeForm(Form::own)) return nullptr;
    return pixman_;
}

void zebImageData::prepareTarget() {
    if (form_ != Form::none || !nonzero_.empty() || ownedPixels_.size() == 0 || !layout_.isArgb32()) return;
    // Zero bytes of 32-bit ARGB are transparent black, which a fresh form holds: it stays blank,
    // so that the first clear need not write it again.
    touch();
    if (!makeForm(Form::own, true, bounds(), false)) return;
    std::memset(premultiplied_.data(), 0, premultiplied_.size());
}

void zebImageData::touch() { lastUse_ = ++derivedForms().uses; }

// Straight ARGB can serve as its own premultiplied form when pixman can address its rows.
bool zebImageData::canShare() const {
    return layout_.isArgb32() && image_->pitch % 4 == 0 && reinterpret_cast<uintptr_t>(image_->pixels) % 4 == 0;
}

bool zebImageData::makeForm(Form form, bool sharedOpaque) { return makeForm(form, sharedOpaque, bounds()); }

zebPremultiply::Rows zebImageData::premultiplyRows() {
    if (straight_ != zebPremultiply::Rows::unknown) return straight_;
    const zebPremultiply::Rows rows = zebPremultiply::rowsOf(static_cast<const uint32_t *>(image_->pixels), image_->w,
                                                             image_->h, size_t(image_->pitch / 4));
    // Caller memory may change under a wrapped image between draws: it is looked at each time.
    if (ownedPixels_.size() != 0) straight_ = rows;
    return rows;
}

bool zebImageData::makeForm(Form form, bool sharedOpaque, const zebBox &part, bool derive) {
    zebPixelBuffer premultiplied;
    bool opaque = sharedOpaque;
    const auto w = int32_t(part.width()), h = int32_t(part.height());
    // Room is made before the new form is written, so that the old forms and the new one never
    // stand side by side over the limit.
    if (form == Form::own) trimDerived(size_t(w) * size_t(h) * 4);
    try {
        if (form == Form::own && derive) premultiplied = premultipliedStraight(part, opaque);
        if (form == Form::own && !derive) {
            premultiplied = zebPixelBuffer(size_t(w) * size_t(h) * 4);
            opaque = false;
        }
    } catch (const std::bad_alloc &) {
        return false;
    }
    pixman_image_t *made =
        form == Form::own
            ? pixman_image_create_bits(PIXMAN_a8r8g8b8, w, h, reinterpret_cast<uint32_t *>(premultiplied.data()), w * 4)
            : pixman_image_create_bits(PIXMAN_a8r8g8b8, image_->w, image_->h, static_cast<uint32_t *>(image_->pixels),
                                       image_->pitch);
    if (!made) return false;
    drop();
    pixman_ = made;
    form_ = form;
    formBox_ = form == Form::own ? part : bounds();
    opaque_ = opaque;
    blank_ = form == Form::own && !derive;
    if (form == Form::own) {
        // Moving the buffer keeps its pixels where pixman reads them.
        premultiplied_ = std::move(premultiplied);
        DerivedForms &forms = derivedForms();
        forms.holders.insert(this);
        forms.bytes += premultiplied_.size();
        trimDerived();
    }
    return true;
}

zebPixelBuffer zebImageData::premultipliedStraight(const zebBox &part, bool &opaque) const {
    const auto w = int32_t(part.width());
    zebPixelBuffer premultiplied(size_t(w) * size_t(part.height()) * 4);
    std::vector<uint32_t> row(static_cast<size_t>(w));
    opaque = true;
    for (int32_t y = part.y0; y < part.y1; ++y) {
        uint32_t *out = reinterpret_cast<uint32_t *>(premultiplied.data()) + size_t(y - part.y0) * size_t(w);
        // The buffer starts zeroed: rows of transparent black are left unwritten, and their
        // pages cost nothing until drawn into.
        if (layout_.unpackPremultipliedRow(straightRow(y) + int64_t(part.x0) * layout_.bytesPerPixel(), row.data(), w,
                                           opaque))
            std::memcpy(out, row.data(), size_t(w) * 4);
    }
    return premultiplied;
}

size_t zebImageData::rowBytes() const { return size_t(image_->w) * size_t(layout_.bytesPerPixel()); }

zebPixelBuffer zebImageData::straightRows() const {
    zebPixelBuffer copy(rowBytes() * size_t(image_->h));
    for (int32_t y = 0; y < image_->h; ++y)
        std::memcpy(copy.data() + size_t(y) * rowBytes(), straightRow(y), rowBytes());
    return copy;
}

bool zebImageData::straightRowsAre(const zebPixelBuffer &copy) const {
    if (copy.size() != rowBytes() * size_t(image_->h)) return false;
    for (int32_t y = 0; y < image_->h; ++y)
        if (std::memcmp(straightRow(y), copy.data() + size_t(y) * rowBytes(), rowBytes()) != 0) return false;
    return true;
}

// A form may go when the straight pixels take what was drawn into it exactly: 32-bit ARGB takes
// every premultiplied value back (see zebPremultiply), narrower formats do not.
bool zebImageData::releasable() const { return !drawn_ || layout_.isArgb32(); }

void zebImageData::drop() {
    if (form_ == Form::own) {
        DerivedForms &forms = derivedForms();
        forms.holders.erase(this);
        forms.bytes -= premultiplied_.size();
        premultiplied_ = zebPixelBuffer();
    }
    if (pixman_) pixman_image_unref(pixman_);
    pixman_ = nullptr;
    form_ = Form::none;
    formBox_ = {};
    drawn_ = false;
    blank_ = false;
    stale_ = {};
    straight_ = zebPremultiply::Rows::unknown;
}

void zebImageData::trimDerived(size_t incoming) {
    DerivedForms &forms = derivedForms();
    while (forms.bytes + incoming > forms.limit) {
        zebImageData *oldest = nullptr;
        for (zebImageData *data : forms.holders)
            if (data->lastUse_ + 2 <= forms.uses && data->releasable() &&
                (!oldest || data->lastUse_ < oldest->lastUse_))
                oldest = data;
        if (!oldest) return;
        oldest->writeBackAndDrop();
    }
}

void zebImageData::markDrawn(const zebBox &box, bool keepsOpaque, bool makesOpaque) {
    if (box.empty()) return;
    blank_ = false;
    if (form_ == Form::own) {
        stale_ = stale_.unite(box);
        drawn_ = true;
    } else {
        nonzero_ = nonzero_.unite(box);
    }
    opaque_ = (opaque_ && keepsOpaque) || (makesOpaque && box.contains(bounds()));
    damage_.mark(box);
}

void zebImageData::syncStraight() { syncStraight(false); }

void zebImageData::writeBackAndDrop() {
    syncStraight(true);
    drop();
}

void zebImageData::syncStraight(bool releaseBehind) {
    if (form_ != Form::own || stale_.empty()) return;
    nonzero_ = nonzero_.unite(stale_);
    // Rows of the form given back together once written back.
    constexpr int32_t kReleasedRows = 16;
    int32_t w = int32_t(stale_.width());
    std::vector<uint32_t> row(layout_.isArgb32() ? 0 : size_t(w));
    for (int32_t y = stale_.y0; y < stale_.y1; ++y) {
        uint8_t *raw = straightRow(y) + int64_t(stale_.x0) * layout_.bytesPerPixel();
        uint32_t *straight = layout_.isArgb32() ? reinterpret_cast<uint32_t *>(raw) : row.data();
        if (!layout_.isArgb32()) layout_.unpackRow(raw, straight, w);
        const uint32_t *premultiplied = premultipliedPixels() + size_t(y) * image_->w + stale_.x0;
        // A straight value that still gives the premultiplied one is kept as
        // it is: pixels the drawing left alone keep their exact colour.
        for (int32_t i = 0; i < w; ++i)
            if (zebPremultiply::toPremultiplied(straight[i]) != premultiplied[i])
                straight[i] = zebPremultiply::toStraight(premultiplied[i]);
        if (!layout_.isArgb32()) layout_.packRow(straight, raw, w);
        if (releaseBehind && ((y + 1) % kReleasedRows == 0 || y + 1 == stale_.y1))
            premultiplied_.discardBelow(size_t(y + 1) * size_t(image_->w) * 4);
    }
    stale_ = {};
}

void zebImageData::releaseForm() {
    if (form_ == Form::own && releasable()) writeBackAndDrop();
}

void zebImageData::straightWritten(const zebBox &box, bool zero) {
    if (!zero) nonzero_ = nonzero_.unite(box);
    // Caller memory may change under a wrapped image at any time.
    else if (ownedPixels_.size() != 0 && box.contains(nonzero_))
        nonzero_ = {};
}

void zebImageData::straightChanged() {
    nonzero_ = bounds();
    drop();
    damage_.markAll();
}

const uint32_t *zebImageData::presentPixels(const zebBox &box, int32_t *pitchBytes) {
    if (!source()) return nullptr;
    const int32_t stride = pixman_image_get_stride(pixman_);
    const auto *first = reinterpret_cast<const uint8_t *>(pixman_image_get_data(pixman_)) + int64_t(box.y0) * stride +
                        int64_t(box.x0) * 4;
    if (opaque_) {
        // The screen is opaque nearly always: the room for translucent pixels goes.
        std::vector<uint32_t>().swap(present_);
        *pitchBytes = stride;
        return reinterpret_cast<const uint32_t *>(first);
    }
    // Premultiplied colour is already the colour over black.
    auto w = size_t(box.width());
    present_.resize(w * size_t(box.height()));
    for (int64_t y = 0; y < box.height(); ++y) {
        const auto *row = reinterpret_cast<const uint32_t *>(first + y * stride);
        for (size_t x = 0; x < w; ++x) present_[size_t(y) * w + x] = row[x] | 0xff000000;
    }
    *pitchBytes = int32_t(w * 4);
    return present_.data();
}
