/*
 * Chooses the hand shape; when enabled, a null cursor still answers true.
 */
#include "qelHandCursor.h"

#include "xuiCursor.h"

bool qelHandCursor(xuiCursor *cursor, bool enabled) {
    if (!enabled) return false;
    if (cursor) cursor->setShape(u"hand");
    return true;
}
