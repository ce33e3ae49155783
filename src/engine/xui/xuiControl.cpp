#include "xuiControl.h"

#include <atomic>
#include <utility>

#include "xuiContainer.h"
#include "xuiDocument.h"
#include "xuiDrawContext.h"
#include "xuiDrawnAfterTraversal.h"

xuiControl::xuiControl(int32_t kind) : xuiNode(kind) {}

uint64_t xuiControl::nextSerial() {
    static std::atomic<uint64_t> serials{0};
    return ++serials;
}

xuiControl::xuiControl(const xuiControl &other)
    : xuiNode(other),
      m_rect(other.m_rect),
      m_absolute(other.m_absolute),
      m_document(other.m_document),
      m_clip(other.m_clip),
      m_drawnFlags(other.m_drawnFlags) {}

void xuiControl::flagsChanged(int32_t flags) {
    // Only the traverse and render bits change what is drawn; the others switch stepping and
    // input, and the control looks the same.
    const int32_t drawn = flags & kDrawingFlags;
    if (drawn != m_drawnFlags) {
        m_drawnFlags = drawn;
        if (drawsNothing()) return;
        if (drawn != kDrawingFlags || (!layOverScreen() && !followLayOver())) invalidate();
    } else if (xuiDocument *document = findDocument()) {
        document->refresh(rectToAbsolute(m_rect));
    }
}

// Redrawn as any other change, a control over the whole screen would have the whole document
// drawn again beneath it.
bool xuiControl::layOverScreen() {
    const xuiRect area = xuiRect::intersection(rectToAbsolute(m_rect), xuiRectList::kScreenBounds);
    xuiDocument *document = area == xuiRectList::kScreenBounds ? findDocument() : nullptr;
    if (!document) return false;
    m_laidOver = document->layOver();
    // What is drawn after the control is on the screen already, where the control goes beneath it.
    xuiDrawnAfterTraversal(*document, area).apply(this);
    return true;
}

bool xuiControl::laysOver(const xuiDocument &document) const { return document.laysOver(m_laidOver); }

// A control appearing after one that laid the screen over (a dialog's panel after its shade) was
// not on the screen: drawn after that one, it is drawn with the whole screen from there on, and
// nothing beneath it needs drawing again. Whether it is still drawn after it is known only when
// the frame is drawn (xuiLaidOverOrderTraversal).
bool xuiControl::followLayOver() {
    xuiDocument *document = findDocument();
    if (!document || !document->isLaidOver()) return false;
    m_followed = document->follow();
    return true;
}

bool xuiControl::followsLayOver(const xuiDocument &document) const { return document.isFollowedBy(m_followed); }

xuiPoint xuiControl::containerOffset() const {
    int64_t dx = 0, dy = 0;
    for (xuiNode *a = parent(); a; a = a->parent()) {
        auto *container = xuiCast<xuiContainer>(a);
        if (!container) continue;
        const xuiRect r = container->getRect(false);
        dx += r.x;
        dy += r.y;
    }
    return {xuiSaturate(dx), xuiSaturate(dy)};
}

xuiRect xuiControl::getRect(bool absolute) {
    if (!absolute) return m_rect;
    m_absolute = rectToAbsolute(m_rect);
    return m_absolute;
}

xuiRect xuiControl::rectToAbsolute(const xuiRect &rect) const {
    const xuiPoint d = containerOffset();
    return xuiRect::fromEdges(int64_t(rect.x) + d.x, int64_t(rect.y) + d.y, rect.right() + d.x, rect.bottom() + d.y);
}

xuiRectList xuiControl::listToAbsolute(const xuiRectList &list) const {
    const xuiPoint d = containerOffset();
    xuiRectList moved = list;
    moved.offset(d.x, d.y);
    return moved;
}

xuiRectList xuiControl::listToLocal(xuiRectList list) const {
    const xuiPoint d = containerOffset();
    list.offset(-int64_t(d.x), -int64_t(d.y));
    return list;
}

void xuiControl::setRect(int32_t x, int32_t y, int32_t w, int32_t h, bool notify) {
    invalidate();
    writeRect({x, y, w, h});
    if (notify) notifyRectChanged();
    invalidate();
}

void xuiControl::writeRect(const xuiRect &rect) {
    const xuiRect old = m_rect;
    m_rect = rect;
    // Reported only to the container that counts it and is still its parent.
    if (m_countedBy && m_countedBy == parent()) m_countedBy->childRectStored(old, rect);
}

void xuiControl::update(float) {}

void xuiControl::render(xuiDrawContext &) {}

bool xuiControl::handleEvent(const xuiEvent &) { return false; }

void xuiControl::rectChanged(int32_t, int32_t, int32_t, int32_t) {}

void xuiControl::applyParentAlpha(float) {}

void xuiControl::setPosition(int32_t x, int32_t y) {
    invalidate();
    writeRect({x, y, m_rect.w, m_rect.h});
    notifyRectChanged();
    invalidate();
}

void xuiControl::setSize(int32_t w, int32_t h) {
    invalidate();
    writeRect({m_rect.x, m_rect.y, w, h});
    notifyRectChanged();
    invalidate();
}

void xuiControl::notifyRectChanged() {
    const xuiRect r = m_rect;
    if (auto *container = xuiCast<xuiContainer>(parent())) container->childRectChanged(this, r.x, r.y, r.w, r.h);
    rectChanged(r.x, r.y, r.w, r.h);
}

void xuiControl::invalidate(const xuiRect &rect) {
    const xuiRect r = xuiRect::intersection(rect, m_rect);
    if (r.isEmpty()) return;
    if (xuiDocument *document = findDocument()) document->invalidate(rectToAbsolute(r));
}

void xuiControl::invalidateFrom(const xuiRect &rect) {
    const xuiRect r = xuiRect::intersection(rect, m_rect);
    if (r.isEmpty()) return;
    if (xuiDocument *document = findDocument()) document->invalidateFrom(m_serial, rectToAbsolute(r));
}

xuiDocument *xuiControl::findDocument() {
    m_document = parent() ? xuiCast<xuiDocument>(parent()->top()) : nullptr;
    return m_document;
}

void xuiControl::addDirtyRects(const xuiRectList &list) {
    xuiRectList clipped;
    clipped.append(getRect(false));
    list.intersectInto(clipped);
    if (!clipped.isEmpty()) m_dirty.addAll(clipped);
}

void xuiControl::addDirtyCover(xuiRectList cover) {
    if (!m_clip || !m_dirty.isEmpty()) {
        addDirtyRects(cover);
        return;
    }
    cover.clipTo(getRect(false));
    m_dirty = std::move(cover);
}

void xuiControl::renderDirty(xuiDrawContext &context) {
    xuiRectList rects;
    std::swap(rects, m_dirty);
    for (const xuiRect &r : rects) {
        if (m_clip) {
            context.pushClip();
            context.setClip(r);
        }
        render(context);
        if (m_clip) context.popClip();
    }
    // Put the surroundings' clip back on the platform, so that a following control drawn
    // without a clip of its own is not cut to this control's rectangle (between two rectangles
    // of this control the next one's clip is applied at once).
    if (m_clip && !rects.isEmpty()) context.applyClip();
    m_dirty.clear();
}
