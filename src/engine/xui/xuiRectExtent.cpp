/*
 * Tracks a bounding box by counting the rectangles on each edge, so a removal needs no scan until
 * an edge loses its last one.
 */
#include "xuiRectExtent.h"

void xuiRectExtent::values(const xuiRect &rect, int64_t out[4]) {
    // Negated, left and top become maxima as well, so one comparison serves all four edges.
    out[0] = -int64_t(rect.x);
    out[1] = -int64_t(rect.y);
    out[2] = rect.right();
    out[3] = rect.bottom();
}

void xuiRectExtent::add(const xuiRect &rect) {
    if (m_stale || rect.isEmpty()) return;
    ++m_count;
    int64_t v[4];
    values(rect, v);
    for (int i = 0; i < 4; ++i) {
        if (v[i] > m_edges[i].value)
            m_edges[i] = {v[i], 1};
        else if (v[i] == m_edges[i].value)
            ++m_edges[i].count;
    }
}

void xuiRectExtent::remove(const xuiRect &rect) {
    if (m_stale || rect.isEmpty()) return;
    --m_count;
    int64_t v[4];
    values(rect, v);
    for (int i = 0; i < 4; ++i)
        if (v[i] == m_edges[i].value && --m_edges[i].count == 0) m_stale = true;
    // With nothing left the box is known again, so clear() also lifts the stale mark just set.
    if (m_count == 0) clear();
}

void xuiRectExtent::clear() { *this = {}; }
