/*
 * Runs the score pop-ups. Calls on the template fill in the lines, with setFont() before
 * placeLine(), which takes its height from the font; start() then clones the template, attaches
 * the clone and sets it running. From there the clone's update() moves, fades and finally ends it,
 * while its first render() calls layOut() to hold the lines on screen. Two flags steer this:
 * m_running gates updating and drawing, and m_laidOut keeps the lines still until they have been
 * placed.
 */
#include "qelFloatingPoints.h"

#include <algorithm>

#include "xuiContainer.h"
#include "xuiDeleteLater.h"
#include "xuiDocument.h"
#include "xuiDrawContext.h"
#include "xuiFont.h"
#include "xuiGroup.h"

namespace {

bool validLine(int index) { return index >= 0 && index < qelFloatingPoints::kLineCount; }

}  // namespace

qelFloatingPoints::qelFloatingPoints() : xuiControl(kKindFloatingPoints) {
    for (xuiLabel &line : m_lines) {
        line.setHAlign(xuiDrawContext::kAlignLeft);
        line.setVAlign(xuiLabel::kAlignMiddle);
    }
}

bool qelFloatingPoints::isKindOf(int32_t kind) const { return answersKinds(kind, {kKindFloatingPoints, kKindControl}); }

void qelFloatingPoints::setLineText(int index, const std::u16string &text) {
    if (validLine(index)) m_lines[index].setCaption(text);
}

void qelFloatingPoints::placeLine(int index, int32_t x, int32_t y, int32_t width) {
    if (!validLine(index)) return;
    const xuiFont *font = m_lines[0].font();
    m_lines[index].setRect(x, y, width, font ? font->height() : 0, false);
}

void qelFloatingPoints::setFirstLineAlignment(int32_t horizontal) {
    m_lines[0].setHAlign(horizontal);
    m_lines[0].setVAlign(xuiLabel::kAlignMiddle);
}

void qelFloatingPoints::setFont(xuiFont *font) {
    for (xuiLabel &line : m_lines) line.setFont(font);
}

void qelFloatingPoints::start(float seconds, int32_t count) {
    // The parent must take children, so a container is tried first and then a group; with neither,
    // nothing is allocated.
    auto *container = xuiCast<xuiContainer>(parent());
    auto *group = container ? nullptr : xuiCast<xuiGroup>(parent());
    if (!container && !group) return;
    auto *copy = new qelFloatingPoints(*this);
    if (container)
        container->addChild(copy);
    else
        group->addChild(copy);
    copy->m_remaining.start(seconds);
    // A count of 5 runs 3 lines and a negative one runs none; the loops over m_lines rely on this
    // bound.
    copy->m_lineCount = std::clamp(count, 0, kLineCount);
    for (int i = 0; i < copy->m_lineCount; ++i) {
        copy->m_lines[i].setTextAlpha(1.0f);
        copy->m_lines[i].setFlag(kNodeFlagUpdate | kNodeFlagRender, true);
    }
    // The template may stand hidden (pop-ups are hidden while a dialog shows); a new pop-up runs.
    copy->setFlag(kNodeFlagUpdate | kNodeFlagRender, true);
    // This must come before placementShift() below, which holds the lines inside rect().
    copy->storeRect(0, 0, 1024, 768);
    copy->notifyRectChanged();
    copy->m_running = true;
    copy->m_laidOut = false;
    // The copy draws nothing but its lines, and those where the first frame places them.
    xuiDrawContext measuring(nullptr);
    const xuiPoint shift = copy->placementShift(measuring);
    for (int i = 0; i < copy->m_lineCount; ++i) {
        const xuiRect &r = copy->m_lines[i].rect();
        copy->invalidate(xuiRect(r.x + shift.x, r.y + shift.y, r.w, r.h));
    }
}

void qelFloatingPoints::setLinesHidden(bool hide, bool which) {
    const int32_t bit = which ? kNodeFlagUpdate : kNodeFlagRender;
    if (hide) {
        for (xuiLabel &line : m_lines) line.setFlag(bit, false);
        setFlag(bit, false);
    } else if (m_running) {
        for (int i = 0; i < m_lineCount; ++i) m_lines[i].setFlag(bit, true);
        setFlag(bit, true);
    }
    invalidate(drawnArea());
}

void qelFloatingPoints::flagsChanged(int32_t flags) {
    const int32_t drawn = flags & (kNodeFlagTraverse | kNodeFlagRender);
    if (drawn != m_drawnFlags) {
        m_drawnFlags = drawn;
        invalidate(drawnArea());
    } else if (xuiDocument *document = findDocument()) {
        document->refresh(rectToAbsolute(rect()));
    }
}

xuiRect qelFloatingPoints::drawnArea() const {
    xuiRect area;
    if (!m_running) return area;
    xuiDrawContext measuring(nullptr);
    // After layOut() the line rectangles already contain the shift. Working it out again would
    // push back down a line that has since risen past the top edge.
    const xuiPoint shift = m_laidOut ? xuiPoint(0, 0) : placementShift(measuring);
    for (int i = 0; i < m_lineCount; ++i) {
        const xuiRect &r = m_lines[i].rect();
        area.unite(xuiRect(r.x + shift.x, r.y + shift.y, r.w, r.h));
    }
    return area;
}

void qelFloatingPoints::update(float dt) {
    if (!m_running) return;
    for (int i = 0; i < m_lineCount; ++i) {
        xuiLabel &line = m_lines[i];
        xuiRect r = line.rect();
        // The lines wait for the first render(): rising sooner would change the place that
        // layOut() starts from.
        if (m_laidOut) {
            r.y -= kRisePerFrame;
            line.setRect(r.x, r.y, r.w, r.h, true);
        }
        // The old place lies 2 pixels lower, within the 10 of kTrail. This also has to cover the
        // last frame, as drawnArea() is empty once finish() clears m_running.
        invalidate(xuiRect(r.x, r.y, r.w, r.h + kTrail));
    }
    m_remaining.step(dt);
    // At exactly 0 the lines get alpha 0 and the copy stays for another update; it ends when the
    // time left is negative.
    if (m_remaining.left() >= 0.0f) {
        for (int i = 0; i < m_lineCount; ++i)
            m_lines[i].setTextAlpha(fadeStep(m_lines[i].textAlpha(), dt, m_remaining.left()));
        return;
    }
    finish();
}

void qelFloatingPoints::finish() {
    m_running = false;
    for (xuiLabel &line : m_lines) {
        line.setTextAlpha(0.0f);
        line.setFlag(kNodeFlagUpdate | kNodeFlagRender, false);
    }
    // Deleted when the frame ends: the update traversal is still walking the parent.
    xuiDeleteLater(this);
}

void qelFloatingPoints::render(xuiDrawContext &context) {
    if (!m_running) return;
    if (!m_laidOut) layOut(context);
    // A copy stands over the whole screen, so it is drawn once for each piece of the dirty area:
    // a line outside the piece being drawn would draw nothing there.
    const xuiRect &piece = context.clipRect();
    for (int i = 0; i < m_lineCount; ++i) {
        xuiLabel &line = m_lines[i];
        if (!line.hasFlags(kNodeFlagRender) || xuiRect::intersection(line.rect(), piece).isEmpty()) continue;
        xuiRectList whole;
        whole.append(line.rect());
        line.addDirtyRects(whole);
        line.renderDirty(context);
    }
}

// The left and top edges come from the first line; the others can only push the right and bottom
// edges out. The sums are 64-bit so that a line placed far out does not overflow, and the size is
// capped at INT32_MAX.
xuiRect qelFloatingPoints::measureBlock(xuiDrawContext &context) const {
    if (m_lineCount == 0) return {};
    const xuiLabel &first = m_lines[0];
    context.setFont(first.font());
    int32_t width = 0, height = 0;
    context.measureText(first.caption(), width, height);
    const int32_t lineHeight = first.font() ? first.font()->height() : 0;
    int64_t left = first.rect().x, top = first.rect().y;
    int64_t right = left + width, bottom = top + lineHeight;
    for (int i = 1; i < m_lineCount; ++i) {
        const xuiLabel &line = m_lines[i];
        context.setFont(line.font());
        const int32_t lineWidth = context.textWidth(line.caption());
        const int32_t height = line.font() ? line.font()->height() : 0;
        right = std::max(right, int64_t(line.rect().x) + lineWidth);
        bottom = std::max(bottom, int64_t(line.rect().y) + height);
    }
    return xuiRect(int32_t(left), int32_t(top), int32_t(std::min<int64_t>(right - left, INT32_MAX)),
                   int32_t(std::min<int64_t>(bottom - top, INT32_MAX)));
}

xuiPoint qelFloatingPoints::placementShift(xuiDrawContext &context) const {
    return shiftInside(measureBlock(context), rect());
}

void qelFloatingPoints::layOut(xuiDrawContext &context) {
    const xuiPoint shift = placementShift(context);
    for (int i = 0; i < m_lineCount; ++i) {
        const xuiRect &r = m_lines[i].rect();
        m_lines[i].setRect(r.x + shift.x, r.y + shift.y, r.w, r.h, true);
    }
    m_laidOut = true;
}

// The right edge is tested before the left but the top before the bottom, so a block that passes
// both opposite edges is set against the right and the top. A block that ends 36 past the right
// edge and starts 5 above the top gets (-36, 5).
xuiPoint qelFloatingPoints::shiftInside(const xuiRect &block, const xuiRect &area) {
    int64_t dx = 0, dy = 0;
    if (block.right() > area.right())
        dx = area.right() - block.right();
    else if (block.x < area.x)
        dx = int64_t(area.x) - block.x;
    if (block.y < area.y)
        dy = int64_t(area.y) - block.y;
    else if (block.bottom() > area.bottom())
        dy = area.bottom() - block.bottom();
    return xuiPoint(int32_t(dx), int32_t(dy));
}

float qelFloatingPoints::fadeStep(float alpha, float dt, float remaining) {
    if (remaining <= 0.0f) return 0.0f;
    return std::max(alpha + (0.0f - alpha) * dt / remaining, 0.0f);
}
