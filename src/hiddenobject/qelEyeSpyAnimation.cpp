/*
 * Hides an animation and marks it finished when its cycle ends.
 */
#include "qelEyeSpyAnimation.h"

void qelEyeSpyAnimation::animationCycleEnded() {
    setFlag(kNodeFlagUpdate | kNodeFlagRender | kNodeFlagEvents, false);
    m_cycleEnded = true;
}
