// A node with a rectangle in its parent's space: everything drawn, updated or clicked.
// Changes report the affected area to the document at the root of the control's tree.
#pragma once
#include "xuiNode.h"
#include "xuiPoint.h"
#include "xuiRectList.h"

class xuiContainer;
class xuiDocument;
class xuiDrawContext;
struct xuiEvent;

class xuiControl : public xuiNode {
public:
    static constexpr int32_t kKind = kKindControl;
    explicit xuiControl(int32_t kind = kKindControl);
    // Node part, rect, absolute rect, document and clip copied; no dirty rects.
    xuiControl(const xuiControl &other);
    ~xuiControl() override = default;

    // Invalidates the control's own rect when the traverse or render bit changed and the control
    // draws anything (drawsNothing); any other
    // change only refreshes it (xuiDocument::refresh). A control that appears over the whole
    // screen lays its rect over instead (xuiDocument::layOver), with the rects of the drawn
    // controls after it invalidated where they meet it; a control that appears once the screen is
    // laid over for the drawing to come follows the laying control instead (xuiDocument::follow).
    void flagsChanged(int32_t flags) override;
    // Whether the control lays its rect over in the document's drawing under way.
    bool laysOver(const xuiDocument &document) const;
    // Whether the control appeared after the screen was laid over for the document's drawing
    // under way, and marked nothing.
    bool followsLayOver(const xuiDocument &document) const;

    // absolute = false: the rect itself; true: moved by the positions of every container ancestor.
    virtual xuiRect getRect(bool absolute);
    // Invalidates the old rect, stores, notifies the parent when asked, invalidates the new rect.
    virtual void setRect(int32_t x, int32_t y, int32_t w, int32_t h, bool notify);
    virtual void update(float dt);
    virtual void render(xuiDrawContext &context);
    // Answers whether the event was consumed.
    virtual bool handleEvent(const xuiEvent &event);
    virtual void rectChanged(int32_t x, int32_t y, int32_t w, int32_t h);
    // The alpha an enclosing container passes down (images, labels, buttons, containers take it).
    virtual void applyParentAlpha(float alpha);
    // Whether render puts pixels of the control's own on the screen (a container's overlay
    // counts as its own too). A container's draw nothing: its children draw what it shows.
    virtual bool drawsItself() const { return true; }
    // The control a "use" node stands for; null for every other control.
    virtual xuiControl *useTarget() const { return nullptr; }
    // Whether getRect(false) does more than answer the stored rect (a container lays itself out
    // first, a use answers its target's): a fitting parent then asks it at every layout.
    virtual bool rectNeedsAsking() const { return false; }
    // Whether the control, its children with it, puts no pixel on the screen as it stands:
    // showing or hiding it then changes nothing drawn.
    virtual bool drawsNothing() const { return false; }

    const xuiRect &rect() const { return m_rect; }
    xuiRect rectToAbsolute(const xuiRect &rect) const;
    xuiRectList listToAbsolute(const xuiRectList &list) const;
    xuiRectList listToLocal(xuiRectList list) const;

    void setPosition(int32_t x, int32_t y);
    void setPositionPoint(xuiPoint p) { setPosition(p.x, p.y); }
    void setSize(int32_t w, int32_t h);
    void setSizePoint(xuiPoint p) { setSize(p.x, p.y); }
    xuiPoint getSize() const { return {m_rect.w, m_rect.h}; }
    void notifyRectChanged();

    // rect (parent space) ∩ own rect goes to the document's dirty region, in screen space.
    void invalidate(const xuiRect &rect);
    void invalidate() { invalidate(m_rect); }
    // rect (parent space) ∩ own rect is drawn again from this control on, in drawing order: the
    // control covers it opaque there, so nothing drawn before it needs drawing there again.
    void invalidateFrom(const xuiRect &rect);
    // Tells this control apart from every other (also from a later one at the same address).
    uint64_t serial() const { return m_serial; }
    xuiDocument *findDocument();

    void setClip(bool clip) { m_clip = clip; }
    bool clip() const { return m_clip; }

    // Dirty-rect helpers of the render passes (lists in parent space).
    void addDirtyRects(const xuiRectList &list);
    // The same for a disjoint list, for a control that clips its drawing (it draws the same under
    // any disjoint cover of an area): appended as it is when the control has no dirty rects yet.
    void addDirtyCover(xuiRectList cover);
    void renderDirty(xuiDrawContext &context);
    xuiRectList dirtyRects() const { return m_dirty; }
    void clearDirtyRects() { m_dirty.clear(); }

protected:
    // Stores the rect without any invalidation or notification.
    void storeRect(int32_t x, int32_t y, int32_t w, int32_t h) { writeRect({x, y, w, h}); }

private:
    friend class xuiContainer;
    // Every change of the stored rect goes through here, so that the parent container keeps the
    // extent of its children up to date.
    void writeRect(const xuiRect &rect);

    // Sum of the positions of the container ancestors.
    xuiPoint containerOffset() const;
    // Lays the rect over when it covers the whole screen; false when it does not.
    bool layOverScreen();
    // Follows the control that laid the screen over when one did for the drawing to come; false
    // when none did.
    bool followLayOver();

    xuiRect m_rect;
    xuiRect m_absolute;
    xuiRectList m_dirty;
    xuiDocument *m_document = nullptr;
    bool m_clip = true;
    // The traverse and render bits as the last flag change left them.
    static constexpr int32_t kDrawingFlags = kNodeFlagTraverse | kNodeFlagRender;
    int32_t m_drawnFlags = kDrawingFlags;
    // The document's mark from the last time the control laid its rect over (not copied).
    uint64_t m_laidOver = 0;
    // The document's mark from the last time the control followed one that laid the screen over
    // (not copied).
    uint64_t m_followed = 0;
    uint64_t m_serial = nextSerial();
    static uint64_t nextSerial();
    // The container whose extent of its children counts the stored rect (not copied).
    xuiContainer *m_countedBy = nullptr;
};
