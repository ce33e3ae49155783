// The group at the root of a loaded document; at the root of the application's tree it owns
// the screen's dirty region (screen coordinates, disjoint, clamped to 1024 x 768).
#pragma once
#include "xuiGroup.h"
#include "xuiRectList.h"

class xuiDocument : public xuiGroup {
public:
    static constexpr int32_t kKind = kKindDocument;
    xuiDocument() : xuiGroup(kKindDocument) {}

    void invalidate(const xuiRect &rect);
    void invalidateAll();
    void addRegion(const xuiRectList &list);
    // The dirty rectangles intersected with rect, as a fresh disjoint list.
    xuiRectList clipRegion(const xuiRect &rect) const;
    void clearDirty() { m_region.clear(); }
    bool isDirty() const { return !m_region.isEmpty(); }
    const xuiRectList &region() const { return m_region; }

private:
    xuiRectList m_region;
};
