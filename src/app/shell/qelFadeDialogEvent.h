// The fade of a dialog over a frozen picture of the screen (layer B), the dialog alone in layer
// A, with the dialog's underlay frame as a backdrop dimmed by the fade's kind.
#pragma once
#include <cstdint>
#include <utility>

#include "qelDialogFadeKind.h"
#include "qelFadeEvent.h"
#include "xuiRectList.h"

class xuiFrame;

class qelFadeDialogEvent : public qelFadeEvent {
public:
    qelFadeDialogEvent(float from, float to, float milliseconds, qelFadeCallback callback);

    // The alpha of the full-screen fill under the dialog at the fade's value (0: no fill).
    static int32_t backdropFill(qelDialogFadeKind kind, float value, int32_t ownAlpha);
    // The alpha the backdrop frame keeps after the fade, or -1 when the kind leaves it alone.
    static int32_t backdropEndAlpha(qelDialogFadeKind kind, float to);

    // Takes the node out as capture (node, background) does and draws it into a layer A over the
    // control's rectangle alone (the whole screen for another node, or for a drawing that reaches
    // past it), cleared to transparent black: the layer holds only the dialog's pixels, in the few
    // pages of memory they need. Layer A is the dialog fade's own, shared with no other fade.
    void capture(xuiNode *node);
    // Takes the node out as capture (node) does and leaves its drawing to drawHeld: in the
    // private document the node is neither updated nor given events, so it draws the same then.
    void hold(xuiNode *node);
    // Draws the held node as capture (node) does, once; nothing when none is held.
    void drawHeld();
    // True from hold until the first frame of the fade takes it.
    bool takeOpening();
    // Makes layer A for a capture of the node in a later frame (a dialog opened as a fade ends
    // is drawn in the dialog fade's first frame), its memory written now; nothing while a node
    // is held or fading, whose layer is in use.
    void prepareLayer(xuiNode *node);

    // Empties the private document before the layers go.
    void release() override;

    qelDialogFadeKind kind() const { return m_kind; }
    void setKind(qelDialogFadeKind kind) { m_kind = kind; }
    xuiFrame *backdrop() const { return m_backdrop; }
    void setBackdrop(xuiFrame *backdrop) { m_backdrop = backdrop; }
    // Whether the screen still shows layer B, the picture of the document, but perhaps under the
    // dialog's layer: as the fade began, or after a fade's frame that drew no fill over it, so that
    // the next frame draws the picture again only under the dialog.
    bool screenShowsPicture() const { return m_screenShowsPicture; }
    void setScreenShowsPicture(bool shown) { m_screenShowsPicture = shown; }
    // Whether no frame has drawn the document on the screen since the picture was taken: the
    // document's changes since are all in its dirty region, so that at the fade's end the screen
    // differs from the document only there and where the dialog is.
    bool pictureKept() const { return m_pictureKept; }
    // A picture just taken (kept) has nothing drawn since.
    void setPictureKept(bool kept);
    // The areas the document drew on the screen since the picture was taken, in frames the delay
    // held: beyond them the picture shows the document as it stood then.
    void followDrawn(const xuiRectList &drawn);
    const xuiRectList &drawnSince() const { return m_drawnSince; }
    // Whether the screen shows neither the document nor the picture (what a hook drew): the
    // document's first frame there, while the delay holds the fade, draws it whole.
    bool takeScreenElsewhere() { return std::exchange(m_screenElsewhere, false); }
    void setScreenElsewhere(bool elsewhere) { m_screenElsewhere = elsewhere; }

private:
    qelDialogFadeKind m_kind = qelDialogFadeKind::kDimFadingHalf;
    xuiFrame *m_backdrop = nullptr;
    bool m_screenShowsPicture = false;
    bool m_pictureKept = false;
    xuiRectList m_drawnSince;
    bool m_screenElsewhere = false;
    bool m_held = false;
    bool m_opening = false;
};
