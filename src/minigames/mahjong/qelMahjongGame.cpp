/*
 * Runs one mahjong level as a state machine over tile pointers borrowed from the board. Layout
 * leaves the tiles invisible and the game idle, beginPlay() starts the fade, and update() opens
 * play once every tile is opaque. Clicks build a selection, and a matching pair waits in
 * m_removals until each tile reports the end of its fade through removeTile(). The last one to
 * leave triggers updateFreeTiles(), whose outcome keeps play going, ends the level or asks for the
 * dialog.
 */
#include "qelMahjongGame.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "osText.h"
#include "qelApplication.h"
#include "qelClockInterface.h"
#include "qelDialogRegistry.h"
#include "qelMahjongGameBoard.h"
#include "qelMahjongGameTilePiece.h"
#include "qelPdaInterface.h"
#include "qelRandomSource.h"
#include "qelScoreInterface.h"
#include "xuiEvent.h"
#include "xuiSFX.h"
#include "zeb.h"

namespace {

// complete() clears both on the panel's clock, so that it gets neither updates nor events.
constexpr int32_t kUpdateEvents = xuiNode::kNodeFlagUpdate | xuiNode::kNodeFlagEvents;

}  // namespace

// Answers with the kind given to the constructor, so a variant built with another kind is
// recognised as that one.
bool qelMahjongGame::isKindOf(int32_t kind) const {
    return answersKinds(kind, {this->kind(), kKindContainer, kKindControl});
}

void qelMahjongGame::setLevelBoard(xuiNode *board) {
    if (!board) reset();
    m_board = xuiCast<qelMahjongGameBoard>(board);
    if (!m_board) return;
    // Checked before any layout, because the grid and the rules rely on tiles that fit and do not
    // overlap.
    const std::u16string problem = m_board->problem();
    if (problem.empty()) return;
    std::fprintf(stderr, "mahjong level refused: %s\n", osToUtf8(problem).c_str());
    m_board = nullptr;
}

void qelMahjongGame::start(const std::u16string &location) {
    m_picture.show(childCount() > 0 ? childAt(0) : nullptr, location);
    layoutBoard();
}

void qelMahjongGame::layoutBoard() {
    if (!m_board) return;
    // Rebuilding the sets destroys the earlier ones, so each tile's face.set has to be looked up
    // again below.
    m_board->loadTileSets();
    m_tiles.clear();
    const qelMahjongGameBoard::Geometry &g = m_board->geometry();
    for (int i = 0; i < m_board->childCount(); ++i) {
        auto *tile = xuiCast<qelMahjongGameTilePiece>(m_board->childAt(i));
        if (!tile) continue;
        tile->setGame(this);
        m_board->placeTile(tile, g.offsetX, g.offsetY);
        tile->face.set = m_board->findTileSet(tile->face.setName);
        tile->setAlpha(0.0f);
        tile->setFlag(xuiNode::kNodeFlagsUpdateRender, true);
        m_tiles.push_back(tile);
    }
    m_removals.clear();
    // The free flags are worked out from the grid, so it must be filled before updateFreeTiles().
    m_board->grid().fill(ruleTiles());
    updateFreeTiles();
    m_selection = nullptr;
    m_hovered = nullptr;
    // Set last, since updateFreeTiles() may already have changed the state; play has to wait for
    // beginPlay().
    m_state = kIdle;
}

void qelMahjongGame::beginPlay() {
    for (qelMahjongGameTilePiece *tile : m_tiles) tile->startFade(1.0f, kFadeInSeconds, 0.0f);
    m_state = kFadingIn;
}

bool qelMahjongGame::handleEvent(const xuiEvent &event) { return m_state == kPlay && onTileClicked(event); }

bool qelMahjongGame::onTileClicked(const xuiEvent &event) {
    if (event.type != xuiEventMouseButtonDown || event.button != xuiEvent::kLeftButton || m_state != kPlay)
        return false;
    qelMahjongGameTilePiece *picked = nullptr;
    // Child order is drawing order, so walking backwards meets the topmost tile first. The current
    // selection is passed over, and a blocked tile sounds but lets the search go on to tiles below
    // it.
    for (auto tile = m_tiles.rbegin(); tile != m_tiles.rend() && !picked; ++tile) {
        if ((*tile)->leaving() || !(*tile)->hitTest(event.x, event.y) || *tile == m_selection) continue;
        if (!(*tile)->free || (*tile)->locked) {
            playSound(m_sounds[kSoundNoMatch]);
            continue;
        }
        if (!m_selection) {
            playSound(m_sounds[kSoundClicked]);
            select(*tile);
            return true;
        }
        picked = *tile;
    }
    if (!picked) return false;
    // A mismatch keeps the newer tile: with A selected, clicking an unlike B leaves B selected.
    if (!qelMahjongTile::matches(picked, m_selection)) {
        playSound(m_sounds[kSoundNoMatch]);
        deselect();
        select(picked);
        return true;
    }
    takePair(picked);
    return true;
}

// Does not unmark an earlier selection; callers deselect first or know there is none.
void qelMahjongGame::select(qelMahjongGameTilePiece *tile) {
    tile->setSelected(true);
    m_selection = tile;
}

void qelMahjongGame::deselect() {
    if (m_selection) m_selection->setSelected(false);
    m_selection = nullptr;
}

// Needs a selection. It is queued and faded before deselect() nulls the pointer, and the score
// appears at the centre of the second tile: x 100 and width 48 give 124.
void qelMahjongGame::takePair(qelMahjongGameTilePiece *tile) {
    const xuiRect &r = tile->rect();
    if (m_score) m_score->addMahjongTileMatch(int32_t(r.x + r.w * 0.5f), int32_t(r.y + r.h * 0.5f));
    playSound(m_sounds[kSoundMatch]);
    m_removals.push_back(tile);
    m_removals.push_back(m_selection);
    tile->startFadeOut();
    m_selection->startFadeOut();
    deselect();
}

void qelMahjongGame::removeTile(qelMahjongGameTilePiece *tile) {
    // Tiles faded out by complete() were never queued here, so with no pair pending they stay
    // listed for the kFinishing test in update().
    if (m_removals.empty()) return;
    std::erase(m_removals, tile);
    std::erase(m_tiles, tile);
    if (m_board) m_board->grid().clearCells(tile);
    // The first tile of a pair stops here; free flags change once, when both are off the grid.
    if (!m_removals.empty()) return;
    updateFreeTiles();
    // Sent after each finished pair and each shuffle, not just when the board is empty.
    if (owner()) owner()->mahjongBoardCleared();
}

void qelMahjongGame::shuffle() {
    if (!m_board || qelMahjongRules::allCleared(ruleTiles())) return;
    // The selected tile is about to get another face, so the selection would no longer mean what
    // the player chose.
    deselect();
    rules().shuffle(ruleTiles(), random());
    // The faces moved: every tile looks different.
    for (qelMahjongGameTilePiece *tile : m_tiles) tile->invalidate();
    // Set before updateFreeTiles(), which may replace it with kFinishing or kNoMoreMoves.
    m_state = kPlay;
    updateFreeTiles();
    if (owner()) owner()->mahjongBoardCleared();
}

void qelMahjongGame::showHint() {
    if (!m_board) return;
    qelMahjongRules::Pair pair;
    if (!rules().choosePair(ruleTiles(), random(), pair)) return;
    // The rules work on the base type, but the list they are given holds tile pieces alone, so the
    // casts hold.
    static_cast<qelMahjongGameTilePiece *>(pair.first)->startHintBlink();
    static_cast<qelMahjongGameTilePiece *>(pair.second)->startHintBlink();
    if (m_score) m_score->subtractHintPenalty();
}

// This drops the free flags too, so no tile can be clicked until updateFreeTiles() runs again.
void qelMahjongGame::clearTileStates() {
    for (qelMahjongGameTilePiece *tile : m_tiles) tile->clearStates();
}

// The tile pointers belong to the level's nodes and must be forgotten before those are unloaded.
void qelMahjongGame::reset() {
    m_tiles.clear();
    m_removals.clear();
    m_selection = nullptr;
    m_hovered = nullptr;
    m_pairCount = 0;
    m_state = kIdle;
}

void qelMahjongGame::complete() {
    if (qelMahjongRules::allCleared(ruleTiles())) return;
    for (qelMahjongGameTilePiece *tile : m_tiles)
        if (tile->inPlay()) tile->startFadeOut();
    m_state = kFinishing;
    playSound(m_winSound);
    endPlay();
    qelPdaInterface *pda = owner() ? owner()->devicePanel() : nullptr;
    // The panel returns the clock as an interface; the cast crosses to its node, and gives null if
    // it is not one.
    auto *clock = pda ? dynamic_cast<xuiNode *>(pda->clock()) : nullptr;
    if (clock && clock->hasFlags(kUpdateEvents)) clock->setFlag(kUpdateEvents, false);
}

void qelMahjongGame::onWon() {
    if (!owner()) return;
    // Idle before the call, so that a state set as a result of it is not overwritten.
    m_state = kIdle;
    owner()->bonusGameLevelWon();
}

void qelMahjongGame::showNoMoreMoves() {
    if (!owner()) return;
    // Leaving kNoMoreMoves first makes the dialog open once; without an owner the state stays and
    // the next update tries again.
    m_state = kIdle;
    owner()->setGameActive(false);
    owner()->showDialog(owner()->dialog(qelDialogRegistry::kMahjongGameNoMoreMovesDlg), kDialogFade, kDialogSeconds);
}

void qelMahjongGame::update(float dt) {
    xuiContainer::update(dt);
    switch (m_state) {
        case kFadingIn:
            // Also true for an empty list, in which case play opens at once.
            if (std::none_of(m_tiles.begin(), m_tiles.end(), [](const auto *t) { return t->alpha() < 1.0f; }))
                m_state = kPlay;
            break;
        case kPlay:
            hover();
            break;
        case kNoMoreMoves:
            showNoMoreMoves();
            break;
        case kFinishing:
            // Locked tiles are left out, since they may stay visible on a won board. kWon has no
            // case in this switch, so the win is not reported again.
            if (std::none_of(m_tiles.begin(), m_tiles.end(),
                             [](const auto *t) { return !t->locked && t->alpha() > 0.0f; })) {
                m_state = kWon;
                onWon();
            }
            break;
        default:
            break;
    }
}

void qelMahjongGame::hover() {
    constexpr int32_t kNone = -1;
    int32_t x = kNone, y = kNone;
    zebGetMouseState(&x, &y);
    // Both values still at -1 count as no pointer position, and the highlight stays as it was.
    if (x == kNone && y == kNone) return;
    if (m_hovered) m_hovered->setHighlighted(false);
    const auto under =
        std::find_if(m_tiles.rbegin(), m_tiles.rend(), [&](const auto *t) { return t->inPlay() && t->hitTest(x, y); });
    if (under == m_tiles.rend()) return;
    m_hovered = *under;
    m_hovered->setHighlighted(true);
}

void qelMahjongGame::updateFreeTiles() {
    // The rules overwrite the flags in place, so the old ones are copied first; the indices stay
    // matched because the list itself does not change here.
    std::vector<bool> wasFree;
    wasFree.reserve(m_tiles.size());
    for (const qelMahjongGameTilePiece *tile : m_tiles) wasFree.push_back(tile->free);
    const qelMahjongRules::Update update = rules().updateFreeTiles(ruleTiles());
    // A tile's looks follow its free flag (the shade over it): only the tiles it changed for
    // are drawn again.
    for (size_t i = 0; i < m_tiles.size(); ++i)
        if (m_tiles[i]->free != wasFree[i]) m_tiles[i]->invalidate();
    m_pairCount = update.pairCount;
    if (update.outcome == qelMahjongRules::Outcome::kCleared) {
        m_state = kFinishing;
        endPlay();
    } else if (update.outcome == qelMahjongRules::Outcome::kNoMoves) {
        m_state = kNoMoreMoves;
    }
}

void qelMahjongGame::endPlay() {
    qelPdaInterface *pda = owner() ? owner()->devicePanel() : nullptr;
    if (!pda) return;
    for (int32_t button = 0; button < qelPdaInterface::kButtonCount; ++button) pda->setButtonEnabled(button, false);
}

// Built afresh for each use around the board's own grid; a board must be set.
qelMahjongRules qelMahjongGame::rules() const { return qelMahjongRules(m_board->grid(), m_board->geometry().layers); }

// A new list of base pointers to the same tiles: reordering it leaves m_tiles alone, while changes
// to a tile are seen by both.
qelMahjongRules::Tiles qelMahjongGame::ruleTiles() const { return {m_tiles.begin(), m_tiles.end()}; }

void qelMahjongGame::playSound(xuiSFX *sfx) {
    if (sfx) sfx->play();
}

qelRandomSource &qelMahjongGame::random() const { return m_random ? *m_random : qelRandomSource::engine(); }
