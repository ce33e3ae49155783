/*
 * Passes a click on to the application as a quit request, and does nothing while no owner is set.
 */
#include "qelQuitButton.h"

#include "qelApplication.h"
#include "qelHandCursor.h"

bool qelQuitButton::isKindOf(int32_t kind) const {
    return answersKinds(kind, {kKindQuitButton, kKindButton, kKindControl});
}

bool qelQuitButton::updateCursor(xuiCursor *cursor) { return qelHandCursor(cursor, true); }

void qelQuitButton::click() {
    if (owner()) owner()->requestQuit();
}
