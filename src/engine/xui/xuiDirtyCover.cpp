#include "xuiDirtyCover.h"

#include <algorithm>

void xuiDirtyCover::addSpan(Row &row, Span span) {
    // The spans that touch or overlap the new one are replaced by their union with it.
    auto first = std::lower_bound(row.begin(), row.end(), span.begin, [](const Span &s, int32_t x) { return s.end < x; });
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
    if (m_rows.empty()) m_rows.resize(size_t(xuiRectList::kScreenBounds.h));
    m_compared = false;
    const Span span{rect.x, rect.x + rect.w};
    for (int32_t y = rect.y; y < rect.y + rect.h; ++y) addSpan(m_rows[size_t(y)], span);
    for (int ty = rect.y >> kTileShift; ty <= (rect.y + rect.h - 1) >> kTileShift; ++ty)
        for (int tx = rect.x >> kTileShift; tx <= (rect.x + rect.w - 1) >> kTileShift; ++tx)
            m_tiles.set(size_t(ty * kTileColumns + tx));
}

void xuiDirtyCover::clear() {
    if (isEmpty()) return;
    m_compared = false;
    for (Row &row : m_rows) row.clear();
    m_tiles.reset();
}

bool xuiDirtyCover::anyTile(const xuiRect &rect) const {
    for (int ty = rect.y >> kTileShift; ty <= (rect.y + rect.h - 1) >> kTileShift; ++ty)
        for (int tx = rect.x >> kTileShift; tx <= (rect.x + rect.w - 1) >> kTileShift; ++tx)
            if (m_tiles.test(size_t(ty * kTileColumns + tx))) return true;
    return false;
}

void xuiDirtyCover::clipRow(const Row &row, int32_t begin, int32_t end, Row &out) {
    out.clear();
    auto it = std::lower_bound(row.begin(), row.end(), begin, [](const Span &s, int32_t x) { return s.end <= x; });
    for (; it != row.end() && it->begin < end; ++it) out.push_back({std::max(it->begin, begin), std::min(it->end, end)});
}

void xuiDirtyCover::compareRows() const {
    const auto rows = int32_t(m_rows.size());
    m_nextChange.assign(m_rows.size(), rows);
    for (int32_t y = rows - 2; y >= 0; --y)
        m_nextChange[size_t(y)] = m_rows[size_t(y) + 1] == m_rows[size_t(y)] ? m_nextChange[size_t(y) + 1] : y + 1;
    m_compared = true;
}

xuiRectList xuiDirtyCover::coverIn(const xuiRect &rect) const {
    xuiRectList cover;
    const xuiRect area = xuiRect::intersection(rect, xuiRectList::kScreenBounds);
    if (area.isEmpty() || !anyTile(area)) return cover;
    if (!m_compared) compareRows();
    Row &band = m_band, &row = m_row;
    band.clear();
    int32_t bandTop = area.y;
    const auto flush = [&](int32_t bottom) {
        for (const Span &s : band) cover.append({s.begin, bandTop, s.end - s.begin, bottom - bandTop});
    };
    const int32_t bottom = area.y + area.h;
    // Only the rows whose spans differ from the row above can start a band.
    for (int32_t y = area.y; y < bottom; y = m_nextChange[size_t(y)]) {
        clipRow(m_rows[size_t(y)], area.x, area.x + area.w, row);
        if (row == band) continue;
        flush(y);
        band.swap(row);
        bandTop = y;
    }
    flush(bottom);
    return cover;
}
