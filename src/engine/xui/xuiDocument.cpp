#include "xuiDocument.h"

void xuiDocument::invalidate(const xuiRect &rect) {
    m_region.add(xuiRect::intersection(rect, xuiRectList::kScreenBounds));
    m_region.clamp();
}

void xuiDocument::invalidateAll() { m_region.add(xuiRectList::kScreenBounds); }

void xuiDocument::addRegion(const xuiRectList &list) {
    const xuiRectList clipped = list.clippedCopy(xuiRectList::kScreenBounds);
    for (const xuiRect &r : clipped) m_region.add(r);
    m_region.clamp();
}

xuiRectList xuiDocument::clipRegion(const xuiRect &rect) const {
    xuiRectList result;
    for (const xuiRect &d : m_region) result.add(xuiRect::intersection(d, rect));
    return result;
}
