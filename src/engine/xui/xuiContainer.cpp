/*
 * Keeps the ordered child list together with a running bounding extent, so that fitting to the
 * children need not ask each of them. Children that answer with their stored rect are counted in
 * m_extent and marked by m_countedBy; the others are kept in m_asked and queried on each fit. Rect
 * changes only mark the layout dirty, and the next getRect does the fitting. Every change to the
 * list must keep the extent, the marks and m_askedInOrder in step.
 */
#include "xuiContainer.h"

#include <algorithm>
#include <climits>
#include <utility>

xuiContainer::xuiContainer(int32_t kind) : xuiControl(kind) {}

xuiControl *xuiContainer::asChild(xuiNode *node) {
    if (xuiContainer *container = xuiCast<xuiContainer>(node)) return container;
    return xuiCast<xuiControl>(node);
}

xuiContainer::~xuiContainer() {
    // The list is emptied before the deletes, so a child whose destruction reaches back into this
    // container finds no children and cannot disturb the loop.
    std::vector<xuiControl *> children = std::move(m_children);
    m_children.clear();
    for (xuiControl *child : children) delete child;
    // Held nodes go last, since children may still point at textures or fonts kept here.
    std::vector<xuiNode *> held = std::move(m_held);
    m_held.clear();
    for (xuiNode *node : held) delete node;
}

void xuiContainer::layoutToChildren() {
    if (!m_layoutDirty || !anyFitFlag()) return;
    // Cleared before the work, so a getRect that comes back in during the fit returns without
    // recursing, and a change reported meanwhile marks the layout dirty again.
    m_layoutDirty = false;
    const xuiRect b = childBounds();
    const xuiRect r = rect();
    // The flags stand for x, y, width and height, and only the value 1 switches one on. Size is
    // measured from the origin, not from the children's left edge: children spanning x 10 to 60
    // and y 5 to 25 give a container of 60 by 25 at (0, 0).
    const int32_t x = m_fit[0] == 1 ? 0 : r.x;
    const int32_t y = m_fit[1] == 1 ? 0 : r.y;
    const int32_t w = m_fit[2] == 1 ? xuiSaturate(std::max<int64_t>(b.right(), 0)) : r.w;
    const int32_t h = m_fit[3] == 1 ? xuiSaturate(std::max<int64_t>(b.bottom(), 0)) : r.h;
    setRect(x, y, w, h, true);
}

// The child must already be in m_children, because the order test looks at the last entry. An
// asked child inserted before the end clears m_askedInOrder. Counting the same child twice would
// add its rect twice.
void xuiContainer::count(xuiControl *child) {
    if (child->rectNeedsAsking()) {
        m_asked.push_back(child);
        m_askedInOrder = m_askedInOrder && m_children.back() == child;
        return;
    }
    m_extent.add(child->rect());
    child->m_countedBy = this;
}

void xuiContainer::uncount(xuiControl *child) {
    if (child->m_countedBy == this) {
        child->m_countedBy = nullptr;
        m_extent.remove(child->rect());
    } else {
        m_asked.erase(std::remove(m_asked.begin(), m_asked.end(), child), m_asked.end());
    }
}

// The old rect must be the one counted before, since the extent is not told which child it belongs
// to.
void xuiContainer::childRectStored(const xuiRect &old, const xuiRect &now) {
    m_extent.remove(old);
    m_extent.add(now);
}

const std::vector<xuiControl *> &xuiContainer::askedChildren() {
    // Reordering only clears the flag; the list is rebuilt here, when it is next needed.
    if (!m_askedInOrder) {
        m_asked.clear();
        for (xuiControl *child : m_children)
            if (child->m_countedBy != this) m_asked.push_back(child);
        m_askedInOrder = true;
    }
    return m_asked;
}

xuiRect xuiContainer::childBounds() {
    // The children that do more than answer their stored rect are asked in list order, as a walk
    // over all children would ask them; the others are in the extent.
    const std::vector<xuiControl *> asking = askedChildren();
    std::vector<xuiRect> answers;
    for (xuiControl *child : asking) answers.push_back(child->getRect(false));
    if (m_extent.stale()) {
        m_extent.clear();
        for (xuiControl *child : m_children)
            if (child->m_countedBy == this) m_extent.add(child->rect());
    }
    // The answers go into a copy, so m_extent keeps only the stored rects.
    xuiRectExtent all = m_extent;
    for (const xuiRect &r : answers) all.add(r);
    if (all.isEmpty()) return {};
    if (all.right() - all.left() <= INT32_MAX && all.bottom() - all.top() <= INT32_MAX)
        return xuiRect::fromEdges(all.left(), all.top(), all.right(), all.bottom());
    // Spans past 32 bits saturate as the rectangles are united: unite them in list order.
    xuiRect b;
    // Answers are matched to children by position, which is why askedChildren has to be in list
    // order.
    size_t next = 0;
    for (xuiControl *child : m_children)
        b.unite(child->m_countedBy != this && next < answers.size() ? answers[next++] : child->rect());
    return b;
}

xuiRect xuiContainer::getRect(bool absolute) {
    layoutToChildren();
    return xuiControl::getRect(absolute);
}

void xuiContainer::setRect(int32_t x, int32_t y, int32_t w, int32_t h, bool notify) {
    const xuiRect old = rect();
    const bool moved = old.x != x || old.y != y;
    // A container that moves takes its children with it: its old area is redrawn too.
    if (moved) invalidate();
    storeRect(x, y, w, h);
    if (notify) notifyRectChanged();
    if (moved) invalidate();
}

void xuiContainer::update(float dt) {
    if (!m_fade.step(dt)) return;
    if (m_fade.done()) {
        // Stopped before the last setAlpha, which then lands exactly on the target.
        m_fade.stop();
        setAlpha(m_fade.target());
    } else {
        setAlpha(std::clamp(m_alpha + (m_fade.target() - m_alpha) * m_fade.progress(), 0.0f, 1.0f));
    }
}

void xuiContainer::applyParentAlpha(float alpha) {
    setAlpha(alpha);
    invalidate();
}

void xuiContainer::childRectChanged(xuiControl *, int32_t, int32_t, int32_t, int32_t) {
    if (anyFitFlag()) m_layoutDirty = true;
}

void xuiContainer::renderOverlay(xuiDrawContext &) {}

void xuiContainer::setAlpha(float alpha) {
    m_alpha = alpha;
    // Copied because applyParentAlpha is virtual and could change the list. The value replaces
    // each child's alpha and is not multiplied: a parent at 0.5 sets a child that was at 0.8 to
    // 0.5, and nested containers pass it on.
    const std::vector<xuiControl *> children = m_children;
    for (xuiControl *child : children) child->applyParentAlpha(alpha);
    invalidate();
}

void xuiContainer::fadeTo(float target, float duration, float delay) { m_fade.start(target, duration, delay); }

void xuiContainer::childInserted(xuiControl *, int) {}
void xuiContainer::childAdded(xuiControl *) {}
void xuiContainer::childRemoved(xuiControl *) {}
void xuiContainer::childrenCleared() {}

void xuiContainer::addChild(xuiControl *child) {
    m_children.push_back(child);
    count(child);
    child->setParent(this);
    childAdded(child);
}

// An index past the end appends, but childInserted still receives the index as given: 9 with three
// children lands at 3 and reports 9.
void xuiContainer::insertChild(xuiControl *child, int index) {
    if (index < 0) return;
    if (index < childCount())
        m_children.insert(m_children.begin() + index, child);
    else
        m_children.push_back(child);
    count(child);
    child->setParent(this);
    childInserted(child, index);
}

void xuiContainer::removeChild(xuiControl *child) {
    if (indexOf(child) < 0) return;
    removeChildAt(indexOf(child));
    childRemoved(child);
}

// Detaches without deleting, so the caller owns the returned child. childRemoved is not called
// here; removeChild does that itself.
xuiControl *xuiContainer::removeChildAt(int index) {
    xuiControl *child = childAt(index);
    if (!child) return nullptr;
    child->invalidate();
    m_children.erase(m_children.begin() + index);
    uncount(child);
    child->setParent(nullptr);
    return child;
}

// Deletes nothing: the children pass to the caller. childrenCleared runs once in place of a
// childRemoved for each child, and the marks are reset by hand because the extent is cleared as a
// whole.
void xuiContainer::removeAllChildren() {
    const std::vector<xuiControl *> children = m_children;
    for (xuiControl *child : children) {
        child->invalidate();
        child->m_countedBy = nullptr;
        child->setParent(nullptr);
    }
    m_children.clear();
    m_extent.clear();
    m_asked.clear();
    m_askedInOrder = true;
    childrenCleared();
}

void xuiContainer::replaceChild(xuiControl *oldChild, xuiControl *newChild) {
    const int i = indexOf(oldChild);
    if (i < 0) return;
    oldChild->invalidate();
    m_children[i] = newChild;
    uncount(oldChild);
    oldChild->setParent(nullptr);
    childRemoved(oldChild);
    count(newChild);
    // count appends to m_asked, but the new child sits at position i, so the order has to be
    // rebuilt.
    m_askedInOrder = false;
    newChild->setParent(this);
    childAdded(newChild);
}

void xuiContainer::swapChildren(int i, int j) {
    if (i < 0 || j < 0 || i >= childCount() || j >= childCount()) return;
    std::swap(m_children[i], m_children[j]);
    m_askedInOrder = false;
}

void xuiContainer::bringToFront(int index) {
    if (index < 0 || index >= childCount()) return;
    // Moves one child to the end, where it is drawn last, and keeps the others in order: index 1
    // of A B C D gives A C D B.
    std::rotate(m_children.begin() + index, m_children.begin() + index + 1, m_children.end());
    m_askedInOrder = false;
}

void xuiContainer::sendToBack(int index) {
    if (index < 0 || index >= childCount()) return;
    // The reverse move: index 2 of A B C D gives C A B D.
    std::rotate(m_children.begin(), m_children.begin() + index, m_children.begin() + index + 1);
    m_askedInOrder = false;
}

int xuiContainer::indexOf(const xuiControl *child) const {
    const auto it = std::find(m_children.begin(), m_children.end(), child);
    return it == m_children.end() ? -1 : static_cast<int>(it - m_children.begin());
}

xuiControl *xuiContainer::childAt(int index) const {
    return index >= 0 && index < childCount() ? m_children[index] : nullptr;
}

void xuiContainer::setFitFlag(int index, int32_t value) {
    if (index >= 0 && index < 4) m_fit[index] = value;
}

bool xuiContainer::anyFitFlag() const {
    return std::any_of(std::begin(m_fit), std::end(m_fit), [](int32_t f) { return f == 1; });
}

void xuiContainer::holdNode(xuiNode *node) { m_held.push_back(node); }
