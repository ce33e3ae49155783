// Base of the visitors that walk the tree once per frame (update, invalidate, rendering) and
// per input event. Each is built on the stack, applied to a root and thrown away.
//
// Children may be added or removed while a traversal walks them (a click can unload a screen):
// every walk goes over a snapshot of the child list and skips entries that are no longer
// children. Removed nodes must not be deleted before the walk ends (see xuiDeleteLater).
#pragma once
#include <algorithm>
#include <cstddef>
#include <vector>

#include "xuiUseBudget.h"

class xuiNode;
class xuiControl;
class xuiContainer;
class xuiGroup;
class xuiDocument;

class xuiTraversal {
public:
    virtual ~xuiTraversal() = default;
    virtual void apply(xuiNode *root);

    // Visits each child of the live list that is still a child when its turn comes, first to
    // last or last to first; stops at the first visit that answers false.
    template <class Child, class Visit>
    static bool walkChildren(const std::vector<Child *> &live, bool backwards, Visit &&visit) {
        const std::vector<Child *> snapshot = live;
        const size_t n = snapshot.size();
        for (size_t k = 0; k < n; ++k) {
            const size_t i = backwards ? n - 1 - k : k;
            Child *child = snapshot[i];
            if (!child) continue;
            const bool inPlace = i < live.size() && live[i] == child;
            if (!inPlace && std::find(live.begin(), live.end(), child) == live.end()) continue;
            xuiUseBudget::countVisit();
            if (!visit(child)) return false;
        }
        return true;
    }

protected:
    // Kind dispatch: container, else control, else document, else group; anything else is ignored.
    virtual bool visit(xuiNode *node);
    virtual bool visitContainer(xuiContainer *container);
    virtual bool visitControl(xuiControl *control);
    virtual bool visitDocument(xuiDocument *document);
    virtual bool visitGroup(xuiGroup *group);

    bool dispatch(xuiNode *node);
    bool visitChildren(xuiContainer *container, bool backwards);
    bool visitChildren(xuiGroup *group, bool backwards);
};
