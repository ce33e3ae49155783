// The jigsaw's decisions as plain values: when a piece is home, how a held piece may move and
// turn, where a drop sends it, and where dealing puts it. The game and piece nodes ask these and
// animate the answers.
#pragma once
#include <cstdint>

#include "xuiPoint.h"
#include "xuiRect.h"

class qelRandomSource;

namespace qelJigSawRules {

// The screen's limits for a dragged piece: its left edge at or right of 0, its top edge below
// the device panel's bar, the mouse inside the screen.
constexpr int32_t kDragTop = 40;
constexpr int32_t kScreenWidth = 1024;
constexpr int32_t kScreenBottom = 809;
// Draws of a deal position before a piece takes the last one drawn.
constexpr int32_t kMaxDealDraws = 1000;

// Whether the point lies in the rectangle (its right and bottom edges outside).
constexpr bool contains(const xuiRect &r, xuiPoint p) {
    return p.x >= r.x && p.x < r.right() && p.y >= r.y && p.y < r.bottom();
}

// The snap test: unturned, and the piece's rectangle within the window around its home (which
// lies 5 px right of and below home, half the piece's size each way, strict).
bool isAtHome(const xuiRect &piece, xuiPoint home, float rotation);

// The top-left corner of a piece of the size centred on the mouse.
xuiPoint centredOn(xuiPoint mouse, xuiPoint size);
// Whether the jigsaw's drag may put the piece's corner there with the mouse where it is.
bool dragAllowed(xuiPoint corner, xuiPoint mouse);
// Whether the final jigsaw's drag keeps the corner and the mouse inside the play area.
bool dragInsideArea(xuiPoint corner, xuiPoint mouse, const xuiRect &play);
// Whether the mouse may turn or drop a held piece of the size: its centred corner at or past
// the play area's top-left corner and the mouse before its right and bottom edges.
bool isInPlayArea(xuiPoint mouse, xuiPoint size, const xuiRect &play);

// Whether a dropped piece at the corner lies in the deal area (its corner and centre inside).
bool inDealArea(xuiPoint corner, xuiPoint size, const xuiRect &deal);

enum class Drop { Placed, FliesBack, Stays };
// Where a drop sends a held piece: home when it is there; otherwise back to where it was dealt
// when the game returns misplaced pieces and there is no picture, or it lies outside the deal
// area, or its centre is on the picture's paint; otherwise it stays.
struct DropCase {
    bool atHome;
    bool returnsMisplaced;
    bool hasPicture;
    bool inDealArea;
    bool onPicture;
};
Drop dropOutcome(const DropCase &drop);

// Whether a piece of the size at the corner touches the rectangle to keep clear (its right and
// bottom edges count as touching).
bool overlaps(xuiPoint corner, xuiPoint size, const xuiRect &avoid);
// A deal position in the deal area off the rectangle, drawn at most kMaxDealDraws times; the
// last draw when none is off it.
xuiPoint dealPosition(qelRandomSource &random, const xuiRect &deal, xuiPoint size, const xuiRect &avoid);
// A dealt piece's turn: none one time in four, else a whole number of quarter turns below a
// full one, so that a piece that looks upright is upright.
float dealAngle(qelRandomSource &random);

}  // namespace qelJigSawRules
