#include "xuiDocument.h"

#include <atomic>

namespace {
// Pending rectangles beyond this many are added to the list at once, so that a document that is
// never drawn holds a bounded backlog.
constexpr size_t kPendingLimit = size_t(1) << 16;
}  // namespace

uint64_t xuiDocument::nextDrawing() {
    static std::atomic<uint64_t> drawings{0};
    return ++drawings;
}

void xuiDocument::record(const xuiRect &rect) {
    if (rect.isEmpty()) return;
    // Adding the whole screen leaves exactly the whole screen, whatever was listed before.
    if (rect == xuiRectList::kScreenBounds) {
        m_region.clear();
        m_pending.clear();
        m_whole = true;
    }
    m_pending.push_back(rect);
    m_cover.add(rect);
    if (m_pending.size() > kPendingLimit) region();
}

// Every rectangle reaches the region clipped to the screen, and add() only ever splits or joins
// rectangles already there, so the region never holds anything to clamp.
void xuiDocument::invalidate(const xuiRect &rect) { record(xuiRect::intersection(rect, xuiRectList::kScreenBounds)); }

void xuiDocument::invalidateAll() { record(xuiRectList::kScreenBounds); }

void xuiDocument::addRegion(const xuiRectList &list) {
    for (const xuiRect &r : list) record(xuiRect::intersection(r, xuiRectList::kScreenBounds));
}

void xuiDocument::invalidateFrom(uint64_t control, const xuiRect &rect) {
    const xuiRect r = xuiRect::intersection(rect, xuiRectList::kScreenBounds);
    if (!r.isEmpty()) m_from.push_back({control, r, false});
}

void xuiDocument::takeFrom(uint64_t control) {
    for (From &from : m_from)
        if (from.control == control && !from.taken) {
            from.taken = true;
            record(from.rect);
        }
}

std::vector<xuiRect> xuiDocument::untakenFrom() const {
    std::vector<xuiRect> untaken;
    for (const From &from : m_from)
        if (!from.taken) untaken.push_back(from.rect);
    return untaken;
}

void xuiDocument::refresh(const xuiRect &rect) {
    const xuiRect r = xuiRect::intersection(rect, xuiRectList::kScreenBounds);
    if (r.isEmpty()) return;
    // A document never drawn keeps a bounded backlog: past the limit, one rectangle around it all.
    if (m_refreshed.size() >= kPendingLimit) {
        xuiRect around = r;
        for (const xuiRect &old : m_refreshed) around.unite(old);
        m_refreshed.assign(1, around);
        return;
    }
    m_refreshed.push_back(r);
}

void xuiDocument::takeRefreshed(bool screenShowsDocument) {
    if (!screenShowsDocument) {
        for (const xuiRect &r : m_refreshed) record(r);
    }
    m_refreshed.clear();
}

uint64_t xuiDocument::layOver() {
    m_laidOver = true;
    return m_drawing;
}

void xuiDocument::takeLaidOver(bool screenShowsDocument) {
    if (m_laying || !m_laidOver) return;
    if (screenShowsDocument) {
        m_laying = true;
        return;
    }
    record(xuiRectList::kScreenBounds);
    m_laidOver = false;
}

const xuiRectList &xuiDocument::region() const {
    for (const xuiRect &r : m_pending) m_region.add(r);
    m_pending.clear();
    return m_region;
}

xuiRectList xuiDocument::clipRegion(const xuiRect &rect) const {
    xuiRectList result;
    region().forEachMeeting(rect, [&](const xuiRect &d) { result.add(xuiRect::intersection(d, rect)); });
    return result;
}

void xuiDocument::clearDirty() {
    m_region.clear();
    m_pending.clear();
    m_cover.clear();
    m_from.clear();
    m_whole = false;
    m_laidOver = false;
    m_laying = false;
    m_followed = false;
    m_drawing = nextDrawing();
}
