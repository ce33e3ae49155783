// Ordered list of rectangles. add() keeps it disjoint and free of empty rectangles, merging
// neighbours of the same columns or rows; the other operations append without merging.
#pragma once
#include <cstddef>
#include <vector>
#include "xuiRect.h"

class xuiRectList {
public:
    // The screen the dirty region is clamped to.
    static constexpr xuiRect kScreenBounds{0, 0, 1024, 768};

    bool isEmpty() const { return m_rects.empty(); }
    size_t size() const { return m_rects.size(); }
    const xuiRect &operator[](size_t i) const { return m_rects[i]; }
    const std::vector<xuiRect> &rects() const { return m_rects; }
    std::vector<xuiRect>::const_iterator begin() const { return m_rects.begin(); }
    std::vector<xuiRect>::const_iterator end() const { return m_rects.end(); }
    bool operator==(const xuiRectList &) const = default;

    void clear() { m_rects.clear(); }
    // Moves every rectangle; 64-bit amounts, so that the negated smallest integer fits.
    void offset(int64_t dx, int64_t dy);
    // Clamps every rectangle to the screen and drops the ones that become empty.
    void clamp();
    void add(const xuiRect &rect);
    void addAll(const xuiRectList &list);
    // Keeps the non-empty intersections with rect, in order (no merging).
    void clipTo(const xuiRect &rect);
    xuiRectList clippedCopy(const xuiRect &rect) const;
    // target becomes every non-empty t ∩ r (t of target outer, r of this list inner).
    void intersectInto(xuiRectList &target) const;
    // Appends without any merge or check (for building lists of known-disjoint pieces).
    void append(const xuiRect &rect) { m_rects.push_back(rect); }

private:
    bool mergeInto(const xuiRect &n);
    void cutAround(const xuiRect &n);

    std::vector<xuiRect> m_rects;
};
