#include "xuiDirtyCover.h"

#include <algorithm>
#include <bit>

void xuiDirtyCover::addSpan(Row &row, Span span) {
    // The spans that touch or overlap the new one are replaced by their union with it.
    auto first =
        std::lower_bound(row.begin(), row.end(), span.begin, [](const Span &s, int32_t x) { return s.end < x; });
    if (first != row.end() && first->begin <= span.begin && span.end <= first->end) return;  // covered already
    auto last = first;
    while (last != row.end() && last->begin <= span.end) {
        span.begin = std::min(span.begin, last->begin);
        span.end = std::max(span.end, last->end);
        ++last;
    }
    row.insert(row.erase(first, last), span);
}

void xuiDirtyCover::add(const xuiRect &rect) {
    if (rect.isEmpty()) return;
    if (m_rows.empty()) {
        m_rows.resize(size_t(kScreenRows));
        m_starts.resize(size_t(kScreenRows) * kStrips);
        m_startsKnown.resize(size_t(kScreenRows));
    }
    const Span span{rect.x, rect.x + rect.w};
    m_changesExact = false;
    for (int32_t y = rect.y; y < rect.y + rect.h; ++y) {
        addSpan(m_rows[size_t(y)], span);
        m_startsKnown[size_t(y)] = false;
    }
    for (int ty = rect.y >> kTileShift; ty <= (rect.y + rect.h - 1) >> kTileShift; ++ty)
        for (int tx = rect.x >> kTileShift; tx <= (rect.x + rect.w - 1) >> kTileShift; ++tx)
            m_tiles.set(size_t(ty * kTileColumns + tx));
    // Coverage differs from the row above only on the rectangle's top and bottom edges, and
    // only in its columns.
    const int32_t bottom = rect.y + rect.h;
    for (int sx = rect.x >> kStripShift; sx <= (rect.x + rect.w - 1) >> kStripShift; ++sx) {
        m_changes[size_t(sx)][size_t(rect.y) >> 6] |= uint64_t(1) << (rect.y & 63);
        if (bottom < kScreenRows) m_changes[size_t(sx)][size_t(bottom) >> 6] |= uint64_t(1) << (bottom & 63);
    }
}

void xuiDirtyCover::clear() {
    if (isEmpty()) return;
    for (Row &row : m_rows) row.clear();
    std::fill(m_startsKnown.begin(), m_startsKnown.end(), false);
    m_tiles.reset();
    for (auto &column : m_changes) column.fill(0);
}

bool xuiDirtyCover::anyTile(const xuiRect &rect) const {
    for (int ty = rect.y >> kTileShift; ty <= (rect.y + rect.h - 1) >> kTileShift; ++ty)
        for (int tx = rect.x >> kTileShift; tx <= (rect.x + rect.w - 1) >> kTileShift; ++tx)
            if (m_tiles.test(size_t(ty * kTileColumns + tx))) return true;
    return false;
}

const uint16_t *xuiDirtyCover::startsOf(int32_t y) const {
    uint16_t *starts = &m_starts[size_t(y) * kStrips];
    if (!m_startsKnown[size_t(y)]) {
        const Row &row = m_rows[size_t(y)];
        size_t i = 0;
        for (int sx = 0; sx < kStrips; ++sx) {
            while (i < row.size() && row[i].end <= sx << kStripShift) ++i;
            starts[sx] = uint16_t(i);
        }
        m_startsKnown[size_t(y)] = true;
    }
    return starts;
}

void xuiDirtyCover::clipRow(int32_t y, int32_t begin, int32_t end, Row &out) const {
    out.clear();
    const Row &row = m_rows[size_t(y)];
    auto it = row.begin() + startsOf(y)[begin >> kStripShift];
    while (it != row.end() && it->end <= begin) ++it;
    for (; it != row.end() && it->begin < end; ++it)
        out.push_back({std::max(it->begin, begin), std::min(it->end, end)});
}

bool xuiDirtyCover::sameAsAbove(int32_t y, int sx) const {
    const Row &above = m_rows[size_t(y) - 1], &row = m_rows[size_t(y)];
    const int32_t left = sx << kStripShift, right = left + (1 << kStripShift);
    for (size_t i = startsOf(y - 1)[sx], j = startsOf(y)[sx];; ++i, ++j) {
        const bool moreAbove = i < above.size() && above[i].begin < right;
        const bool more = j < row.size() && row[j].begin < right;
        if (!moreAbove || !more) return moreAbove == more;
        if (std::max(above[i].begin, left) != std::max(row[j].begin, left) ||
            std::min(above[i].end, right) != std::min(row[j].end, right))
            return false;
    }
}

void xuiDirtyCover::dropFalseChanges() const {
    for (int sx = 0; sx < kStrips; ++sx) {
        for (size_t word = 0; word < m_changes[size_t(sx)].size(); ++word) {
            uint64_t &marks = m_changes[size_t(sx)][word];
            for (uint64_t bits = marks; bits; bits &= bits - 1) {
                const int32_t y = int32_t(word * 64) + std::countr_zero(bits);
                if (y > 0 && sameAsAbove(y, sx)) marks &= ~(uint64_t(1) << (y & 63));
            }
        }
    }
    m_changesExact = true;
}

int32_t xuiDirtyCover::nextChange(int sx0, int sx1, int32_t y, int32_t bottom) const {
    for (int32_t from = y + 1; from < bottom; from = (from | 63) + 1) {
        const size_t word = size_t(from) >> 6;
        uint64_t bits = 0;
        for (int sx = sx0; sx <= sx1; ++sx) bits |= m_changes[size_t(sx)][word];
        bits &= ~uint64_t(0) << (from & 63);
        if (bits) return std::min(bottom, int32_t(word * 64) + std::countr_zero(bits));
    }
    return bottom;
}

xuiRectList xuiDirtyCover::coverIn(const xuiRect &rect) const {
    xuiRectList cover;
    const xuiRect area = xuiRect::intersection(rect, xuiRectList::kScreenBounds);
    if (area.isEmpty() || !anyTile(area)) return cover;
    if (!m_changesExact) dropFalseChanges();
    const int sx0 = area.x >> kStripShift, sx1 = (area.x + area.w - 1) >> kStripShift;
    std::vector<Piece> &open = m_open, &next = m_next;
    open.clear();
    const auto flush = [&](const Piece &p, int32_t bottom) {
        cover.append({p.span.begin, p.top, p.span.end - p.span.begin, bottom - p.top});
    };
    const int32_t bottom = area.y + area.h;
    // Only the rows whose coverage differs from the row above can end or start a piece.
    for (int32_t y = area.y; y < bottom; y = nextChange(sx0, sx1, y, bottom)) {
        clipRow(y, area.x, area.x + area.w, m_row);
        next.clear();
        size_t i = 0;
        for (const Span &s : m_row) {
            while (i < open.size() && open[i].span.begin < s.begin) flush(open[i++], y);
            if (i < open.size() && open[i].span == s)
                next.push_back(open[i++]);
            else
                next.push_back({s, y});
        }
        for (; i < open.size(); ++i) flush(open[i], y);
        open.swap(next);
    }
    for (const Piece &p : open) flush(p, bottom);
    return cover;
}
