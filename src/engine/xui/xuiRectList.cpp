/*
 * Maintains a region as rectangles, which add keeps from overlapping. insert first tries
 * mergeInto, which joins n to a neighbour and inserts the union again; failing that, cutAround
 * replaces what n overlaps by the parts outside n and appends n. Removal only marks a position, so
 * positions and the index stay valid throughout an add. compact closes the holes later and drops
 * the index, which index() rebuilds when a long list is next searched.
 */
#include "xuiRectList.h"

#include <algorithm>
#include <utility>

namespace {
// Inclusive first and last indexes of up to three bands of [start, start + size) cut at the
// edges of [cutStart, cutStart + cutSize), as (first, last) pairs.
std::vector<int64_t> bands(int64_t start, int64_t size, int64_t cutStart, int64_t cutSize) {
    // For start 0, size 10 and a cut at 3 of size 4, the result is 0, 2, 3, 6, 7, 9: the bands
    // 0..2, 3..6 and 7..9.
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

xuiRectList::xuiRectList(const xuiRectList &other) { assign(other.rects()); }

xuiRectList &xuiRectList::operator=(const xuiRectList &other) {
    if (&other != this) assign(other.rects());
    return *this;
}

void xuiRectList::takeFrom(xuiRectList &other) noexcept {
    m_rects = std::move(other.m_rects);
    m_removed = std::move(other.m_removed);
    m_index = std::move(other.m_index);
    m_holes = std::exchange(other.m_holes, 0);
    m_live = std::exchange(other.m_live, 0);
    // A moved-from vector may hold anything, so both are emptied to match the zeroed counts.
    other.m_rects.clear();
    other.m_removed.clear();
}

void xuiRectList::assign(std::vector<xuiRect> rects) {
    m_rects = std::move(rects);
    m_removed.assign(m_rects.size(), false);
    m_holes = 0;
    m_live = m_rects.size();
    m_index.reset();
}

const std::vector<xuiRect> &xuiRectList::rects() const {
    // Even a const read may move rectangles here, so positions taken earlier no longer hold.
    compact();
    return m_rects;
}

void xuiRectList::compact() const {
    if (m_holes == 0) return;
    size_t kept = 0;
    // kept never passes i, so no rectangle is overwritten before it has been read.
    for (size_t i = 0; i < m_rects.size(); ++i)
        if (!m_removed[i]) m_rects[kept++] = m_rects[i];
    m_rects.resize(kept);
    m_removed.assign(kept, false);
    m_holes = 0;
    m_index.reset();
}

void xuiRectList::clear() { assign({}); }

void xuiRectList::append(const xuiRect &rect) {
    const auto position = static_cast<uint32_t>(m_rects.size());
    m_rects.push_back(rect);
    m_removed.push_back(false);
    ++m_live;
    if (m_index) m_index->insert(position, rect);
}

void xuiRectList::reserve(size_t count) {
    m_rects.reserve(count);
    m_removed.reserve(count);
}

// Call this once per position, or the counts go wrong. The index is not told; its lookups check
// m_removed instead.
void xuiRectList::removeAt(uint32_t position) {
    m_removed[position] = true;
    ++m_holes;
    --m_live;
}

xuiRectIndex *xuiRectList::index() const {
    // The length tested includes holes. Once built, the index is kept up to date by append until
    // something resets it.
    if (!m_index && m_rects.size() > kIndexFrom) {
        m_index = std::make_unique<xuiRectIndex>();
        for (size_t i = 0; i < m_rects.size(); ++i)
            if (!m_removed[i]) m_index->insert(static_cast<uint32_t>(i), m_rects[i]);
    }
    return m_index.get();
}

namespace {
void allPositions(size_t count, std::vector<uint32_t> &out) {
    out.resize(count);
    for (size_t i = 0; i < count; ++i) out[i] = static_cast<uint32_t>(i);
}
}  // namespace

void xuiRectList::meeting(const xuiRect &area, std::vector<uint32_t> &out) const {
    if (xuiRectIndex *cells = index())
        cells->collect(area, m_removed, out);
    else
        allPositions(m_rects.size(), out);
    // The index answers by whole cells and a short list gives every position, so each one gets the
    // exact test here.
    const auto misses = [&](uint32_t p) {
        return m_removed[p] || m_rects[p].isEmpty() || !m_rects[p].intersects(area);
    };
    out.erase(std::remove_if(out.begin(), out.end(), misses), out.end());
}

void xuiRectList::mergeCandidates(const xuiRect &n, std::vector<uint32_t> &out) const {
    if (xuiRectIndex *cells = index())
        cells->collectMergeCandidates(n, m_removed, out);
    else
        allPositions(m_rects.size(), out);
    const auto skipped = [&](uint32_t p) { return m_removed[p] || m_rects[p].isEmpty(); };
    out.erase(std::remove_if(out.begin(), out.end(), skipped), out.end());
}

void xuiRectList::offset(int64_t dx, int64_t dy) {
    compact();
    for (xuiRect &r : m_rects)
        r = xuiRect::fromEdges(int64_t(r.x) + dx, int64_t(r.y) + dy, r.right() + dx, r.bottom() + dy);
    // compact drops the index only when there were holes, but every rectangle has now moved.
    m_index.reset();
}

void xuiRectList::clamp() {
    const int64_t screenW = kScreenBounds.w, screenH = kScreenBounds.h;
    std::vector<xuiRect> kept;
    for (const xuiRect &r : rects()) {
        int64_t x = r.x, y = r.y, w = r.w, h = r.h;
        if (x < 0) {
            // x = -10 with w = 30 becomes x = 0 with w = 20.
            w += x;
            x = 0;
        }
        if (y < 0) {
            h += y;
            y = 0;
        }
        // A rectangle wholly to the right ends up negative and is dropped below: x = 1100 gives w
        // = -76.
        if (x + w > screenW) w = screenW - x;
        if (y + h > screenH) h = screenH - y;
        if (w <= 0 || h <= 0) continue;
        kept.push_back(
            {static_cast<int32_t>(x), static_cast<int32_t>(y), static_cast<int32_t>(w), static_cast<int32_t>(h)});
    }
    assign(std::move(kept));
}

// The merge test: true when n needs no further work (empty, covered, or merged with a
// neighbour of the same columns or rows, the union having been added again).
bool xuiRectList::mergeInto(const xuiRect &n, bool disjoint) {
    if (n.isEmpty()) return true;
    std::vector<uint32_t> candidates;
    mergeCandidates(n, candidates);
    for (uint32_t i : candidates) {
        const xuiRect r = m_rects[i];
        if (n.isInside(r)) return true;
        bool touches;
        // With equal columns, the union is an exact rectangle if the rows overlap or adjoin. For r
        // in rows 10..19, an n starting at row 20 merges and one starting at 21 does not. An n
        // reaching past r at both ends passes neither test and is left to cutAround, which drops
        // r.
        if (r.x == n.x && r.w == n.w) {
            touches =
                between(n.y, int64_t(r.y) - 1, r.bottom()) || between(n.bottom() - 1, int64_t(r.y) - 1, r.bottom());
        } else if (r.y == n.y && r.h == n.h) {
            touches = between(n.x, int64_t(r.x) - 1, r.right()) || between(n.right() - 1, int64_t(r.x) - 1, r.right());
        } else {
            continue;
        }
        if (!touches) continue;
        xuiRect u = r;
        u.unite(n);
        // r has to go first, or the union would find it and merge with it again.
        removeAt(i);
        // The union may now fit another neighbour, or still overlap others when disjoint is false,
        // so it takes the full path again.
        insert(u, disjoint);
        return true;
    }
    return false;
}

// Replaces every listed rectangle that overlaps n by its parts outside n, then appends n.
// The pieces are added to what is left of the list, as to a copy of it.
void xuiRectList::cutAround(const xuiRect &n) {
    std::vector<uint32_t> overlapped;
    meeting(n, overlapped);
    std::vector<xuiRect> pieces;
    for (uint32_t i : overlapped) {
        const xuiRect r = m_rects[i];
        removeAt(i);
        const std::vector<int64_t> cols = bands(r.x, r.w, n.x, n.w);
        const std::vector<int64_t> rows = bands(r.y, r.h, n.y, n.h);
        for (size_t ci = 0; ci + 1 < cols.size(); ci += 2) {
            for (size_t ri = 0; ri + 1 < rows.size(); ri += 2) {
                // Bands hold inclusive ends while fromEdges takes exclusive ones, hence the + 1.
                const xuiRect piece = xuiRect::fromEdges(cols[ci], rows[ri], cols[ci + 1] + 1, rows[ri + 1] + 1);
                // The part of r under n is left out: a 4 x 4 n at (3, 3) in a 10 x 10 r at (0, 0)
                // leaves 8 of the 9 pieces.
                if (piece.isInside(n)) continue;
                pieces.push_back(piece);
            }
        }
    }
    // Pieces wait until every overlapped rectangle is out; otherwise one could merge with a
    // rectangle still due to be cut. n comes last, so no piece is merged with it.
    for (const xuiRect &piece : pieces) insert(piece, true);
    append(n);
}

void xuiRectList::insert(const xuiRect &n, bool disjoint) {
    if (mergeInto(n, disjoint)) return;
    if (disjoint)
        append(n);
    else
        cutAround(n);
}

void xuiRectList::add(const xuiRect &rect) {
    // Squeeze the holes out once they outnumber the rectangles (amortised over the adds).
    if (m_holes > m_live + kIndexFrom) compact();
    insert(rect, false);
}

void xuiRectList::addAll(const xuiRectList &list) {
    // A copy, because list may be this same list, which add changes during the loop.
    const std::vector<xuiRect> others = list.rects();
    for (const xuiRect &r : others) add(r);
}

void xuiRectList::clipTo(const xuiRect &rect) {
    compact();
    size_t kept = 0;
    for (const xuiRect &r : m_rects) {
        const xuiRect i = xuiRect::intersection(r, rect);
        // Writing in place is possible because kept never runs ahead of the rectangle being read.
        if (!i.isEmpty()) m_rects[kept++] = i;
    }
    m_rects.resize(kept);
    m_removed.assign(kept, false);
    m_live = kept;
    m_index.reset();
}

void xuiRectList::intersectInto(xuiRectList &target) const {
    // Built aside so that target stays unchanged while it is read, even when it is this list.
    std::vector<xuiRect> result;
    for (const xuiRect &t : target.rects()) {
        for (const xuiRect &r : rects()) {
            const xuiRect i = xuiRect::intersection(r, t);
            if (!i.isEmpty()) result.push_back(i);
        }
    }
    target.assign(std::move(result));
}
