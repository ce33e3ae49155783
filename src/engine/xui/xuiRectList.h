// Ordered list of rectangles. add() keeps it disjoint and free of empty rectangles, merging
// neighbours of the same columns or rows; the other operations append without merging.
// Rectangles taken out by add() leave holes that are squeezed out when the list is read, and a
// long list is indexed by screen cells, so that adding to the dirty region of a busy frame stays
// close to linear in the number of rectangles.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>
#include "xuiRect.h"
#include "xuiRectIndex.h"

class xuiRectList {
public:
    // The screen the dirty region is clamped to.
    static constexpr xuiRect kScreenBounds{0, 0, 1024, 768};

    xuiRectList() = default;
    // Copies the rectangles; the index is rebuilt when the copy needs one.
    xuiRectList(const xuiRectList &other);
    xuiRectList &operator=(const xuiRectList &other);
    // The list moved from is left empty.
    xuiRectList(xuiRectList &&other) noexcept { takeFrom(other); }
    xuiRectList &operator=(xuiRectList &&other) noexcept {
        if (&other != this) takeFrom(other);
        return *this;
    }

    bool isEmpty() const { return m_live == 0; }
    size_t size() const { return m_live; }
    const xuiRect &operator[](size_t i) const { return rects()[i]; }
    const std::vector<xuiRect> &rects() const;
    std::vector<xuiRect>::const_iterator begin() const { return rects().begin(); }
    std::vector<xuiRect>::const_iterator end() const { return rects().end(); }
    bool operator==(const xuiRectList &other) const { return rects() == other.rects(); }

    void clear();
    // Moves every rectangle; 64-bit amounts, so that the negated smallest integer fits.
    void offset(int64_t dx, int64_t dy);
    // Clamps every rectangle to the screen and drops the ones that become empty.
    void clamp();
    void add(const xuiRect &rect);
    void addAll(const xuiRectList &list);
    // Keeps the non-empty intersections with rect, in order (no merging).
    void clipTo(const xuiRect &rect);
    // target becomes every non-empty t ∩ r (t of target outer, r of this list inner).
    void intersectInto(xuiRectList &target) const;
    // Appends without any merge or check (for building lists of known-disjoint pieces).
    void append(const xuiRect &rect);
    void reserve(size_t count);
    // Calls visit with every non-empty rectangle that meets area, in list order.
    template <class Visit>
    void forEachMeeting(const xuiRect &area, Visit visit) const {
        std::vector<uint32_t> positions;
        meeting(area, positions);
        for (uint32_t p : positions) visit(m_rects[p]);
    }

private:
    // Lists up to this length are scanned; longer ones get the cell index.
    static constexpr size_t kIndexFrom = 24;

    // disjoint: n is known to overlap nothing listed (a piece of a cut, or such a piece
    // merged with a neighbour), so there is nothing to cut.
    void insert(const xuiRect &n, bool disjoint);
    bool mergeInto(const xuiRect &n, bool disjoint);
    void cutAround(const xuiRect &n);
    // Positions of the live, non-empty rectangles that meet area, in list order.
    void meeting(const xuiRect &area, std::vector<uint32_t> &out) const;
    // Positions of the live, non-empty rectangles that may contain n or merge with it, in list
    // order (all of them for a short list).
    void mergeCandidates(const xuiRect &n, std::vector<uint32_t> &out) const;
    xuiRectIndex *index() const;
    void removeAt(uint32_t position);
    void compact() const;
    void assign(std::vector<xuiRect> rects);
    void takeFrom(xuiRectList &other) noexcept;

    mutable std::vector<xuiRect> m_rects;
    mutable std::vector<bool> m_removed;
    mutable size_t m_holes = 0;
    size_t m_live = 0;
    mutable std::unique_ptr<xuiRectIndex> m_index;
};
