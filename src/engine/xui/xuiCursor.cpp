/*
 * Turns the built-in pointer pictures into platform cursors and keeps a control at the mouse
 * position that can draw a textured shape there. Each update reads the mouse, shifts the position
 * by the current shape's hot spot and moves the rectangle when that differs; render then draws the
 * shape from the rectangle's corner. The platform cursors are created in the constructor, chosen
 * by name and freed in the destructor.
 */
#include "xuiCursor.h"

#include "xuiCursorImage.h"
#include "xuiDrawContext.h"
#include "xuiTexture.h"
#include "zeb.h"

namespace {

zebCursor *makeCursor(const xuiCursorImage &image) {
    uint8_t data[xuiCursorImage::kPlaneBytes];
    uint8_t mask[xuiCursorImage::kPlaneBytes];
    image.bitPlanes(data, mask);
    int x = 0, y = 0;
    image.hotspot(x, y);
    return zebCreateCursor(data, mask, x, y);
}

}  // namespace

xuiPoint xuiGetMousePosition() {
    int32_t x = 0, y = 0;
    zebGetMouseState(&x, &y);
    return {x, y};
}

xuiCursor::xuiCursor() : xuiControl(kKindCursor) {
    m_arrow = makeCursor(xuiCursorImage::arrow());
    m_hand = makeCursor(xuiCursorImage::hand());
    m_beam = makeCursor(xuiCursorImage::beam());
}

xuiCursor::~xuiCursor() {
    for (zebCursor *cursor : {m_arrow, m_hand, m_beam}) {
        if (cursor) zebFreeCursor(cursor);
    }
}

void xuiCursor::setShape(const std::u16string &name) {
    zebCursor *chosen = m_arrow;
    if (name == u"hand")
        chosen = m_hand;
    else if (name == u"ibeam")
        chosen = m_beam;
    // A null cursor is skipped, and the platform cursor then stays as it was.
    if (chosen) zebSetCursor(chosen);
}

void xuiCursor::addShape(const std::u16string &name, xuiPoint hotspot, xuiTexture *texture) {
    m_shapes.push_back({name, texture, hotspot.x, hotspot.y});
    if (!m_currentShapeName.empty()) setShape(m_currentShapeName);
}

void xuiCursor::show() {
    m_drawShape = true;
    zebShowCursor(1);
    invalidate();
}

xuiPoint xuiCursor::hotspotAdjusted(int32_t x, int32_t y) const {
    if (!validShape()) return {x, y};
    const Shape &shape = m_shapes[size_t(m_currentShape)];
    // Subtracted in 64 bits and saturated, so extreme values do not wrap: a mouse at (100, 50)
    // with hot spot (6, 14) gives (94, 36).
    return {xuiSaturate(int64_t(x) - shape.hotspotX), xuiSaturate(int64_t(y) - shape.hotspotY)};
}

void xuiCursor::update(float) {
    const xuiPoint mouse = xuiGetMousePosition();
    const xuiPoint p = hotspotAdjusted(mouse.x, mouse.y);
    const xuiRect old = rect();
    if (p.x != old.x || p.y != old.y) {
        // storeRect neither invalidates nor notifies, so the area is invalidated here at the old
        // position and below at the new one.
        invalidate();
        storeRect(p.x, p.y, old.w, old.h);
        notifyRectChanged();
        invalidate();
    }
    xuiRectList area;
    area.add(old);
    addDirtyRects(area);
}

void xuiCursor::render(xuiDrawContext &context) {
    if (!m_drawShape || !validShape()) return;
    const Shape &shape = m_shapes[size_t(m_currentShape)];
    if (!shape.texture) return;
    const xuiRect &r = rect();
    context.pushClip();
    context.setClipRect(xuiRect(0, 0, 1024, 768));
    context.drawTexture(xuiRect(0, 0, shape.texture->width(), shape.texture->height()), shape.texture, r.x, r.y);
    context.popClip();
}
