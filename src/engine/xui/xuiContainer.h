// A control that owns an ordered list of child controls (drawn first to last, offered events
// last to first), fits itself to its children, fades its alpha and passes it down.
#pragma once
#include <vector>
#include "xuiControl.h"
#include "xuiRectExtent.h"
#include "xuiTimedChange.h"

class xuiContainer : public xuiControl {
public:
    static constexpr int32_t kKind = kKindContainer;
    explicit xuiContainer(int32_t kind = kKindContainer);
    ~xuiContainer() override;  // deletes the children in list order, then the held nodes

    // Fits to the children first (when the layout is dirty and a fit flag is on).
    xuiRect getRect(bool absolute) override;
    // Stores; notifies when asked; invalidates the new rect when x or y changed.
    void setRect(int32_t x, int32_t y, int32_t w, int32_t h, bool notify) override;
    // Runs the alpha fade.
    void update(float dt) override;
    void applyParentAlpha(float alpha) override;
    bool rectNeedsAsking() const override { return true; }
    // False: a container that draws in render or renderOverlay answers true.
    bool drawsItself() const override { return false; }

    virtual void childRectChanged(xuiControl *child, int32_t x, int32_t y, int32_t w, int32_t h);
    // Drawn after the children, once per dirty rectangle.
    virtual void renderOverlay(xuiDrawContext &context);
    virtual void setAlpha(float alpha);
    virtual float getAlpha() const { return m_alpha; }
    virtual void fadeTo(float target, float duration, float delay);
    virtual void childInserted(xuiControl *child, int index);
    virtual void childAdded(xuiControl *child);
    virtual void childRemoved(xuiControl *child);
    virtual void childrenCleared();

    void addChild(xuiControl *child);
    // A negative index attaches nothing (the caller keeps the child).
    void insertChild(xuiControl *child, int index);
    void removeChild(xuiControl *child);
    xuiControl *removeChildAt(int index);
    void removeAllChildren();
    void replaceChild(xuiControl *oldChild, xuiControl *newChild);
    void swapChildren(int i, int j);
    // Out-of-range indexes and non-children change nothing.
    void bringToFront(int index);
    void bringChildToFront(xuiControl *child) { bringToFront(indexOf(child)); }
    void sendToBack(int index);
    int indexOf(const xuiControl *child) const;
    xuiControl *childAt(int index) const;
    int childCount() const { return static_cast<int>(m_children.size()); }
    const std::vector<xuiControl *> &children() const { return m_children; }

    void setFitFlag(int index, int32_t value);
    bool anyFitFlag() const;

    // The node as a child a container lists: any control or any container, else null (a
    // resource under a container is held, not listed).
    static xuiControl *asChild(xuiNode *node);

    // A node that lives under the container without being one of its children (a texture,
    // font or sound declared inside it): owned and deleted with the container.
    void holdNode(xuiNode *node);

private:
    friend class xuiControl;
    void layoutToChildren();
    // The bounding rectangle of every child's getRect(false), as uniting them in list order gives.
    xuiRect childBounds();
    // Takes a newly listed child into the extent (or the children to ask), and out again.
    void count(xuiControl *child);
    void uncount(xuiControl *child);
    void childRectStored(const xuiRect &old, const xuiRect &now);
    const std::vector<xuiControl *> &askedChildren();

    std::vector<xuiControl *> m_children;
    // The extent of the children whose stored rect is their answer; the others in list order.
    xuiRectExtent m_extent;
    std::vector<xuiControl *> m_asked;
    bool m_askedInOrder = true;
    std::vector<xuiNode *> m_held;
    float m_alpha = 1.0f;
    xuiTimedChange<float> m_fade{1.0f};
    bool m_layoutDirty = true;
    int32_t m_fit[4] = {1, 1, 1, 1};
};
