/*
 * Turns pointer events into groups on the board and waits for the board between moves. A deal or a
 * click leaves kInput; update watches for the board to be idle, and boardSettled then chooses
 * between winning, offering a new deal and taking input again. setLevelBoard must come before
 * start, which without a board only shows the picture.
 */
#include "qelClickTwoGame.h"

#include "qelApplication.h"
#include "qelClickTwoGameBoard.h"
#include "qelClickTwoGameTile.h"
#include "qelClickTwoNumbers.h"
#include "qelGamePanel.h"
#include "xuiEvent.h"
#include "xuiImage.h"
#include "xuiSFX.h"
#include "zeb.h"

bool qelClickTwoGame::isKindOf(int32_t kind) const {
    return answersKinds(kind, {kKindClickTwoGame, kKindContainer, kKindControl});
}

void qelClickTwoGame::setLevelBoard(xuiNode *board) {
    m_board = xuiCast<qelClickTwoGameBoard>(board);
    // The tiles and the hovered cell belong to the previous board and must not outlive the change.
    forgetTiles();
    m_hovered = nullptr;
    if (m_board && refused("click two", m_board->levelProblem())) m_board = nullptr;
}

void qelClickTwoGame::start(const std::u16string &levelName) {
    showPicture(levelName);
    m_hovered = nullptr;
    if (!m_board) return;
    m_board->setGame(this);
    setUpBoard(*m_board);
    // The order matters: the cells are made, then laid out, and only then can the deal put items
    // in them.
    m_board->prepare();
    layOut(*m_board, kKindClickTwoGameTile);
    m_board->dealItems();
    m_state = kDealt;
}

qelClickTwoGameTile *qelClickTwoGame::tileAt(int32_t x, int32_t y) const {
    return static_cast<qelClickTwoGameTile *>(cellUnder(x, y));
}

bool qelClickTwoGame::handleEvent(const xuiEvent &event) {
    if (m_state == kInput && m_board && event.hasPosition()) handlePointer(event);
    return false;
}

void qelClickTwoGame::handlePointer(const xuiEvent &event) {
    const bool inside = m_picture.contains(event.x, event.y);
    if (event.type == xuiEventMouseMotion) {
        if (!inside) return dropHover();
        qelClickTwoGameTile *tile = tileAt(event.x, event.y);
        // Moving within one cell does not start the group's animation again. Over no cell inside
        // the picture the last highlight stays.
        if (tile && tile != m_hovered) hover(tile);
        return;
    }
    if (event.type != xuiEventMouseButtonDown || event.button != xuiEvent::kLeftButton || !inside) return;
    qelClickTwoGameTile *tile = tileAt(event.x, event.y);
    // The selection made here is what removeGroup takes below.
    if (!tile || !m_board->selectGroup(*tile)) return;
    if (m_clickSound) m_clickSound->play();
    m_hovered = nullptr;
    m_state = kRemoving;
    m_board->removeGroup();
}

void qelClickTwoGame::hover(qelClickTwoGameTile *tile) {
    m_hovered = tile;
    m_board->hoverGroup(*tile);
}

void qelClickTwoGame::dropHover() {
    if (m_hovered) m_board->clearHighlight();
    m_hovered = nullptr;
}

void qelClickTwoGame::rehover() {
    if (!m_board) return;
    int32_t x = 0, y = 0;
    // The pointer may have rested while the items fell, so no motion event would light the new
    // group.
    zebGetMouseState(&x, &y);
    if (qelClickTwoGameTile *tile = tileAt(x, y)) hover(tile);
}

void qelClickTwoGame::refillBoard() {
    if (!m_board) return;
    m_hovered = nullptr;
    m_board->dealItems();
    m_state = kDealt;
}

void qelClickTwoGame::complete() {
    qelGamePanel::stopClock(owner());
    qelGamePanel::disablePlayButtons(owner());
    if (m_board) m_board->clearHighlight();
    m_hovered = nullptr;
    m_state = kWon;
}

void qelClickTwoGame::boardSettled() {
    // Set first, because complete() replaces it with kWon and a new deal with kDealt.
    m_state = kInput;
    if (m_board->allTilesCleared(tileCount())) return complete();
    if (!m_board->hasMove() && owner()) owner()->showMatchThreeNoMoreMoves();
}

void qelClickTwoGame::update(float dt) {
    xuiContainer::update(dt);
    switch (m_state) {
        case kDealt:
            // With the board idle, this update only moves on to kRemoving; the next one calls
            // boardSettled, so a deal without a group is noticed too.
            if (m_board && m_board->state() == qelClickTwoGameBoard::kIdle) m_state = kRemoving;
            break;
        case kRemoving:
            if (m_board && m_board->state() == qelClickTwoGameBoard::kIdle) boardSettled();
            break;
        case kWon:
            // Set before the call, so the win is reported once and a state set during the call is
            // kept.
            m_state = kDone;
            if (owner()) owner()->bonusGameLevelWon();
            break;
        default:
            break;
    }
}
