#include "xuiRectList.h"

#include <algorithm>

namespace {
// Inclusive first and last indexes of up to three bands of [start, start + size) cut at the
// edges of [cutStart, cutStart + cutSize), as (first, last) pairs.
std::vector<int64_t> bands(int64_t start, int64_t size, int64_t cutStart, int64_t cutSize) {
    std::vector<int64_t> cuts{start};
    const int64_t end = start + size;
    if (start < cutStart && cutStart < end) {
        cuts.push_back(cutStart - 1);
        cuts.push_back(cutStart);
    }
    const int64_t e = cutStart + cutSize;
    if (start <= e - 1 && e < end) {
        cuts.push_back(e - 1);
        cuts.push_back(e);
    }
    cuts.push_back(end - 1);
    return cuts;
}

bool between(int64_t v, int64_t low, int64_t high) { return v >= low && v <= high; }
}  // namespace

void xuiRectList::offset(int64_t dx, int64_t dy) {
    for (xuiRect &r : m_rects) r = xuiRect::fromEdges(int64_t(r.x) + dx, int64_t(r.y) + dy, r.right() + dx,
                                                      r.bottom() + dy);
}

void xuiRectList::clamp() {
    const int64_t screenW = kScreenBounds.w, screenH = kScreenBounds.h;
    size_t i = 0;
    while (i < m_rects.size()) {
        int64_t x = m_rects[i].x, y = m_rects[i].y, w = m_rects[i].w, h = m_rects[i].h;
        if (x < 0) { w += x; x = 0; }
        if (y < 0) { h += y; y = 0; }
        if (x + w > screenW) w = screenW - x;
        if (y + h > screenH) h = screenH - y;
        if (w <= 0 || h <= 0) {
            m_rects.erase(m_rects.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        m_rects[i] = {static_cast<int32_t>(x), static_cast<int32_t>(y), static_cast<int32_t>(w),
                      static_cast<int32_t>(h)};
        ++i;
    }
}

// The merge test: true when n needs no further work (empty, covered, or merged with a
// neighbour of the same columns or rows, the union having been added again).
bool xuiRectList::mergeInto(const xuiRect &n) {
    if (n.isEmpty()) return true;
    for (size_t i = 0; i < m_rects.size(); ++i) {
        const xuiRect r = m_rects[i];
        if (!r.isEmpty() && n.isInside(r)) return true;
        bool touches;
        if (r.x == n.x && r.w == n.w) {
            touches = between(n.y, int64_t(r.y) - 1, r.bottom()) || between(n.bottom() - 1, int64_t(r.y) - 1, r.bottom());
        } else if (r.y == n.y && r.h == n.h) {
            touches = between(n.x, int64_t(r.x) - 1, r.right()) || between(n.right() - 1, int64_t(r.x) - 1, r.right());
        } else {
            continue;
        }
        if (!touches) continue;
        xuiRect u = r;
        u.unite(n);
        m_rects.erase(m_rects.begin() + static_cast<std::ptrdiff_t>(i));
        add(u);
        return true;
    }
    return false;
}

// Replaces every listed rectangle that overlaps n by its parts outside n, then appends n.
// Works on the list in place: the pieces are added to what is left of it, as to a copy.
void xuiRectList::cutAround(const xuiRect &n) {
    std::vector<xuiRect> pieces;
    size_t pos = 0;
    while (pos < m_rects.size()) {
        const xuiRect r = m_rects[pos];
        if (!r.intersects(n)) {  // both are non-empty here
            ++pos;
            continue;
        }
        m_rects.erase(m_rects.begin() + static_cast<std::ptrdiff_t>(pos));
        const std::vector<int64_t> cols = bands(r.x, r.w, n.x, n.w);
        const std::vector<int64_t> rows = bands(r.y, r.h, n.y, n.h);
        for (size_t ci = 0; ci + 1 < cols.size(); ci += 2) {
            for (size_t ri = 0; ri + 1 < rows.size(); ri += 2) {
                const xuiRect piece = xuiRect::fromEdges(cols[ci], rows[ri], cols[ci + 1] + 1, rows[ri + 1] + 1);
                if (!n.isEmpty() && piece.isInside(n)) continue;
                pieces.push_back(piece);
            }
        }
    }
    for (const xuiRect &piece : pieces) add(piece);
    m_rects.push_back(n);
}

void xuiRectList::add(const xuiRect &rect) {
    if (mergeInto(rect)) return;
    cutAround(rect);
}

void xuiRectList::addAll(const xuiRectList &list) {
    if (&list == this) {
        const xuiRectList copy = list;
        addAll(copy);
        return;
    }
    for (const xuiRect &r : list.m_rects) add(r);
}

void xuiRectList::clipTo(const xuiRect &rect) {
    std::vector<xuiRect> kept;
    for (const xuiRect &r : m_rects) {
        const xuiRect i = xuiRect::intersection(r, rect);
        if (!i.isEmpty()) kept.push_back(i);
    }
    m_rects = std::move(kept);
}

xuiRectList xuiRectList::clippedCopy(const xuiRect &rect) const {
    xuiRectList copy = *this;
    copy.clipTo(rect);
    return copy;
}

void xuiRectList::intersectInto(xuiRectList &target) const {
    std::vector<xuiRect> result;
    for (const xuiRect &t : target.m_rects) {
        for (const xuiRect &r : m_rects) {
            const xuiRect i = xuiRect::intersection(r, t);
            if (!i.isEmpty()) result.push_back(i);
        }
    }
    target.m_rects = std::move(result);
}
