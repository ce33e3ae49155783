/*
 * Decides snapping, dragging, dropping and dealing from the values passed in, keeping no state
 * between calls. Only the two dealing functions have a side effect: they advance the caller's
 * random source.
 */
#include "qelJigSawRules.h"

#include "qelRandomSource.h"

namespace qelJigSawRules {

bool isAtHome(const xuiRect &piece, xuiPoint home, float rotation) {
    // The angle must be exactly zero; a nearly upright piece does not snap.
    if (rotation != 0.0f) return false;
    const int32_t halfW = int32_t(float(piece.w) * 0.5f);
    const int32_t halfH = int32_t(0.5f * float(piece.h));
    // An 80 px wide piece snaps with its left edge from 34 px left of home to 44 px right of it.
    // The 64-bit sums cannot overflow.
    const int64_t centreX = int64_t(home.x) + 5, centreY = int64_t(home.y) + 5;
    return centreX < int64_t(piece.x) + halfW && piece.x < centreX + halfW && centreY < int64_t(piece.y) + halfH &&
           piece.y < centreY + halfH;
}

xuiPoint centredOn(xuiPoint mouse, xuiPoint size) {
    return {mouse.x - int32_t(float(size.x) * 0.5f), mouse.y - int32_t(float(size.y) * 0.5f)};
}

bool dragAllowed(xuiPoint corner, xuiPoint mouse) {
    // The right and bottom limits test the mouse, not the piece, so a piece may hang over those
    // edges.
    return corner.x >= 0 && mouse.x < kScreenWidth && corner.y > kDragTop && mouse.y < kScreenBottom;
}

bool dragInsideArea(xuiPoint corner, xuiPoint mouse, const xuiRect &play) {
    return corner.x >= play.x && mouse.x < play.right() && corner.y >= play.y && mouse.y < play.bottom();
}

bool isInPlayArea(xuiPoint mouse, xuiPoint size, const xuiRect &play) {
    return dragInsideArea(centredOn(mouse, size), mouse, play);
}

bool inDealArea(xuiPoint corner, xuiPoint size, const xuiRect &deal) {
    const int64_t centreX = int64_t(corner.x) + int32_t(float(size.x) * 0.5f);
    const int64_t centreY = int64_t(corner.y) + int32_t(float(size.y) * 0.5f);
    return corner.x >= deal.x && centreX < deal.right() && corner.y >= deal.y && centreY < deal.bottom();
}

Drop dropOutcome(const DropCase &drop) {
    // Home is tested first, so a piece in its place is never sent back.
    if (drop.atHome) return Drop::Placed;
    const bool back = drop.returnsMisplaced && (!drop.hasPicture || !drop.inDealArea || drop.onPicture);
    return back ? Drop::FliesBack : Drop::Stays;
}

bool overlaps(xuiPoint corner, xuiPoint size, const xuiRect &avoid) {
    // An 80 px wide piece at x 120 touches a rectangle starting at 200; at 119 it is clear.
    const bool clear = int64_t(corner.x) + size.x < avoid.x || corner.x >= avoid.right() ||
                       int64_t(corner.y) + size.y < avoid.y || corner.y >= avoid.bottom();
    return !clear;
}

xuiPoint dealPosition(qelRandomSource &random, const xuiRect &deal, xuiPoint size, const xuiRect &avoid) {
    xuiPoint at;
    // The limit ends the search even when the rectangle covers the whole deal area.
    for (int32_t draw = 0; draw < kMaxDealDraws; ++draw) {
        at.x = int32_t(random.unit() * float(deal.w) + float(deal.x));
        at.y = int32_t(random.unit() * float(deal.h) + float(deal.y));
        if (!overlaps(at, size, avoid)) break;
    }
    return at;
}

float dealAngle(qelRandomSource &random) {
    if (random.unit() < 0.25f) return 0.0f;
    return float(random.index(4)) * 90.0f;
}

}  // namespace qelJigSawRules
