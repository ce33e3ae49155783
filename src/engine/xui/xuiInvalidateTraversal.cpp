/*
 * Adds the dirty rectangles of each control visited with the render flag still set, in absolute
 * coordinates, to the first document met.
 */
#include "xuiInvalidateTraversal.h"

#include "xuiControl.h"
#include "xuiDocument.h"

bool xuiInvalidateTraversal::visitControl(xuiControl *control) {
    if (!m_document || !m_render) return true;
    const xuiRectList pending = control->dirtyRects();
    if (!pending.isEmpty()) m_document->addRegion(control->listToAbsolute(pending));
    return true;
}
