// The fade of a screen's node: in from black or over the last frame, or out to black. The node
// waits in the private document and every frame that shows it draws it straight onto the screen.
// A node that a dialog will open over as the fade ends can be drawn meanwhile into layer A (the
// dialog fade's picture) in parts, in the frames that draw nothing else.
#pragma once
#include "qelFadeEvent.h"

class xuiDrawContext;

class qelFadeScreenEvent : public qelFadeEvent {
public:
    // Takes the node out of its parent into the private document; the screen does not show it yet.
    // `keepInLayer` lets drawNextPart draw it into layer A.
    void hold(xuiNode *node, bool keepInLayer = false);
    // Draws the private document whole through the context, as it stands.
    void drawNode(xuiDrawContext &context);

    // Whether the screen still shows exactly the node as a frame of the cross-fade drew it there
    // whole and opaque, so that the next frame need not draw it again.
    bool screenShowsNode() const { return m_screenShowsNode; }
    void setScreenShowsNode(bool shown) { m_screenShowsNode = shown; }

    // Draws the next part of the node into layer A over what the layer holds, as that part of a
    // drawing of the whole screen would: first up to the first control that draws (a backdrop)
    // over the whole screen, then what follows it a band of rows at a time. The parts start over
    // once the node changed.
    void drawNextPart();
    // The parts start over: something else drew into layer A.
    void restartParts();
    // Whether drawNextPart may draw the node into layer A, which takes the node's changes there.
    bool keepsInLayer() const { return m_keepsInLayer; }
    // Puts the node back as restoreNode does; answers it when layer A holds it as a drawing of
    // the whole screen there gives (every part drawn, nothing changed since the first, the node
    // at the same place on the screen), else null.
    xuiNode *restoreKeptNode();

private:
    static constexpr int32_t kBandRows = 192;

    // Whether the node changed since it was last drawn (its document dirty).
    bool nodeChanged();

    bool m_screenShowsNode = false;
    bool m_keepsInLayer = false;
    // Whether the first part is drawn, the control it ends with, the rows of layer A drawn past
    // it so far from the top, and where the node lay as the parts began.
    bool m_started = false;
    const xuiNode *m_first = nullptr;
    int32_t m_bandRows = 0;
    xuiRect m_bandsRect;
};
