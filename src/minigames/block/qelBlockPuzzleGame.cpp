/*
 * Runs a sliding-block puzzle from the level's board to the win. The origin must be set before
 * setLevelBoard, which checks the board's geometry with it, and start() then lays out the blocks
 * that were accepted. A left press moves the state from kPlaying to kHolding and the release moves
 * it back; complete() leads to kCompleted, and update() carries that through kDissolving to kIdle
 * and the call to the application. Blocks keep their pixel positions and call back through their
 * owner pointer for permitted steps and cell changes, while m_rules keeps the grid.
 */
#include "qelBlockPuzzleGame.h"

#include <cstdio>

#include "osText.h"
#include "qelApplication.h"
#include "qelBlockPuzzleGameBlock.h"
#include "qelBlockPuzzleGameBoard.h"
#include "qelBlockPuzzleNumbers.h"
#include "qelPdaInterface.h"
#include "xuiEvent.h"
#include "xuiImage.h"
#include "xuiSFX.h"

bool qelBlockPuzzleGame::isKindOf(int32_t kind) const {
    return answersKinds(kind, {kKindBlockPuzzleGame, kKindControl, kKindContainer});
}

void qelBlockPuzzleGame::setLevelBoard(xuiNode *board) {
    m_board = xuiCast<qelBlockPuzzleGameBoard>(board);
    // The old level's blocks are dropped before the new board is judged, so a refused board leaves
    // no pointers to them behind.
    m_blocks.clear();
    m_held = nullptr;
    if (!m_board) return;
    const std::u16string problem = problemOf(*m_board);
    if (problem.empty()) return;
    std::fprintf(stderr, "block puzzle level refused: %s\n", osToUtf8(problem).c_str());
    m_board = nullptr;
}

std::u16string qelBlockPuzzleGame::problemOf(const qelBlockPuzzleGameBoard &board) const {
    std::vector<qelBlockPuzzleRules::Piece> pieces;
    for (const qelBlockPuzzleGameBlock *block : board.blocks()) {
        pieces.push_back(block->piece());
        // Numbered by position because setupBlocks has not given the blocks their numbers yet;
        // three blocks get 0, 1 and 2, the same numbers they receive there.
        pieces.back().id = int32_t(pieces.size()) - 1;
    }
    return m_rules.problem(board.geometry(m_xoff, m_yoff), pieces);
}

void qelBlockPuzzleGame::start(const std::u16string &location) {
    m_picture.show(childCount() > 0 ? childAt(0) : nullptr, location);
    setupBlocks();
    m_state = kPlaying;
}

void qelBlockPuzzleGame::setupBlocks() {
    if (!m_board) return;
    m_blocks = m_board->blocks();
    std::vector<qelBlockPuzzleRules::Piece> pieces;
    for (size_t i = 0; i < m_blocks.size(); ++i) {
        // The number has to be set before piece() copies it, or the grid would be built with stale
        // ids.
        m_blocks[i]->setOwner(this, int32_t(i));
        pieces.push_back(m_blocks[i]->piece());
    }
    const qelBlockPuzzleRules::Geometry geometry = m_board->geometry(m_xoff, m_yoff);
    m_rules.rebuild(geometry, pieces);
    m_held = nullptr;
    for (qelBlockPuzzleGameBlock *block : m_blocks) {
        // An earlier dissolve leaves the blocks at alpha 0, so a replay needs them made opaque
        // again.
        block->setAlpha(1.0f);
        block->placeAtCell(geometry.xoff, geometry.yoff, geometry.blockWidth, geometry.blockHeight);
        // The game finds blocks itself through blockAt, so they need no events of their own.
        block->setFlag(kNodeFlagEvents, false);
        block->setFlag(kNodeFlagUpdate | kNodeFlagRender, true);
    }
}

bool qelBlockPuzzleGame::handleEvent(const xuiEvent &event) {
    if (m_state == kPlaying)
        handlePlayEvent(event);
    else if (m_state == kHolding)
        handleDragEvent(event);
    return false;
}

qelBlockPuzzleGameBlock *qelBlockPuzzleGame::blockAt(int32_t x, int32_t y) const {
    // Where two blocks' hit areas overlap, the later one in the board's list wins.
    for (auto it = m_blocks.rbegin(); it != m_blocks.rend(); ++it) {
        qelBlockPuzzleGameBlock *block = *it;
        if (block->direction() == qelBlockPuzzleRules::kFixed) continue;
        // A block still snapping or sliding is not taken: its glide would fight the pointer.
        if (block->motion() != qelBlockPuzzleGameBlock::kResting) continue;
        if (block->hitTest(x, y)) return block;
    }
    return nullptr;
}

bool qelBlockPuzzleGame::handlePlayEvent(const xuiEvent &event) {
    if (event.type == xuiEventMouseMotion) {
        // May be null, and then every movable block returns to its normal look. A block still
        // gliding is also set to normal, even under the pointer.
        const qelBlockPuzzleGameBlock *hovered = blockAt(event.x, event.y);
        for (qelBlockPuzzleGameBlock *block : m_blocks)
            if (block->direction() != qelBlockPuzzleRules::kFixed)
                block->setLook(block == hovered ? qelBlockPuzzleGameBlock::kOver : qelBlockPuzzleGameBlock::kNormal);
        return false;
    }
    if (pickUp(event)) m_state = kHolding;
    return false;
}

qelBlockPuzzleGameBlock *qelBlockPuzzleGame::pickUp(const xuiEvent &event) {
    if (event.type != xuiEventMouseButtonDown || event.button != xuiEvent::kLeftButton) return nullptr;
    qelBlockPuzzleGameBlock *block = blockAt(event.x, event.y);
    if (!block) return nullptr;
    playSound(kClickSound);
    block->setLook(qelBlockPuzzleGameBlock::kDown);
    m_anchorX = event.x;
    m_anchorY = event.y;
    m_held = block;
    return block;
}

bool qelBlockPuzzleGame::handleDragEvent(const xuiEvent &event) {
    if (!m_held) return false;
    if (event.type == xuiEventMouseMotion) {
        // Each motion counts from the previous one: an anchor at 100 and a pointer at 107 ask for
        // 7, and a next pointer at 110 asks for 3. The step may complete the game, after which
        // handleEvent sends no more events here.
        m_held->dragBy(event.x - m_anchorX, event.y - m_anchorY);
        // The anchor follows the pointer even where the block was held back.
        m_anchorX = event.x;
        m_anchorY = event.y;
    } else if (event.type == xuiEventMouseButtonUp && event.button == xuiEvent::kLeftButton) {
        qelBlockPuzzleGameBlock *dropped = m_held;
        m_held = nullptr;
        // Only a hold returns to play; a state that has moved on to completion must not be undone
        // by the release.
        if (m_state == kHolding) m_state = kPlaying;
        dropped->snapToGrid();
    }
    return false;
}

qelBlockPuzzleRules::Step qelBlockPuzzleGame::constrainMove(qelBlockPuzzleGameBlock *block, int32_t dx, int32_t dy) {
    if (!m_board) return {dx, dy, false};
    const qelBlockPuzzleRules::Step step = m_rules.constrain(block->piece(), dx, dy);
    // Completion starts here, but the step is still returned, so the caller moves the block by it.
    if (step.exits) complete();
    return step;
}

void qelBlockPuzzleGame::moveBlockToCell(qelBlockPuzzleGameBlock *block, int32_t row, int32_t col) {
    // Taken before setCell, so the piece still carries the old cell while the grid is told the new
    // one. Grid and block must change together, since later pieces are built from the block's
    // cell.
    qelBlockPuzzleRules::Piece piece = block->piece();
    m_rules.moveTo(piece, row, col);
    block->setCell(row, col);
}

void qelBlockPuzzleGame::keyBlockSnapped(qelBlockPuzzleGameBlock *block) {
    if (!m_board || !m_rules.isOut(block->piece())) return;
    invalidate();
    complete();
}

void qelBlockPuzzleGame::complete() {
    // Once: a drag step past the edge, the drop after it and skip all end here.
    if (m_state == kCompleted || m_state == kDissolving) return;
    playSound(kCompletedSound);
    stopDevicePanel();
    if (xuiImage *check = boardImage(u"completedcheck")) {
        // update() polls this fade to start the dissolve; a check mark left at alpha 0 would hold
        // the game in kCompleted.
        check->setFlag(kNodeFlagUpdate | kNodeFlagRender, true);
        check->setAlpha(0.0f);
        check->fadeTo(1.0f, kCheckSeconds, 0.0f);
        check->invalidate();
    }
    m_state = kCompleted;
}

void qelBlockPuzzleGame::stopDevicePanel() {
    qelPdaInterface *panel = owner() ? owner()->devicePanel() : nullptr;
    if (!panel) return;
    for (int32_t button = 0; button < qelPdaInterface::kButtonCount; ++button) panel->setButtonEnabled(button, false);
    panel->setClockPaused(true);
}

void qelBlockPuzzleGame::update(float dt) {
    xuiContainer::update(dt);
    m_phaseClock.step(dt);
    if (m_state == kCompleted) {
        // Without a check mark there is nothing to wait for.
        const xuiImage *check = boardImage(u"completedcheck");
        if (!check || check->alpha() >= 1.0f) dissolve();
    } else if (m_state == kDissolving) {
        // Only the blocks are waited for: they fade in 0.8 seconds against 1.0 for the images, so
        // their end gives the signal. With no blocks it comes at once.
        for (const qelBlockPuzzleGameBlock *block : m_blocks)
            if (block->alpha() > 0.0f) return;
        // Set before the call, so the win is reported once and a game started from within the call
        // keeps its new state.
        m_state = kIdle;
        if (owner()) owner()->miniGameCompleted();
    }
}

void qelBlockPuzzleGame::dissolve() {
    if (xuiImage *picture = m_picture.picture()) {
        picture->setFlag(kNodeFlagUpdate | kNodeFlagRender, true);
        picture->fadeTo(1.0f, kDissolveSeconds, 0.0f);
    }
    for (const char16_t *id : {u"gridoverlay", u"completedcheck", u"gridbackground"})
        if (xuiImage *image = boardImage(id)) {
            image->setAlpha(1.0f);
            image->fadeTo(0.0f, kDissolveSeconds, 0.0f);
        }
    for (qelBlockPuzzleGameBlock *block : m_blocks) {
        // fadeAlpha changes no alpha by itself; without this a block already at 0 would count as
        // gone in update().
        block->setAlpha(1.0f);
        block->fadeAlpha(1.0f, 0.0f, kBlockFadeSeconds, 0.0f);
    }
    m_phaseClock.restart();
    m_state = kDissolving;
}

void qelBlockPuzzleGame::setBlocksTakeEvents(bool on) {
    for (qelBlockPuzzleGameBlock *block : m_blocks) block->setFlag(kNodeFlagEvents, on);
}

void qelBlockPuzzleGame::playSound(int32_t index) {
    // An unknown index or a sound the level does not name plays nothing.
    xuiSFX *sound = index == kClickSound ? m_clickSound : index == kCompletedSound ? m_completedSound : nullptr;
    if (sound) sound->play();
}

xuiImage *qelBlockPuzzleGame::boardImage(const char16_t *id) const {
    return xuiCast<xuiImage>(qelFindNode(id, kKindImage, m_board));
}
