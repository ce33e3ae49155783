/*
 * Takes the direction of the next fade from the frame's alpha alone.
 */
#include "qelPulsingFrame.h"

#include "xuiImage.h"

namespace qelPulsingFrame {

void pulse(xuiImage *frame) {
    if (!frame) return;
    // At 0.6 neither branch applies, so the fade under way goes on.
    if (frame->alpha() >= 1.0f)
        frame->fadeTo(kDim, kSeconds, 0.0f);
    else if (frame->alpha() <= kDim)
        frame->fadeTo(1.0f, kSeconds, 0.0f);
    frame->invalidate();
}

void setAlpha(xuiImage *frame, float alpha) {
    if (!frame) return;
    frame->fadeTo(alpha, 0.0f, 0.0f);
    frame->setAlpha(alpha);
    frame->invalidate();
}

}  // namespace qelPulsingFrame
