/*
 * Turns elapsed time into changes of alpha and frame, and those into invalidated areas and one
 * drawing. update advances the fade first, then calls step for each frame time that has passed;
 * step redraws the frame's area or, once coverFrames has read the sheet, only what the old and the
 * new frame draw. Setting the texture, frame size or frame origin drops what was read, so
 * coverFrames must be called again afterwards. A scale is only stored until setRotation rebuilds
 * the transformed copy, so the scale must be set before that call.
 */
#include "xuiImage.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "Exception.h"
#include "xuiDrawContext.h"
#include "xuiFrameCover.h"
#include "xuiKeptBlend.h"
#include "xuiRandom.h"
#include "xuiTexture.h"
#include "zeb.h"

namespace {
// Most animation steps one update may take; a frame time tiny against the frame's duration
// (from document data) would otherwise keep the loop running for ever.
constexpr int kMaxStepsPerUpdate = 4096;

float clampUnit(float a) {
    if (!(a >= 0.0f)) return 0.0f;  // NaN too
    return std::min(a, 1.0f);
}

// The parts of r outside every rectangle of cut, disjoint.
std::vector<xuiRect> outside(const xuiRect &r, const std::vector<xuiRect> &cut) {
    std::vector<xuiRect> parts{r}, next;
    for (const xuiRect &c : cut) {
        next.clear();
        for (const xuiRect &p : parts) {
            const xuiRect in = xuiRect::intersection(p, c);
            if (in.isEmpty()) {
                next.push_back(p);
                continue;
            }
            // The part above and the part below the hole take the full width, and the parts left
            // and right only the hole's rows, so none overlap. Taking a 4 x 5 hole at (2, 3) out
            // of a 10 x 10 square at (0, 0) leaves areas of 30, 20, 10 and 20, together the 80
            // that remain of 100.
            if (in.y > p.y) next.push_back(xuiRect::fromEdges(p.x, p.y, p.right(), in.y));
            if (in.bottom() < p.bottom()) next.push_back(xuiRect::fromEdges(p.x, in.bottom(), p.right(), p.bottom()));
            if (in.x > p.x) next.push_back(xuiRect::fromEdges(p.x, in.y, in.x, in.bottom()));
            if (in.right() < p.right()) next.push_back(xuiRect::fromEdges(in.right(), in.y, p.right(), in.bottom()));
        }
        parts.swap(next);
    }
    return parts;
}
}  // namespace

xuiImage::xuiImage(int32_t kind) : xuiControl(kind) {}

xuiImage::xuiImage(const xuiImage &other)
    : xuiControl(other),
      m_texture(other.m_texture),
      m_alpha(other.m_alpha),
      m_fade(other.m_fade),
      m_frameTime(other.m_frameTime),
      m_angle(other.m_angle),
      m_scaleX(other.m_scaleX),
      m_scaleY(other.m_scaleY),
      m_frameOriginX(other.m_frameOriginX),
      m_frameOriginY(other.m_frameOriginY),
      m_frameWidth(other.m_frameWidth),
      m_frameHeight(other.m_frameHeight),
      m_frameCount(other.m_frameCount),
      m_playCount(other.m_playCount),
      m_frame(other.m_frame),
      m_direction(other.m_direction),
      m_playType(other.m_playType) {
    // The texture pointer is shared with the other image, but the transformed copy and the kept
    // blend have a single owner, so the new image makes its own.
    if (other.m_transformed) setRotation(m_angle);
    keepBlendOver(other.m_keptBlend != nullptr);
}

xuiImage::~xuiImage() = default;

void xuiImage::animationCycleEnded() {}

void xuiImage::frameAdvanced() {}

void xuiImage::applyParentAlpha(float alpha) {
    setAlpha(alpha);
    invalidate();
}

void xuiImage::setTexture(xuiTexture *texture) {
    m_texture = texture;
    m_frameCover.reset();
    updateFrameCount();
    // A transformed copy of the previous texture must not stay in use.
    if (m_transformed || isTransformed()) setRotation(m_angle);
    invalidate();
}

void xuiImage::setFrameSize(int32_t w, int32_t h) {
    m_frameWidth = w;
    m_frameHeight = h;
    m_frameCover.reset();
    updateFrameCount();
    invalidate();
}

void xuiImage::setFrameOrigin(int32_t x, int32_t y) {
    m_frameOriginX = x;
    m_frameOriginY = y;
    m_frameCover.reset();
    invalidate();
}

void xuiImage::setFrame(int32_t n) {
    m_frame = n == -1 ? xuiRandomIndex(m_frameCount) : n;
    invalidate();
}

void xuiImage::updateFrameCount() {
    m_frameCount = 0;
    if (!m_texture) return;
    // Without a usable frame size the frame takes the size of the whole texture. That size is
    // stored, so a texture set later is divided by it too unless setFrameSize is called.
    if (m_frameWidth <= 0 || m_frameHeight <= 0) {
        m_frameWidth = m_texture->width();
        m_frameHeight = m_texture->height();
        if (m_frameWidth <= 0 || m_frameHeight <= 0) return;
    }
    // Only whole frames count: a 256 x 128 texture with 64 x 64 frames and origin 0 has 4 columns
    // and 2 rows, so 8 frames, and an origin x of 32 leaves 224 / 64 = 3 columns.
    const int64_t columns = (int64_t(m_texture->width()) - m_frameOriginX) / m_frameWidth;
    const int64_t rows = (int64_t(m_texture->height()) - m_frameOriginY) / m_frameHeight;
    if (columns <= 0 || rows <= 0) return;
    m_frameCount = static_cast<int32_t>(std::min<int64_t>(columns * rows, std::numeric_limits<int32_t>::max()));
}

void xuiImage::setAlpha(float alpha) {
    if (alpha != m_alpha) invalidate();
    m_alpha = clampUnit(alpha);
    applyAlphaByte();
}

void xuiImage::applyAlphaByte() {
    // The fraction is cut off, so an alpha of 0.5 gives 127, and only an alpha of 1 gives 255.
    const int32_t byte = std::clamp(static_cast<int32_t>(m_alpha * 255.0f), 0, 255);
    if (m_texture) m_texture->setAlpha(byte, xuiTexture::kAlphaValue);
    if (m_transformed) m_transformed->setAlpha(byte, xuiTexture::kAlphaValue);
}

void xuiImage::keepBlendOver(bool keep) {
    if (!keep)
        m_keptBlend.reset();
    else if (!m_keptBlend)
        m_keptBlend = std::make_unique<xuiKeptBlend>();
}

void xuiImage::coverFrames() {
    // While a cover is held a further call does nothing; when the pixels could not be read the
    // pointer stays null and a later call tries again.
    if (m_frameCover || !m_texture || !m_texture->image() || m_frameWidth < 1 || m_frameHeight < 1) return;
    // frameSource divides by the number of whole columns, so a texture narrower than one frame
    // must not get that far.
    if (m_texture->width() / m_frameWidth < 1) return;
    std::vector<xuiRect> frames;
    for (int32_t n = 0; n < m_frameCount; ++n) frames.push_back(frameSource(n));
    m_frameCover = xuiFrameCover::read(*m_texture, frames);
}

bool xuiImage::drawsNothing() const {
    // has is asked before frame, because frame also answers an empty list for a frame that was not
    // read, and that must not pass for a frame that draws nothing.
    return m_frameCover && !drawsTransformed() && m_frameCover->has(m_frame) && m_frameCover->frame(m_frame).empty();
}

void xuiImage::fadeTo(float target, float duration, float delay) { m_fade.start(target, duration, delay); }

bool xuiImage::isTransform(float angle, float scaleX, float scaleY) {
    return angle != 0.0f || scaleX != 1.0f || scaleY != 1.0f;
}

bool xuiImage::isTransformed() const { return isTransform(m_angle, m_scaleX, m_scaleY); }

void xuiImage::prepareTransform(float angle, float scaleX, float scaleY) const {
    // Rotating and scaling are transforms with the other side fixed: the same copy either way.
    if (isTransform(angle, scaleX, scaleY) && m_texture && m_texture->image())
        zebPrepareTransformTexture(m_texture->image(), angle, scaleX, scaleY);
}

void xuiImage::setRotation(float angle) {
    m_angle = angle;
    // Without rotation and scaling no copy is used; an old one would answer hit tests and sizes.
    m_transformed.reset();
    if (!isTransformed() || !m_texture || !m_texture->image()) return;
    zebImage *source = m_texture->image();
    zebImage *made;
    if (m_angle != 0.0f && (m_scaleX != 1.0f || m_scaleY != 1.0f))
        made = zebTransformTexture(source, m_angle, m_scaleX, m_scaleY);
    else if (m_angle != 0.0f)
        made = zebRotateTexture(source, m_angle);
    else
        made = zebScaleTexture(source, m_scaleX, m_scaleY);
    // Without a copy m_transformed stays null: render then draws nothing for a scale or a turn
    // other than 360, while hitTest and the size queries fall back to the plain texture.
    if (!made) return;
    m_transformed = std::make_unique<xuiTexture>(made);
    applyAlphaByte();
}

int32_t xuiImage::textureWidth() const {
    if (m_transformed) return m_transformed->width();
    return m_texture ? m_texture->width() : 0;
}

int32_t xuiImage::textureHeight() const {
    if (m_transformed) return m_transformed->height();
    return m_texture ? m_texture->height() : 0;
}

bool xuiImage::hitTest(const xuiRect &r, int32_t x, int32_t y) const {
    const xuiTexture *tested = m_transformed ? m_transformed.get() : m_texture;
    if (!tested) return false;
    // The right and bottom edges are outside: with r.x 10 and a width of 5, x from 10 to 14 can
    // hit, and x 12 reads pixel column 2.
    if (x < r.x || x >= r.right() || y < r.y || y >= r.bottom()) return false;
    return tested->getPixel(static_cast<int32_t>(int64_t(x) - r.x), static_cast<int32_t>(int64_t(y) - r.y)) != 0;
}

void xuiImage::update(float dt) {
    if (m_fade.step(dt)) {
        // Each step starts from the current alpha, not from the one the fade began at, so equal
        // fractions cover less and less. Going from 1 towards 0, a progress of 0.25 gives 0.75,
        // and a progress of 0.5 after it gives 0.375.
        float a = clampUnit(m_alpha + (m_fade.target() - m_alpha) * m_fade.progress());
        if (m_fade.done()) {
            // The last step takes the target itself, so no remainder of the approach is left;
            // setAlpha still clamps it.
            a = m_fade.target();
            m_fade.stop();
        }
        setAlpha(a);
    }
    // A frame time of zero or less would keep the loop condition below true, and the negated
    // comparison turns NaN away as well.
    if (m_frameCount < 1 || !(m_frameTime > 0.0f)) return;
    m_frameClock.step(dt);
    int steps = 0;
    while (m_frameClock.elapsed() >= m_frameTime) {
        // The 4097th pass takes no step; it hands the time still owed to wrap and ends the loop.
        if (++steps > kMaxStepsPerUpdate) {
            m_frameClock.wrap(m_frameTime);
            break;
        }
        m_frameClock.lap(m_frameTime);
        step();
    }
}

// Counts one finished cycle; answers true when the play count has run out.
bool xuiImage::finishCycle() {
    if (m_playCount == -1) return false;
    // A play count of 2 answers false after the first cycle and true after the second, while -1 is
    // never counted down and plays without end.
    --m_playCount;
    return m_playCount <= 0;
}

void xuiImage::step() {
    if (m_frameCount < 2 || m_playType == kPlayStop) return;
    const int32_t left = m_frame;
    m_frame += m_direction == 0 ? 1 : -1;
    if (m_playType == kPlayRepeat && (m_frame >= m_frameCount || m_frame < 0)) {
        // This hook runs while m_frame still lies outside the range, and a frame set by an
        // override is overwritten by the next line.
        animationCycleEnded();
        m_frame = m_frame < 0 ? m_frameCount - 1 : 0;
        // A forward animation whose count runs out here comes to rest on frame 0, since the wrap
        // has already been made.
        if (finishCycle()) m_playType = kPlayStop;
    } else if (m_playType == kPlayBounce && (m_frame >= m_frameCount || m_frame < 0)) {
        const bool atEnd = m_frame >= m_frameCount;
        // Turning round uses up a step on the end frame: three frames run 0, 1, 2, 2, 1, 0, 0, 1.
        // Each end reached counts as one cycle, so a way there and back takes two off the play
        // count, and the hook is called only when the count has run out.
        m_frame = atEnd ? m_frameCount - 1 : 0;
        m_direction = atEnd ? 1 : 0;
        if (finishCycle()) {
            animationCycleEnded();
            m_playType = kPlayStop;
        }
    }
    // Single shot, and any other play type, stops at the end it reaches.
    if (m_frame >= m_frameCount || m_frame < 0) {
        animationCycleEnded();
        m_frame = m_direction == 0 ? m_frameCount - 1 : 0;
        m_playType = kPlayStop;
    }
    // The step that stops the animation reports its end through animationCycleEnded and not
    // through this hook.
    if (m_playType != kPlayStop) frameAdvanced();
    // Only the frame-sized area changes: an image laid out over its whole sheet draws one frame.
    if (drawsTransformed())
        invalidate();
    else if (m_frameCover && m_frameCover->has(left) && m_frameCover->has(m_frame))
        redrawStep(left);
    else
        invalidate(frameArea());
}

void xuiImage::redrawStep(int32_t left) {
    // Where a bounce turns or a single shot ends, the frame stays the same and nothing needs
    // redrawing.
    if (left != m_frame) redrawFrames({left, m_frame});
}

bool xuiImage::invalidateShownFrame() {
    if (!m_frameCover || drawsTransformed() || !m_frameCover->has(m_frame)) return false;
    redrawFrames({m_frame});
    return true;
}

// Where no frame holds any alpha nothing changes; where the frame shown covers opaque at full
// alpha, what lies beneath it is hidden whatever it draws.
void xuiImage::redrawFrames(std::initializer_list<int32_t> frames) {
    const xuiRect at = frameArea();
    const auto place = [&](const xuiRect &r) {
        return xuiRect::fromEdges(int64_t(at.x) + r.x, int64_t(at.y) + r.y, int64_t(at.x) + r.right(),
                                  int64_t(at.y) + r.bottom());
    };
    // Only the frame now shown counts here: where the frame left was opaque, the picture beneath
    // may come back into view. Below full alpha the list stays empty, so all the drawn runs are
    // invalidated in full.
    std::vector<xuiRect> opaque;
    if (m_alpha >= 1.0f)
        for (const xuiFrameCover::Run &run : m_frameCover->frame(m_frame))
            if (!run.opaque.isEmpty()) opaque.push_back(place(run.opaque));
    xuiRectList changed;
    for (const int32_t frame : frames)
        for (const xuiFrameCover::Run &run : m_frameCover->frame(frame)) changed.add(place(run.drawn));
    // Outside the opaque rectangles the picture beneath can show through, so those parts are
    // redrawn from the bottom up; the opaque rectangles themselves go to invalidateFrom, which
    // redraws them from this image on.
    for (const xuiRect &r : changed)
        for (const xuiRect &part : outside(r, opaque)) invalidate(part);
    for (const xuiRect &r : opaque) invalidateFrom(r);
}

bool xuiImage::drawsTransformed() const {
    // A full turn of 360 shows the picture unturned, so the plain texture is drawn although
    // setRotation makes a copy for that angle.
    return (m_angle != 0.0f && m_angle != 360.0f) || m_scaleX != 1.0f || m_scaleY != 1.0f;
}

xuiRect xuiImage::frameSource(int32_t frame) const {
    // Frames are numbered along the rows: in a texture 256 wide with 64 x 64 frames and origin 0,
    // frame 5 is in row 1 and column 1, so its corner is (64, 64).
    const int32_t columns = m_texture->width() / m_frameWidth;
    const int64_t row = frame / columns, column = frame % columns;
    const xuiRect at = frameArea();
    return {xuiSaturate(column * m_frameWidth + m_frameOriginX), xuiSaturate(m_frameOriginY + row * m_frameHeight),
            at.w, at.h};
}

xuiRect xuiImage::frameArea() const {
    // Both render and the redrawing after a step take the place from here, so the area invalidated
    // matches the area drawn.
    const xuiRect r = rect();
    return {xuiSaturate(int64_t(r.x) + m_frameOriginX), xuiSaturate(int64_t(r.y) + m_frameOriginY),
            xuiSaturate(int64_t(m_frameWidth) - m_frameOriginX), m_frameHeight};
}

void xuiImage::render(xuiDrawContext &context) {
    // A texture whose image failed to load draws nothing.
    if (!m_texture || !m_texture->image() || m_frameWidth < 1 || m_frameHeight < 1) return;
    // This must come before frameSource, which divides by the same column count.
    if (m_texture->width() / m_frameWidth < 1) throw Exception(u"xuiImage", 526, u"bad texture width");
    const xuiRect at = frameArea();
    const xuiTexture *drawn;
    xuiRect source = frameSource(m_frame);
    if (drawsTransformed()) {
        // Reached when the platform made no copy, or when a scale was set with no copy present and
        // setRotation has not been called since.
        if (!m_transformed) return;
        drawn = m_transformed.get();
        source = {source.x, source.y, m_transformed->width(), m_transformed->height()};
    } else {
        drawn = m_texture;
    }
    // The texture may be shared with other images: draw with this image's own alpha.
    applyAlphaByte();
    // The kept blend reads the alpha byte from the texture, so applyAlphaByte must have run by
    // now. When draw answers false, the usual drawing below takes over.
    if (m_keptBlend && drawn == m_texture) {
        // A fade changes the alpha every frame: a blend kept for one frame would not pay.
        if (fading())
            m_keptBlend->drop();
        else if (m_keptBlend->draw(context, source, *drawn, at.x, at.y))
            return;
    }
    context.drawTexture(source, drawn, at.x, at.y);
}
