/*
 * Draws rectangles, textures and text into one target through the platform library, with positions
 * given from a movable origin. The clip is kept relative to that origin; applyClip hands it to the
 * platform and sets m_clipEmpty, which makes fills, texture draws and text return early. Clears,
 * fills and texture draws are appended to m_drawings, which lastDrawingOver searches backwards,
 * and fills and texture draws also widen the two bounds rectangles. Text is measured first to find
 * where a line starts, then passed glyph by glyph to the font, which receives this context to draw
 * with.
 */
#include "xuiDrawContext.h"

#include <algorithm>
#include <cstdlib>

#include "xuiFont.h"
#include "xuiTexture.h"
#include "xuiTruncate.h"
#include "zeb.h"

namespace {

// Clamping before the cast keeps a value inside its own byte when fillRect packs four of them: 300
// becomes 255 and -5 becomes 0.
uint32_t colourByte(int32_t v) { return static_cast<uint32_t>(std::clamp(v, 0, 255)); }

zebImage *imageOf(const xuiTexture *texture) { return texture ? texture->image() : nullptr; }

// Makes an image the render target for one drawing call. The previous target is put back only
// when it was another one: the context's target is usually current already.
class CurrentTarget {
public:
    // Relies on zebSetRenderTarget answering the target that was current before the call.
    explicit CurrentTarget(zebImage *target) : m_target(target), m_previous(zebSetRenderTarget(target)) {}
    ~CurrentTarget() {
        if (m_previous != m_target) zebSetRenderTarget(m_previous);
    }
    // A copy would put the previous target back a second time, possibly in the middle of another
    // drawing call.
    CurrentTarget(const CurrentTarget &) = delete;
    CurrentTarget &operator=(const CurrentTarget &) = delete;

private:
    zebImage *m_target, *m_previous;
};

// The low byte of a character, the way the escapes are recognised.
char16_t lowByte(std::u16string_view text, size_t i) { return i < text.size() ? char16_t(text[i] & 0xFF) : 0; }

// The letter of a line break escape at i: 'n' for "\n", 'h' for "\h" and two digits; 0 for none.
char16_t lineBreakAt(std::u16string_view text, size_t i) {
    // The backslash is compared as a full character, the letter after it by its low byte. A
    // backslash at the end of the text gets 0 from lowByte and is no escape.
    if (text[i] != u'\\') return 0;
    const char16_t next = lowByte(text, i + 1);
    return next == u'n' || next == u'h' ? next : 0;
}

// How many characters follow the backslash of a line break escape.
size_t lineBreakTail(char16_t letter) { return letter == u'n' ? 1 : 3; }

}  // namespace

// m_clipEmpty starts true, so fills, texture draws and text do nothing until a call reaches
// applyClip, even though m_clip already covers the target. A null target gives a clip of size 0.
xuiDrawContext::xuiDrawContext(xuiTexture *target)
    : m_clip(0, 0, target ? target->width() : 0, target ? target->height() : 0), m_target(target) {}

// The origin is the negated corner: with corner (100, 50), picture point (100, 50) lands on target
// pixel (0, 0). Negating in 64 bits keeps the lowest 32-bit value from overflowing.
xuiDrawContext::xuiDrawContext(xuiTexture *target, xuiPoint corner, const xuiRect &picture)
    : m_origin{xuiSaturate(-int64_t(corner.x)), xuiSaturate(-int64_t(corner.y))}, m_clip(picture), m_target(target) {}

// Stored as given; fillRect clamps the components when it packs them.
void xuiDrawContext::setColor(int32_t red, int32_t green, int32_t blue) {
    m_red = red;
    m_green = green;
    m_blue = blue;
}

void xuiDrawContext::toTarget(float &x, float &y) const {
    x += static_cast<float>(m_origin.x);
    y += static_cast<float>(m_origin.y);
}

// Negative sizes become 0 first, so the platform gets no negative size and m_clipEmpty covers both
// cases. The clip is moved by the origin here because the platform takes it in target pixels.
void xuiDrawContext::applyClip() {
    m_clip.w = std::max(m_clip.w, 0);
    m_clip.h = std::max(m_clip.h, 0);
    m_clipEmpty = m_clip.w == 0 || m_clip.h == 0;
    const CurrentTarget current(imageOf(m_target));
    zebSetClipRect(xuiSaturate(int64_t(m_origin.x) + m_clip.x), xuiSaturate(int64_t(m_origin.y) + m_clip.y), m_clip.w,
                   m_clip.h);
}

void xuiDrawContext::setClip(const xuiRect &rect) {
    if (rect.isEmpty()) return;
    m_clip.intersect(rect);
    applyClip();
}

void xuiDrawContext::setClipRect(const xuiRect &rect) {
    m_clip = rect;
    applyClip();
}

// Saves the clip relative to the current origin, so it should be popped under the same origin to
// land in the same place.
void xuiDrawContext::pushClip() { m_clipStack.push_back(m_clip); }

// Restores m_clip alone: the platform's clip and m_clipEmpty keep their values until applyClip
// runs. With nothing pushed it does nothing.
void xuiDrawContext::popClip() {
    if (m_clipStack.empty()) return;
    m_clip = m_clipStack.back();
    m_clipStack.pop_back();
}

void xuiDrawContext::pushOrigin() { m_originStack.push_back(m_origin); }

// Origin plus clip position stays constant: with origin 10 and clip x 5, moving by 3 gives 13 and
// 2, still target pixel 15.
void xuiDrawContext::translate(int32_t dx, int32_t dy) {
    m_origin = {xuiSaturate(int64_t(m_origin.x) + dx), xuiSaturate(int64_t(m_origin.y) + dy)};
    m_clip.x = xuiSaturate(int64_t(m_clip.x) - dx);
    m_clip.y = xuiSaturate(int64_t(m_clip.y) - dy);
    applyClip();
}

// Reverses the shift of the clip by the distance between the two origins: clip x 2 under origin 13
// becomes 5 under origin 10. A clip narrowed since pushOrigin stays narrowed, since clips have
// their own stack.
void xuiDrawContext::popOrigin() {
    if (m_originStack.empty()) return;
    const xuiPoint previous = m_origin;
    m_origin = m_originStack.back();
    m_originStack.pop_back();
    m_clip.x = xuiSaturate(int64_t(m_clip.x) + previous.x - m_origin.x);
    m_clip.y = xuiSaturate(int64_t(m_clip.y) + previous.y - m_origin.y);
}

void xuiDrawContext::clearRect(const xuiRect &rect, uint32_t value) {
    const float x0 = static_cast<float>(int64_t(m_origin.x) + rect.x);
    const float y0 = static_cast<float>(int64_t(m_origin.y) + rect.y);
    const zebGeometry g = zebQuad(x0, y0, x0 + static_cast<float>(rect.w), y0 + static_cast<float>(rect.h), value, 0, 0,
                                  static_cast<float>(m_target ? m_target->width() : 0),
                                  static_cast<float>(m_target ? m_target->height() : 0));
    // Recorded without an image and cut to the target but not to the clip, as a clear ignores the
    // clip. It is left out of the blended bounds.
    m_drawings.push_back({xuiRect::intersection(toTarget(rect), targetBounds()), nullptr, {}, 0});
    const CurrentTarget current(imageOf(m_target));
    zebEnable(zebOptClear);
    zebDrawGeometry(&g);
    zebDisable(zebOptClear);
}

void xuiDrawContext::fillRect(const xuiRect &rect) {
    if (m_clipEmpty) return;
    // Red takes the highest byte and alpha the lowest: 255, 128, 0 with alpha 255 packs to
    // 0xFF8000FF.
    const uint32_t colour =
        colourByte(m_red) << 24 | colourByte(m_green) << 16 | colourByte(m_blue) << 8 | colourByte(m_alpha);
    const float x0 = static_cast<float>(int64_t(m_origin.x) + rect.x);
    const float y0 = static_cast<float>(int64_t(m_origin.y) + rect.y);
    const float targetW = static_cast<float>(m_target ? m_target->width() : 0);
    const float targetH = static_cast<float>(m_target ? m_target->height() : 0);
    // The far corner is the last pixel, not the one past it: x0 5 and width 10 give 14.
    // noteBlended still gets the full size.
    const zebGeometry g = zebQuad(x0, y0, x0 + static_cast<float>(int64_t(rect.w) - 1),
                                  y0 + static_cast<float>(int64_t(rect.h) - 1), colour, 0, 0, targetW, targetH);
    noteBlended(x0, y0, static_cast<float>(rect.w), static_cast<float>(rect.h));
    m_drawings.push_back({clippedToTarget(rect), nullptr, {}, 0});
    {
        const CurrentTarget current(imageOf(m_target));
        zebDisable(zebOptBlend);
        zebEnable(zebOptFill);
        zebDrawGeometry(&g);
    }
    // Leaves fill off and blending on, whatever the state was before the call.
    zebDisable(zebOptFill);
    zebEnable(zebOptBlend);
}

void xuiDrawContext::drawTexture(const xuiRect &source, const xuiTexture *texture, int32_t dx, int32_t dy) {
    zebImage *image = imageOf(texture);
    // A null texture yields a null image, so texture can be dereferenced below this check.
    if (m_clipEmpty || !image) return;
    const float x0 = static_cast<float>(int64_t(m_origin.x) + dx);
    const float y0 = static_cast<float>(int64_t(m_origin.y) + dy);
    const float sx = static_cast<float>(source.x), sy = static_cast<float>(source.y);
    const float sw = static_cast<float>(source.w), sh = static_cast<float>(source.h);
    const zebGeometry g = zebQuad(x0, y0, x0 + sw, y0 + sh, texture->alpha(), sx, sy, sx + sw, sy + sh);
    noteBlended(x0, y0, sw, sh);
    // Where the image's own first pixel would lie, even if the source starts further in: origin
    // 100, dx 40 and source x 16 give 124.
    const xuiRect place(xuiSaturate(int64_t(m_origin.x) + dx - source.x),
                        xuiSaturate(int64_t(m_origin.y) + dy - source.y), image->w, image->h);
    m_drawings.push_back({textureArea(source, *texture, dx, dy), image, place, texture->alpha()});
    zebEnable(zebOptTexture);
    zebBindTexture(image);
    {
        const CurrentTarget current(imageOf(m_target));
        zebDrawGeometry(&g);
    }
    zebBindTexture(nullptr);
}

xuiRect xuiDrawContext::targetBounds() const {
    return {0, 0, m_target ? m_target->width() : 0, m_target ? m_target->height() : 0};
}

xuiRect xuiDrawContext::toTarget(const xuiRect &rect) const {
    return {xuiSaturate(int64_t(m_origin.x) + rect.x), xuiSaturate(int64_t(m_origin.y) + rect.y), rect.w, rect.h};
}

// Clip and rectangle are both moved to target pixels before they are cut, so the result can be
// compared with areas recorded under other origins.
xuiRect xuiDrawContext::clippedToTarget(const xuiRect &rect) const {
    if (m_clipEmpty) return {};
    xuiRect area = toTarget(rect);
    area.intersect(toTarget(m_clip));
    area.intersect(targetBounds());
    return area;
}

xuiRect xuiDrawContext::textureArea(const xuiRect &source, const xuiTexture &texture, int32_t dx, int32_t dy) const {
    // The source rectangle cut to the texture, where it lands.
    xuiRect part = xuiRect::intersection(source, xuiRect(0, 0, texture.width(), texture.height()));
    // Keeps the offset of the cut part within the source: source x -4 against texture edge 0 lands
    // at dx + 4.
    part.x = xuiSaturate(int64_t(part.x) - source.x + dx);
    part.y = xuiSaturate(int64_t(part.y) - source.y + dy);
    return clippedToTarget(part);
}

// The pointer leads into m_drawings, so the next clear, fill or texture draw may invalidate it.
const xuiDrawContext::Drawing *xuiDrawContext::lastDrawingOver(const xuiRect &area) const {
    if (area.isEmpty()) return nullptr;
    for (auto drawing = m_drawings.rbegin(); drawing != m_drawings.rend(); ++drawing)
        if (!drawing->area.isEmpty() && drawing->area.intersects(area)) return &*drawing;
    return nullptr;
}

void xuiDrawContext::noteBlended(float x0, float y0, float w, float h) {
    // The clamp keeps the conversion to an integer in range and leaves room to add the reach
    // within 32 bits.
    const auto edge = [](float v) { return int64_t(std::clamp(v, -1e9f, 1e9f)); };
    // With x0 10 and width 20 the noted columns run from 9 up to, but not including, 32.
    xuiRect drawn = xuiRect::fromEdges(edge(x0) - kBlendReachBefore, edge(y0) - kBlendReachBefore,
                                       edge(x0 + w) + kBlendReachAfter, edge(y0 + h) + kBlendReachAfter);
    m_reached.unite(drawn);
    drawn.intersect(xuiRect(0, 0, m_target ? m_target->width() : 0, m_target ? m_target->height() : 0));
    m_blended.unite(drawn);
}

// Sums plain advances, without the kerning and x adjustment that measureGlyph includes.
int32_t xuiDrawContext::textWidth(std::u16string_view text) const {
    if (!m_font) return 0;
    int32_t width = 0;
    for (size_t i = 0; i < text.size(); ++i)
        width = xuiSaturate(int64_t(width) + m_font->charAdvance(text[i], i + 1 < text.size()));
    return width;
}

// Needs a font; the callers check for one. The sum is made in double and converted once, so large
// positions do not overflow on the way.
int32_t xuiDrawContext::glyphX(char16_t previous, char16_t c, int32_t x) const {
    return xuiTruncate(double(m_font->charXAdjust(c)) + double(m_font->kerning(previous, c)) + double(x));
}

// Width continues from the caller's value, while height is raised to the tallest glyph, so both
// should be set beforehand.
void xuiDrawContext::measureText(std::u16string_view text, int32_t &width, int32_t &height) const {
    if (!m_font) return;
    char16_t previous = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        measureGlyph(text, i, previous, width, height);
        previous = text[i];
    }
}

void xuiDrawContext::measureGlyph(std::u16string_view text, size_t i, char16_t previous, int32_t &width,
                                  int32_t &height) const {
    const char16_t c = text[i];
    // Width acts as the pen position and takes the same adjustment and advance steps as drawGlyph.
    width = glyphX(previous, c, width);
    width = xuiSaturate(int64_t(width) + m_font->charAdvance(c, i + 1 < text.size()));
    int32_t glyphW = 0, glyphH = 0;
    m_font->charSize(c, false, glyphW, glyphH);
    height = std::max(height, glyphH);
}

const std::vector<int32_t> &xuiDrawContext::lineWidths(std::u16string_view text, int32_t &maxHeight) {
    // Starts with one entry, so drawText can read widths[0] even for an empty text. The vector is
    // reused, and the next call overwrites what an earlier reference shows.
    m_lineWidths.assign(1, 0);
    size_t line = 0;
    maxHeight = 0;
    char16_t previous = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (const char16_t letter = lineBreakAt(text, i)) {
            ++line;
            m_lineWidths.push_back(0);
            // The loop's own increment skips the backslash. previous is kept across the break here
            // and in drawText, so measuring and drawing kern alike.
            i += lineBreakTail(letter);
            continue;
        }
        if (!m_font) continue;
        measureGlyph(text, i, previous, m_lineWidths[line], maxHeight);
        previous = c;
    }
    return m_lineWidths;
}

// For x0 100 and width 51, centring gives 75 and right alignment 49. Other alignment values count
// as left.
int32_t xuiDrawContext::alignedX(int32_t x0, int32_t width) const {
    if (m_hAlign == kAlignCenter) return xuiSaturate(int64_t(x0) - width / 2);
    if (m_hAlign == kAlignRight) return xuiSaturate(int64_t(x0) - width);
    return x0;
}

// The alpha is kept on the font's texture, not in this context, so drawText and drawString set it
// again before their glyphs.
void xuiDrawContext::applyTextAlpha() {
    if (m_font && m_font->texture())
        m_font->texture()->setAlpha(std::clamp(m_textAlpha, 0, 255), xuiTexture::kAlphaValue);
}

void xuiDrawContext::drawText(std::u16string_view text, int32_t x, int32_t y) {
    if (m_clipEmpty || !m_font) return;
    applyTextAlpha();
    int32_t maxHeight = 0;
    const std::vector<int32_t> &widths = lineWidths(text, maxHeight);
    const int32_t x0 = x;
    size_t line = 0;
    x = alignedX(x0, widths[0]);
    char16_t previous = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        // Must recognise and skip escapes exactly as lineWidths does, or the line index would pick
        // another line's width. A plain break moves down three quarters of the font height: 20
        // gives 15.
        if (const char16_t letter = lineBreakAt(text, i)) {
            // In 64 bits: three times a huge font height does not fit in 32.
            int32_t down = static_cast<int32_t>(int64_t(m_font->height()) * 3 / 4);
            if (letter == u'h') {
                // The two characters after the h, read as a decimal number.
                const char digits[3] = {static_cast<char>(lowByte(text, i + 2)),
                                        static_cast<char>(lowByte(text, i + 3)), 0};
                // "\h20" moves down 20 pixels. Missing characters read as 0 and end the number
                // early, so "\h5" at the end of the text gives 5 and a bare "\h" gives 0.
                down = static_cast<int32_t>(std::strtol(digits, nullptr, 10));
            }
            ++line;
            y = xuiSaturate(int64_t(y) + down);
            // Each line is aligned from x0 again, not from where the pen stopped.
            x = alignedX(x0, line < widths.size() ? widths[line] : 0);
            i += lineBreakTail(letter);
            continue;
        }
        x = drawGlyph(previous, c, x, y);
        previous = c;
    }
}

// Treats the text as one line: backslash escapes are drawn as ordinary characters.
void xuiDrawContext::drawString(std::u16string_view text, int32_t x, int32_t y) {
    if (m_clipEmpty || !m_font) return;
    applyTextAlpha();
    x = alignedX(x, stringWidth(text));
    char16_t previous = 0;
    for (const char16_t c : text) {
        x = drawGlyph(previous, c, x, y);
        previous = c;
    }
}

int32_t xuiDrawContext::drawGlyph(char16_t previous, char16_t c, int32_t x, int32_t y) {
    x = glyphX(previous, c, x);
    // The font gets the adjusted x, and the advance is then added to that same x, so kerning also
    // shifts the glyphs that follow.
    m_font->drawGlyph(*this, c, x, y, m_font->height(), m_vAlign);
    return xuiSaturate(int64_t(x) + m_font->charAdvance(c, true));
}
