/*
 * Keeps a window of pieces over the child list and turns a click into a held piece. The window
 * starts at m_firstIndex, which moves in twos to stay on the pieces and off their shadows. After
 * it moves, layout rebuilds m_shown, and clicks are tested against that list only. Taking a piece
 * sets m_selection, which blocks further clicks until it is cleared.
 */
#include "qelJigSawGameScrollBox.h"

#include "qelJigSawGame.h"
#include "qelJigSawGamePiece.h"
#include "qelJigSawNumbers.h"
#include "qelJigSawRules.h"
#include "xuiButton.h"
#include "xuiDeleteLater.h"
#include "xuiEvent.h"
#include "xuiTexture.h"

// The list holds plain pointers to children, so clearing it deletes no piece.
qelJigSawGameScrollBox::~qelJigSawGameScrollBox() { m_shown.clear(); }

bool qelJigSawGameScrollBox::isKindOf(int32_t kind) const {
    return answersKinds(kind, {kKindJigSawGameScrollBox, kKindContainer, kKindControl});
}

// Null when the child there is something other than a piece, such as a shadow, so callers test the
// result.
qelJigSawGamePiece *qelJigSawGameScrollBox::pieceAt(int32_t position) const {
    return dynamic_cast<qelJigSawGamePiece *>(childAt(position));
}

// Hides the old window before choosing the new one, so pieces that scrolled out do not stay
// visible.
void qelJigSawGameScrollBox::layout() {
    for (qelJigSawGamePiece *piece : m_shown) {
        piece->setShown(false);
        piece->invalidate();
    }
    m_shown.clear();
    const int32_t h = rect().h, count = childCount();
    const int32_t per = perPage(count), rowH = rowHeight(h, count);
    int32_t y = 1;
    // For a height of 402 and 12 children, per is 4 and rowH 100: rows start at 1, 101, 201 and
    // 301, showing positions 1, 3, 5 and 7.
    for (int32_t p = m_firstIndex; int32_t(m_shown.size()) < per && y < h - 1 && p < count; p += 2) {
        qelJigSawGamePiece *piece = pieceAt(p);
        if (!piece || h - 1 <= rowH - 2 + y) break;
        piece->setShown(true);
        piece->invalidate();
        m_shown.push_back(piece);
        y += rowH;
    }
    placeShown();
    setArrowStates();
}

void qelJigSawGameScrollBox::placeShown() {
    // Also keeps the division by shownCount below from dividing by zero.
    if (m_shown.empty()) return;
    const int32_t w = rect().w, h = rect().h, shownCount = int32_t(m_shown.size());
    // Fewer than four pieces still get quarter-height rows and gather in the middle: two in a
    // height of 402 start at 101 and 201.
    const int32_t step = std::min((h - 2) / kPiecesPerPage, (h - 2) / shownCount);
    int32_t top = int32_t(float(h - shownCount * step) * 0.5f);
    for (qelJigSawGamePiece *piece : m_shown) {
        const xuiPoint size = piece->displayedSize();
        const int32_t x = int32_t(float(w - size.x) * 0.5f), y = top + (step - size.y) / 2;
        piece->setPosition(x, y);
        top += step;
    }
}

// Only a disabled arrow is set back to normal, so any other state it is in survives a layout. With
// 12 children and four shown, down is disabled from first position 5, where the last piece is at
// 11.
void qelJigSawGameScrollBox::setArrowStates() {
    const int32_t shownCount = int32_t(m_shown.size());
    if (m_arrowUp) {
        if (m_firstIndex < 2)
            m_arrowUp->setState(xuiButton::kDisabled);
        else if (m_arrowUp->state() == xuiButton::kDisabled)
            m_arrowUp->setState(xuiButton::kNormal);
    }
    if (m_arrowDown) {
        if (m_firstIndex >= childCount() - 2 * shownCount)
            m_arrowDown->setState(xuiButton::kDisabled);
        else if (m_arrowDown->state() == xuiButton::kDisabled)
            m_arrowDown->setState(xuiButton::kNormal);
    }
}

void qelJigSawGameScrollBox::scrollDown() {
    if (!m_arrowDown || m_firstIndex >= childCount() - 2 * int32_t(m_shown.size())) return;
    m_firstIndex += 2;
    layout();
}

void qelJigSawGameScrollBox::scrollUp() {
    if (!m_arrowUp || m_firstIndex <= 1) return;
    m_firstIndex -= 2;
    layout();
}

// Counts without changing what is shown. A child that is not a piece is passed over here, whereas
// layout stops at it.
int32_t qelJigSawGameScrollBox::countFitting(int32_t from) const {
    const int32_t h = rect().h, count = childCount();
    const int32_t per = perPage(count), rowH = rowHeight(h, count);
    int32_t fitting = 0, y = rowH - 2;
    for (int32_t p = from; p < count && fitting < per && y < h - 1; p += 2) {
        if (!pieceAt(p)) continue;
        ++fitting;
        y += rowH;
    }
    return fitting;
}

int32_t qelJigSawGameScrollBox::takePiece(qelJigSawGamePiece *piece) {
    m_selection = piece;
    // Read before leaveTray, while the piece is still among the children.
    const int32_t position = indexOf(piece);
    piece->leaveTray();
    return position;
}

void qelJigSawGameScrollBox::scrollAfterTaking(int32_t position) {
    if (m_firstIndex <= 1) return;
    const int32_t shownCount = int32_t(m_shown.size());
    // Expects the taken piece to be gone from m_shown already. At height 402 with 10 children
    // left, three shown and first position 5, countFitting(3) finds four pieces, so the window
    // moves back to 3 and leaves no gap.
    if (position <= childCount() - 2 * shownCount || countFitting(m_firstIndex - 2) >= shownCount) m_firstIndex -= 2;
}

qelJigSawGamePiece *qelJigSawGameScrollBox::hitPiece(int32_t x, int32_t y) const {
    for (qelJigSawGamePiece *piece : m_shown) {
        if (piece->state() == qelJigSawGamePiece::kHeld) continue;
        const xuiRect at = piece->getRect(true);
        if (!qelJigSawRules::contains(at, {x, y})) continue;
        const xuiTexture *shown = piece->transformed() ? piece->transformed() : piece->texture();
        // A pixel of value 0 lets the click through to the next shown piece; the coordinates are
        // made relative to the piece's rectangle.
        if (shown && shown->getPixel(x - at.x, y - at.y) != 0) return piece;
    }
    return nullptr;
}

bool qelJigSawGameScrollBox::handleEvent(const xuiEvent &event) {
    if (m_selection || event.type != xuiEventMouseButtonDown || event.button != xuiEvent::kLeftButton) return false;
    if (!qelJigSawRules::contains(getRect(true), {event.x, event.y})) return false;
    qelJigSawGamePiece *piece = hitPiece(event.x, event.y);
    if (!piece) return false;
    // Must come before scrollAfterTaking, which counts the pieces that remain shown.
    std::erase(m_shown, piece);
    const xuiPoint frame{piece->frameWidth(), piece->frameHeight()};
    scrollAfterTaking(takePiece(piece));
    if (m_game)
        m_game->takeFromTray(piece, int32_t(float(event.x) - float(frame.x) * 0.5f),
                             int32_t(float(event.y) - float(frame.y) * 0.5f));
    layout();
    return true;
}

void qelJigSawGameScrollBox::reset() {
    // Goes backwards so that a piece leaving the list does not renumber the lower positions still
    // to visit.
    for (int32_t p = childCount() - 1; p >= 0; --p)
        if (qelJigSawGamePiece *piece = pieceAt(p)) piece->leaveTray();
    // What has nowhere else to go belongs to no container once out of the tray.
    while (childCount() > 0) xuiDeleteLater(removeChildAt(childCount() - 1));
    m_shown.clear();
    m_selection = nullptr;
}
