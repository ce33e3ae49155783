/*
 * Tries the narrower frame invalidation for images first and falls back to the base class when any
 * condition fails.
 */
#include "xuiDrawnBesideTraversal.h"

#include "xuiImage.h"

bool xuiDrawnBesideTraversal::visitControl(xuiControl *control) {
    auto *image = xuiCast<xuiImage>(control);
    if (image && image->drawsItself() && image->getRect(true).isInside(area()) && image->invalidateShownFrame())
        return true;
    return xuiDrawnAfterTraversal::visitControl(control);
}
