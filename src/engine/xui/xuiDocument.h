// The group at the root of a loaded document; at the root of the application's tree it owns
// the screen's dirty region (screen coordinates, disjoint, clamped to 1024 x 768).
//
// The region's list is built by xuiRectList::add, whose cuts and merges grow with the number of
// rectangles already there. A frame only needs the list itself for controls drawn without a clip
// (they are drawn once per listed rectangle); every other control is drawn the same under any
// disjoint cover of the same area. So the rectangles are kept as they come and also marked in a
// cover of rows, and the list is built from them only when it is read.
#pragma once
#include <vector>
#include "xuiDirtyCover.h"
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
    // The dirty area inside rect as some disjoint list of rectangles (bands of rows), for
    // controls that clip their drawing to each rectangle.
    xuiRectList coverRegion(const xuiRect &rect) const { return m_cover.coverIn(rect); }
    void clearDirty();
    bool isDirty() const { return !m_cover.isEmpty() || m_laidOver || !m_from.empty(); }
    // The area (inside the screen) is drawn again from the control with this serial on, in
    // drawing order (xuiControl::invalidateFrom): it joins the region when the rendering
    // traversal reaches that control (takeFrom).
    void invalidateFrom(uint64_t control, const xuiRect &rect);
    bool drawsFrom() const { return !m_from.empty(); }
    void takeFrom(uint64_t control);
    // The areas left to controls the drawing did not reach (hidden or gone): nothing drew them,
    // so they are to be drawn whole.
    std::vector<xuiRect> untakenFrom() const;
    // Whether the whole screen was invalidated at once since the region was last cleared.
    bool isWhollyDirty() const { return m_whole; }
    const xuiRectList &region() const;
    // An area whose drawing did not change: a screen that shows the document there needs nothing,
    // a screen that shows something else there shows the document again when it is drawn.
    void refresh(const xuiRect &rect);
    // The areas refreshed since the last take join the dirty region when the screen does not show
    // the document (`screenShowsDocument` false) and are dropped when it does.
    void takeRefreshed(bool screenShowsDocument);

    // A control appearing over the whole screen lays it over what the screen shows
    // (xuiControl::flagsChanged); answers the mark the control keeps. When the screen still
    // shows the document, drawing the controls before it would only put back the same pixels,
    // so the screen turns dirty only once the rendering traversal reaches the control.
    uint64_t layOver();
    // A screen laid over since the last drawing stays laid over when first taken with the
    // screen showing the document (until the document is drawn) and turns dirty otherwise. The
    // rendering traversal takes it as not shown, so that a drawing not prepared for it draws
    // the whole screen.
    void takeLaidOver(bool screenShowsDocument);
    // Whether the control with this mark lays its area over in the drawing under way.
    bool laysOver(uint64_t mark) const { return m_laying && mark == m_drawing; }
    // Whether the screen was laid over for the drawing to come.
    bool isLaidOver() const { return m_laidOver; }
    // A control appearing once the screen is laid over for the drawing to come marks nothing
    // (xuiControl::flagsChanged); answers the mark the control keeps.
    uint64_t follow() {
        m_followed = true;
        return m_drawing;
    }
    // Whether the control with this mark appeared after the screen was laid over for the drawing
    // under way.
    bool isFollowedBy(uint64_t mark) const { return mark == m_drawing; }
    // Whether the drawing under way lays the screen over and a control appeared after that.
    bool laysFollowed() const { return m_laying && m_followed; }

private:
    // rect lies inside the screen.
    void record(const xuiRect &rect);

    mutable xuiRectList m_region;
    // Rectangles not yet added to m_region, in the order they came.
    mutable std::vector<xuiRect> m_pending;
    xuiDirtyCover m_cover;
    bool m_whole = false;
    struct From {
        uint64_t control;
        xuiRect rect;
        bool taken;
    };
    std::vector<From> m_from;
    // Refreshed areas in the order they came, not yet taken.
    std::vector<xuiRect> m_refreshed;
    // Whether the screen was laid over since the last drawing, the mark of the drawing to come
    // (unique among every document's drawings), whether it was taken as laid over and whether a
    // control appeared after it was laid over.
    bool m_laidOver = false;
    uint64_t m_drawing = nextDrawing();
    bool m_laying = false;
    bool m_followed = false;

    static uint64_t nextDrawing();
};
