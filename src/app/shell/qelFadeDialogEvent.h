// The fade of a dialog over a frozen picture of the screen (layer B), the dialog alone in layer
// A, with the dialog's underlay frame as a backdrop dimmed by the fade's kind.
#pragma once
#include <cstdint>

#include "qelDialogFadeKind.h"
#include "qelFadeEvent.h"

class xuiFrame;

class qelFadeDialogEvent : public qelFadeEvent {
public:
    qelFadeDialogEvent(float from, float to, float milliseconds, qelFadeCallback callback);

    // The alpha of the full-screen fill under the dialog at the fade's value (0: no fill).
    static int32_t backdropFill(qelDialogFadeKind kind, float value, int32_t ownAlpha);
    // The alpha the backdrop frame keeps after the fade, or -1 when the kind leaves it alone.
    static int32_t backdropEndAlpha(qelDialogFadeKind kind, float to);

    // Empties the private document before the layers go.
    void release() override;

    qelDialogFadeKind kind() const { return m_kind; }
    void setKind(qelDialogFadeKind kind) { m_kind = kind; }
    xuiFrame *backdrop() const { return m_backdrop; }
    void setBackdrop(xuiFrame *backdrop) { m_backdrop = backdrop; }
    // Whether the screen still shows exactly layer B, the picture of the document taken from it
    // when the fade began, so that the fade's frame need not draw the picture again.
    bool screenShowsPicture() const { return m_screenShowsPicture; }
    void setScreenShowsPicture(bool shown) { m_screenShowsPicture = shown; }

private:
    qelDialogFadeKind m_kind = qelDialogFadeKind::kDimFadingHalf;
    xuiFrame *m_backdrop = nullptr;
    bool m_screenShowsPicture = false;
};
