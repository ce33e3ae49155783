/*
 * Updates one control per visit and answers true even when updating is off, so the walk goes on.
 */
#include "xuiUpdateTraversal.h"

#include "xuiControl.h"

bool xuiUpdateTraversal::visitControl(xuiControl *control) {
    if (m_update) control->update(m_dt);
    return true;
}
