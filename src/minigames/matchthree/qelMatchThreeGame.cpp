/*
 * Runs a match-three level as a state machine: input picks two neighbouring tiles, and update()
 * moves from state to state as the items and the board come to rest. start() needs a board that
 * setLevelBoard() accepted. A swap goes through kSwapping to kResolving, or to kSwappingBack when
 * it makes no run. The game starts a clearing with the board's resolveMatches() and then watches
 * the board's state, while the board asks showSecondHelp() before it resolves further runs.
 * complete() leads through kCompleting and kFinalPause to kDone.
 */
#include "qelMatchThreeGame.h"

#include "qelApplication.h"
#include "qelGamePanel.h"
#include "qelMatchThreeGameBoard.h"
#include "qelMatchThreeGameItem.h"
#include "qelMatchThreeGameTile.h"
#include "qelMatchThreeNumbers.h"
#include "qelPanelSwitch.h"
#include "qelPdaInterface.h"
#include "qelQuenthiraPlayerProfile.h"
#include "xuiEvent.h"
#include "xuiImage.h"
#include "xuiSFX.h"

namespace {

xuiContainer *containerUnder(xuiNode *root, const char16_t *id) {
    return xuiCast<xuiContainer>(qelFindNode(id, kKindContainer, root));
}

// The device panel buttons that showSecondHelp() turns off one by one.
constexpr int32_t kNoButtons[] = {0, 1, 2, 3, 4, 5, 6, 7, 8};

}  // namespace

bool qelMatchThreeGame::isKindOf(int32_t kind) const {
    return answersKinds(kind, {kKindMatchThreeGame, kKindContainer, kKindControl});
}

// A refused board is dropped again, so the rest of the class can take a non-null m_board as
// playable. The tiles and selection of the level before are forgotten in either case.
void qelMatchThreeGame::setLevelBoard(xuiNode *board) {
    m_board = xuiCast<qelMatchThreeGameBoard>(board);
    forgetTiles();
    m_first = m_second = nullptr;
    if (m_board && refused("match three", m_board->levelProblem())) m_board = nullptr;
}

// overlay() searches under m_board, so the overlay is released before the pointer is cleared.
void qelMatchThreeGame::levelUnloading() {
    if (xuiImage *shade = overlay()) shade->keepBlendOver(false);
    if (m_board) m_board->reset();
    m_board = nullptr;
    forgetTiles();
    m_first = m_second = nullptr;
    m_state = kIdle;
}

void qelMatchThreeGame::play(Sound sound) const {
    if (m_sounds[sound]) m_sounds[sound]->play();
}

// Without an accepted board only the picture, the idle count and the selection are set, and the
// state stays as it was.
void qelMatchThreeGame::start(const std::u16string &levelName, bool tutorial) {
    showPicture(levelName);
    m_idle.start(kIdleSeconds);
    m_first = m_second = nullptr;
    m_dragging = false;
    m_secondHelpPending = false;
    if (!m_board) return;
    // The board must know its game before prepare(), which reads the blast frame time from the
    // tuning, and before deal(), which reads the tutorial flag.
    m_board->setGame(this);
    // The overlay lies still over the still picture while the cells change under the items.
    if (xuiImage *shade = overlay()) shade->keepBlendOver(true);
    setUpBoard(*m_board);
    m_board->prepare();
    m_board->setSound(qelMatchThreeGameBoard::kMatchSound, m_sounds[kMatchSound]);
    m_board->setSound(qelMatchThreeGameBoard::kPowerUpSound, m_sounds[kPowerUpSound]);
    m_board->setSound(qelMatchThreeGameBoard::kBombSound, m_sounds[kBombSound]);
    layOut(*m_board, kKindMatchThreeGameTile);
    // Set before deal(), because the board's newItem() asks inTutorial() and leaves out the
    // drop-in for a tutorial.
    m_tutorial = tutorial;
    m_board->deal(tutorial);
    m_markers[0] = xuiCast<xuiImage>(qelFindNode(u"tile_select1", kKindImage, m_board));
    m_markers[1] = xuiCast<xuiImage>(qelFindNode(u"tile_select2", kKindImage, m_board));
    m_marker = m_markers[0];
    m_state = kStarted;
}

bool qelMatchThreeGame::handleEvent(const xuiEvent &event) {
    // Any event counts as input, even one without a position, and puts the automatic hint off.
    m_idle.start(kIdleSeconds);
    if (m_state == kFirstHelp && event.type == xuiEventMouseButtonDown) {
        closeFirstHelp();
        return true;
    }
    if (!m_board || !event.hasPosition()) return false;
    // The state is tested again after pressInPlay(), so a press that has just selected a tile goes
    // on to handleSelection() in the same call.
    if (m_state == kPlay) pressInPlay(event);
    if (m_state == kSelected) handleSelection(event);
    return false;
}

void qelMatchThreeGame::pressInPlay(const xuiEvent &event) {
    if (event.type != xuiEventMouseButtonDown || event.button != xuiEvent::kLeftButton) return;
    if (!m_picture.contains(event.x, event.y) || !selectTileAt(event.x, event.y)) return;
    m_state = kSelected;
    play(kClickSound);
}

// Makes the tile under the point the first selection and moves a marker onto it: marker 0 at full
// alpha for an uncleared tile, marker 1 at 0.75 for a cleared one. Without a tile there nothing
// changes, and the caller chooses the state from the result.
bool qelMatchThreeGame::selectTileAt(int32_t x, int32_t y) {
    auto *tile = static_cast<qelMatchThreeGameTile *>(cellUnder(x, y));
    if (!tile) return false;
    m_marker = m_markers[tile->isCleared() ? 1 : 0];
    if (m_marker) {
        m_marker->setAlpha(tile->isCleared() ? 0.75f : 1.0f);
        m_marker->setFlag(kNodeFlagUpdate | kNodeFlagRender, true);
        m_marker->setPosition(tile->rect().x, tile->rect().y);
    }
    m_first = tile;
    m_dragging = true;
    return true;
}

// Tries only the four cells beside the first selection, so diagonal and distant tiles give null.
// For a selection at row 0, column 2, row -1 is skipped and (1, 2), (0, 1) and (0, 3) are tested.
// cellAt() takes the column first.
qelMatchThreeGameTile *qelMatchThreeGame::neighbourUnder(int32_t x, int32_t y) const {
    if (!m_first) return nullptr;
    const int32_t row = m_first->row(), col = m_first->col();
    for (const auto &[r, c] : {std::pair{row - 1, col}, {row + 1, col}, {row, col - 1}, {row, col + 1}}) {
        if (r < 0 || r >= m_board->rows() || c < 0 || c >= m_board->cols()) continue;
        auto *tile = static_cast<qelMatchThreeGameTile *>(m_board->cellAt(c, r));
        if (tile && tile->hitTest(x, y)) return tile;
    }
    return nullptr;
}

xuiImage *qelMatchThreeGame::overlay() const {
    return m_board ? xuiCast<xuiImage>(qelFindNode(u"match3overlay", kKindImage, m_board)) : nullptr;
}

void qelMatchThreeGame::hideMarker() {
    if (m_marker) m_marker->setFlag(kNodeFlagRender, false);
}

void qelMatchThreeGame::handleSelection(const xuiEvent &event) {
    const bool inside = m_picture.contains(event.x, event.y);
    if (event.type == xuiEventMouseButtonUp && event.button == xuiEvent::kLeftButton) {
        // A release ends the drag but keeps the first selection, so a click on a neighbour can
        // still make the swap.
        m_dragging = false;
    } else if (event.type == xuiEventMouseMotion) {
        if (!m_dragging || !inside) return;
        if ((m_second = neighbourUnder(event.x, event.y))) {
            hideMarker();
            swapSelected(false);
        }
    } else if (event.type == xuiEventMouseButtonDown && event.button == xuiEvent::kLeftButton) {
        // A press outside the picture gives the selection up.
        if (!inside) {
            hideMarker();
            m_first = nullptr;
            m_state = kPlay;
            play(kClickSound);
            return;
        }
        if (!m_first) return;
        hideMarker();
        play(kClickSound);
        if ((m_second = neighbourUnder(event.x, event.y))) return swapSelected(false);
        // A press that is not on a neighbour starts a new selection there. If no cell lies under
        // it, play goes on with nothing selected.
        m_first = nullptr;
        if (!selectTileAt(event.x, event.y)) m_state = kPlay;
    }
}

// Exchanges the items and power-ups of the two selected tiles. Both stay selected, so a second
// call with back set exchanges them again. If either tile has no item, nothing moves and the state
// is kept.
void qelMatchThreeGame::swapSelected(bool back) {
    if (!m_first || !m_second || !m_first->item() || !m_second->item()) return;
    // Both items are fetched before either moves, so the second move does not depend on what the
    // first leaves on the tiles.
    auto *a = m_first->matchItem();
    auto *b = m_second->matchItem();
    m_first->swapPowerUps(*m_second);
    a->moveTo(*m_second);
    b->moveTo(*m_first);
    m_dragging = false;
    m_state = back ? kSwappingBack : kSwapping;
}

// A missing tile or item counts as not at rest, which keeps the swap states waiting.
bool qelMatchThreeGame::bothItemsAtRest() const {
    const auto atRest = [](const qelMatchThreeGameTile *tile) {
        return tile && tile->item() && tile->item()->state() == qelFallingItem::kRest;
    };
    return atRest(m_first) && atRest(m_second);
}

void qelMatchThreeGame::enablePlayButtons() {
    qelPdaInterface *panel = owner() ? owner()->devicePanel() : nullptr;
    if (!panel) return;
    panel->setButtonEnabled(qelPdaInterface::kSkipButton, true);
    panel->setButtonEnabled(qelPdaInterface::kHintButton, true);
    const qelQuenthiraPlayerProfile *profile = owner()->profile();
    // The shuffle button is enabled only for a profile marked unlimited, so a missing profile
    // disables it.
    panel->setButtonEnabled(qelPdaInterface::kShuffleButton, profile && profile->unlimited);
}

void qelMatchThreeGame::checkMoves() {
    if (m_board->noMoveLeft()) {
        if (owner()) owner()->showMatchThreeNoMoreMoves();
    } else {
        enablePlayButtons();
    }
}

// kPlay is set before the move check, so a shuffle() made during the application's "no more moves"
// call is accepted.
void qelMatchThreeGame::beginPlay() {
    m_state = kPlay;
    checkMoves();
}

void qelMatchThreeGame::closeFirstHelp() {
    play(kDialogSound);
    if (owner()) owner()->setPdaButtonsEnabled(true, true, true);
    qelGamePanel::startClock(owner());
    qelPanelSwitch::hide(qelFindNode(u"match3_help_db1", kKindContainer, this));
    m_tutorial = false;
    // Arms showSecondHelp() to hold the board once, after the items of the next move have settled.
    m_secondHelpPending = true;
    m_board->restoreHighlightedItems();
    beginPlay();
}

// True means that no page is pending and the board may resolve at once. Otherwise the board's
// updates stop, the page opens at the edge between the two swapped tiles, and false tells the
// board to leave its matches to endHelp().
bool qelMatchThreeGame::showSecondHelp() {
    if (!m_secondHelpPending) return true;
    xuiPoint anchor;
    if (m_first && m_second) anchor = qelMatchThreeGameBoard::pointBetween(*m_first, *m_second);
    m_board->setFlag(kNodeFlagUpdate, false);
    play(kDialogSound);
    if (qelPdaInterface *panel = owner() ? owner()->devicePanel() : nullptr)
        for (int32_t button : kNoButtons) panel->setButtonEnabled(button, false);
    qelGamePanel::stopClock(owner());
    if (owner()) owner()->showMatchThreeHelp(true, anchor.x, anchor.y, true);
    m_secondHelpPending = false;
    m_state = kSecondHelp;
    return false;
}

void qelMatchThreeGame::endHelp() {
    if (m_state == kFirstHelp) {
        beginPlay();
    } else if (m_state == kSecondHelp) {
        qelGamePanel::startClock(owner());
        if (owner()) owner()->setPdaButtonsEnabled(true, true, false);
        m_board->setFlag(kNodeFlagUpdate, true);
        // The board skipped this call when showSecondHelp() answered false, so the held matches
        // are resolved here.
        m_board->resolveMatches();
        m_state = kResolving;
    }
}

void qelMatchThreeGame::showHint() {
    if (!m_board || m_board->allTilesCleared(tileCount())) return;
    m_idle.start(kIdleSeconds);
    m_board->showHint();
}

void qelMatchThreeGame::shuffle() {
    // Other states refuse a shuffle, so it cannot cut into a swap, a cascade or a help page.
    if (!m_board || (m_state != kPlay && m_state != kSelected)) return;
    hideMarker();
    m_first = m_second = nullptr;
    m_board->shuffle();
    qelGamePanel::disablePlayButtons(owner());
    // In kStarted, update() waits for the new items to settle before beginPlay() brings the
    // buttons back.
    m_state = kStarted;
    play(kStartSound);
}

void qelMatchThreeGame::setPaused(bool paused) {
    if (m_state == kFirstHelp && paused) {
        qelPanelSwitch::hide(qelFindNode(u"match3_help_db1", kKindContainer, this));
        m_tutorial = false;
        m_secondHelpPending = true;
        if (m_board) m_board->restoreHighlightedItems();
    }
    // Resuming from the second page ends it, so the held matches are resolved before the tiles are
    // switched on below.
    if (m_state == kSecondHelp) {
        if (paused) {
            qelPanelSwitch::hide(qelFindNode(u"match3_help_db2", kKindContainer, this));
        } else {
            endHelp();
        }
    }
    // Pausing hides the items and power-up pictures as well as stopping them. In kFinalPause the
    // tiles are left alone.
    if (m_state == kFinalPause || !m_board || !tiles()) return;
    for (xuiControl *child : tiles()->children()) {
        auto *tile = xuiCast<qelMatchThreeGameTile>(child);
        if (!tile) continue;
        if (tile->item()) tile->item()->setFlag(kNodeFlagUpdate | kNodeFlagRender, !paused);
        tile->showPowerUpPicture(!paused);
        tile->setFlag(kNodeFlagUpdate, !paused);
    }
    m_board->setFlag(kNodeFlagUpdate | kNodeFlagEvents, !paused);
}

// Once the end has begun a further call changes nothing, so the end sequence is not started twice.
// Without a board only the picture is brought out.
void qelMatchThreeGame::complete() {
    if (m_state == kCompleting || m_state == kFinalPause || m_state == kDone) return;
    qelGamePanel::stopClock(owner());
    qelGamePanel::disablePlayButtons(owner());
    if (m_board) {
        if (xuiContainer *shadows = containerUnder(m_board, u"shadows"))
            for (xuiControl *shadow : shadows->children()) qelPanelSwitch::hide(shadow);
        for (xuiImage *marker : m_markers) qelPanelSwitch::hide(marker);
        m_board->startEndSequence();
        m_state = kCompleting;
        if (xuiImage *shade = overlay()) shade->fadeTo(0.0f, kRevealSeconds, 0.0f);
    }
    if (xuiImage *shown = m_picture.picture()) {
        shown->setFlag(kNodeFlagUpdate | kNodeFlagRender, true);
        shown->fadeTo(1.0f, kRevealSeconds, 0.0f);
    }
}

void qelMatchThreeGame::update(float dt) {
    xuiContainer::update(dt);
    m_phaseClock.step(dt);
    switch (m_state) {
        case kStarted:
            if (m_board->state() != qelMatchThreeGameBoard::kIdle) break;
            if (m_tutorial) {
                const auto [a, b] = m_board->tutorialPair();
                const xuiPoint anchor = a && b ? qelMatchThreeGameBoard::pointBetween(*a, *b) : xuiPoint{};
                play(kDialogSound);
                if (owner()) owner()->setPdaButtonsEnabled(false, false, false);
                qelGamePanel::stopClock(owner());
                if (owner()) owner()->showMatchThreeHelp(true, anchor.x, anchor.y, false);
                m_state = kFirstHelp;
            } else {
                beginPlay();
            }
            break;
        case kPlay:
            // Finished blasts are removed first, because cells still waiting for one clear when it
            // ends. The win is tested only when no blast is left.
            if (m_board->removeFinishedBlasts() && m_board->allTilesCleared(tileCount())) return complete();
            m_idle.step(dt);
            if (m_idle.over()) {
                m_idle.start(kIdleSeconds);
                m_board->showHint();
            }
            break;
        case kSwapping:
            if (!bothItemsAtRest()) break;
            if (!m_board->swapMakesRun(*m_first, *m_second)) {
                swapSelected(true);
                break;
            }
            if (owner()) owner()->updateRankAfterMatchThree();
            // Power-ups earned by the swap must be on the tiles before resolveMatches(), which
            // builds its rules from them.
            m_board->awardSwapPowerUps(*m_first, *m_second);
            m_board->resolveMatches();
            qelGamePanel::disablePlayButtons(owner());
            m_state = kResolving;
            break;
        case kSwappingBack:
            if (bothItemsAtRest()) m_state = kPlay;
            break;
        case kResolving:
            m_board->removeFinishedBlasts();
            // During a cascade the board passes through kIdle only within its own update(), so
            // finding it idle here means that nothing more matched.
            if (m_board->state() != qelMatchThreeGameBoard::kIdle) break;
            // Cascades raise both the acceleration and the cascade count, so the next move starts
            // from the base values again.
            m_tuning.currentAcceleration = m_tuning.dropAcceleration;
            m_board->setCascade(0);
            beginPlay();
            break;
        case kCompleting: {
            const xuiImage *shown = m_picture.picture();
            // A level without its picture does not wait for it.
            if (m_board && m_board->state() == qelMatchThreeGameBoard::kEndFinished &&
                (!shown || shown->alpha() >= 1.0f)) {
                m_state = kFinalPause;
                m_phaseClock.restart();
            }
            break;
        }
        case kFinalPause:
            m_phaseClock.step(dt);
            if (m_phaseClock.elapsed() > kEndDelay) {
                // Set before the call, so a start() made from inside it keeps its own state.
                m_state = kDone;
                if (owner()) owner()->bonusGameLevelWon();
            }
            break;
        default:
            break;
    }
}
