// The bounding box of a changing set of non-empty rectangles, kept with the number of rectangles
// that lie on each of its four edges. Removing the last rectangle of an edge makes the box stale
// (to be counted again from all the rectangles); adding and removing then do nothing.
#pragma once
#include <cstdint>
#include "xuiRect.h"

class xuiRectExtent {
public:
    void add(const xuiRect &rect);
    void remove(const xuiRect &rect);
    void clear();
    bool stale() const { return m_stale; }
    bool isEmpty() const { return m_count == 0; }
    int64_t left() const { return -m_edges[0].value; }
    int64_t top() const { return -m_edges[1].value; }
    int64_t right() const { return m_edges[2].value; }
    int64_t bottom() const { return m_edges[3].value; }

private:
    // Each edge as a largest value (left and top negated) and how many rectangles reach it.
    struct Edge {
        int64_t value = INT64_MIN;
        int64_t count = 0;
    };
    static void values(const xuiRect &rect, int64_t out[4]);

    Edge m_edges[4];
    int64_t m_count = 0;
    bool m_stale = false;
};
