// The drawing state carried through the tree: origin with a stack, clip with a stack, fill
// colour and the text state, drawn into one target texture through the platform library.
// Every drawing call switches the platform's render target to the context's target and back.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>
#include "xuiPoint.h"
#include "xuiRect.h"

class xuiFont;
class xuiTexture;
struct zebImage;

class xuiDrawContext {
public:
    // Horizontal alignment of a line of text: x is its left end, its middle or its right end.
    static constexpr int32_t kAlignLeft = 0;
    static constexpr int32_t kAlignCenter = 1;
    static constexpr int32_t kAlignRight = 2;
    // Vertical anchor of a line of text: y is its bottom, its baseline, its middle or its top.
    static constexpr int32_t kAnchorBottom = 0;
    static constexpr int32_t kAnchorBaseline = 1;
    static constexpr int32_t kAnchorMiddle = 2;
    static constexpr int32_t kAnchorTop = 3;
    // How far blendedBounds reaches past a blend's rectangle: the rasteriser's rounding.
    static constexpr int32_t kBlendReachBefore = 1, kBlendReachAfter = 2;

    explicit xuiDrawContext(xuiTexture *target);
    // A target that holds the part of a larger picture from `corner` on: drawing is given in the
    // picture's coordinates and clipped as a target over the whole `picture` would clip it.
    xuiDrawContext(xuiTexture *target, xuiPoint corner, const xuiRect &picture);

    void setFont(xuiFont *font) { m_font = font; }
    xuiFont *font() const { return m_font; }
    void setHAlign(int32_t align) { m_hAlign = align; }
    int32_t hAlign() const { return m_hAlign; }
    void setVAlign(int32_t align) { m_vAlign = align; }
    int32_t vAlign() const { return m_vAlign; }
    void setTextAlpha(int32_t alpha) { m_textAlpha = alpha; }
    int32_t textAlpha() const { return m_textAlpha; }
    void setColor(int32_t red, int32_t green, int32_t blue);
    void setColorAlpha(int32_t alpha) { m_alpha = alpha; }

    xuiTexture *target() const { return m_target; }
    xuiPoint origin() const { return m_origin; }
    const xuiRect &clipRect() const { return m_clip; }
    bool clipEmpty() const { return m_clipEmpty; }
    void toTarget(float &x, float &y) const;

    void applyClip();
    // clip = clip ∩ rect (relative to the origin); an empty rect changes nothing.
    void setClip(const xuiRect &rect);
    void setClipRect(const xuiRect &rect);
    void pushClip();
    void popClip();
    void pushOrigin();
    // Moves the origin; the clip stays at the same place on the target and is applied.
    void translate(int32_t dx, int32_t dy);
    void popOrigin();

    // Writes one raw 32-bit value over the rectangle, alpha included (not subject to the clip).
    void clearRect(const xuiRect &rect, uint32_t value);
    // Blends the context colour over the rectangle.
    void fillRect(const xuiRect &rect);
    // Copies the source rectangle of the texture unscaled to (dx, dy), with its per-pixel alpha
    // scaled by its overall alpha byte.
    void drawTexture(const xuiRect &source, const xuiTexture *texture, int32_t dx, int32_t dy);
    // A rectangle of the target holding every pixel that fills and texture draws through this
    // context may have written (clears not counted); empty when none drew.
    const xuiRect &blendedBounds() const { return m_blended; }
    // The same rectangle before it is cut to the target: how far the drawing reached.
    const xuiRect &reachedBounds() const { return m_reached; }
    // One drawing call into the target: the target pixels it may have written, and for a
    // texture, its image, the image's place on the target (its size where its first pixel lay)
    // and its alpha byte.
    struct Drawing {
        xuiRect area;
        zebImage *image = nullptr;
        xuiRect place;
        uint8_t alpha = 0;
    };
    // The target pixels a drawTexture call with these arguments writes: the source's part of
    // the texture at its place, inside the clip and the target.
    xuiRect textureArea(const xuiRect &source, const xuiTexture &texture, int32_t dx, int32_t dy) const;
    // The last drawing through this context that may have written pixels of `area` (target
    // pixels); null when none did.
    const Drawing *lastDrawingOver(const xuiRect &area) const;

    int32_t textWidth(std::u16string_view text) const;
    int32_t stringWidth(std::u16string_view text) const { return textWidth(text); }
    // Adds the line's width and the glyph height to the caller's variables.
    void measureText(std::u16string_view text, int32_t &width, int32_t &height) const;
    void drawString(std::u16string_view text, int32_t x, int32_t y);
    // Several lines: backslash n breaks the line, backslash h and two digits breaks it that many
    // pixels down.
    void drawText(std::u16string_view text, int32_t x, int32_t y);
    const std::vector<int32_t> &lineWidths(std::u16string_view text, int32_t &maxHeight);

private:
    int32_t glyphX(char16_t previous, char16_t c, int32_t x) const;
    // Moves width past character i of text (which follows previous) and raises height to its glyph's.
    void measureGlyph(std::u16string_view text, size_t i, char16_t previous, int32_t &width, int32_t &height) const;
    int32_t alignedX(int32_t x0, int32_t width) const;
    void applyTextAlpha();
    // Adds a blend's rectangle at (x0, y0) in target pixels to blendedBounds, wider for the
    // rasteriser's rounding (kBlendReach*), cut to the target (and uncut to reachedBounds).
    void noteBlended(float x0, float y0, float w, float h);
    xuiRect targetBounds() const;
    // A rectangle given from the origin, in target pixels.
    xuiRect toTarget(const xuiRect &rect) const;
    // The part of the rectangle (given from the origin) that drawing inside the clip reaches.
    xuiRect clippedToTarget(const xuiRect &rect) const;
    // Places and draws one glyph after `previous`; answers the pen position after it.
    int32_t drawGlyph(char16_t previous, char16_t c, int32_t x, int32_t y);

    std::vector<xuiPoint> m_originStack;
    xuiPoint m_origin;
    xuiFont *m_font = nullptr;
    int32_t m_hAlign = 0;
    int32_t m_vAlign = 1;
    int32_t m_textAlpha = 255;
    std::vector<int32_t> m_lineWidths;
    std::vector<xuiRect> m_clipStack;
    xuiRect m_clip;
    bool m_clipEmpty = true;
    int32_t m_red = 0, m_green = 0, m_blue = 0, m_alpha = 255;
    xuiRect m_blended;
    xuiRect m_reached;
    std::vector<Drawing> m_drawings;
    xuiTexture *m_target;
};
