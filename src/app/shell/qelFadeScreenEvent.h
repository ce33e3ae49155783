// The fade of a screen's node: in from black or over the last frame, or out to black. The node
// waits in the private document and every frame that shows it draws it straight onto the screen.
#pragma once
#include "qelFadeEvent.h"

class xuiDrawContext;

class qelFadeScreenEvent : public qelFadeEvent {
public:
    // Takes the node out of its parent into the private document; the screen does not show it yet.
    void hold(xuiNode *node);
    // Draws the private document whole through the context, as it stands.
    void drawNode(xuiDrawContext &context);

    // Whether the screen still shows exactly the node as a frame of the cross-fade drew it there
    // whole and opaque, so that the next frame need not draw it again.
    bool screenShowsNode() const { return m_screenShowsNode; }
    void setScreenShowsNode(bool shown) { m_screenShowsNode = shown; }

private:
    bool m_screenShowsNode = false;
};
