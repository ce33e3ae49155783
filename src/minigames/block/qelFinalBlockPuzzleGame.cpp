/*
 * Runs the stages as a state machine driven by update, which moves doors, knights and side panels
 * one step per call and tests the board during play. Pointer events matter only in kPlay and
 * kHold. A stage goes from waiting through opening doors and play to closing doors; the first also
 * passes through the knights and a dialog, then idles until beginPlay. The timed states share
 * m_phaseClock and m_wait, so both are set whenever one of them is entered.
 */
#include "qelFinalBlockPuzzleGame.h"

#include <string>

#include "qelApplication.h"
#include "qelBlockPuzzleGameBlock.h"
#include "qelBlockPuzzleGameBoard.h"
#include "qelBlockPuzzleNumbers.h"
#include "qelDialogRegistry.h"
#include "qelFinalPuzzle.h"
#include "qelFinalPuzzleNumbers.h"
#include "qelPanelSwitch.h"
#include "qelScoreInterface.h"
#include "qelScoringTable.h"
#include "xuiContainer.h"
#include "xuiEvent.h"
#include "xuiImage.h"

namespace {

constexpr int32_t kShown = xuiNode::kNodeFlagsUpdateRenderEvents;

std::u16string numbered(const char16_t *prefix, int32_t n) {
    const std::string digits = std::to_string(n);
    return prefix + std::u16string(digits.begin(), digits.end());
}

}  // namespace

bool qelFinalBlockPuzzleGame::isKindOf(int32_t kind) const {
    return answersKinds(kind, {kKindFinalBlockPuzzleGame, kKindControl, kKindContainer});
}

xuiContainer *qelFinalBlockPuzzleGame::gameContainer(const std::u16string &id) const {
    return xuiCast<xuiContainer>(qelFindNode(id, kKindContainer, const_cast<qelFinalBlockPuzzleGame *>(this)));
}

xuiImage *qelFinalBlockPuzzleGame::boardPicture(const char16_t *id) const {
    return xuiCast<xuiImage>(qelFindNode(id, kKindImage, board()));
}

int32_t qelFinalBlockPuzzleGame::moveX(xuiControl *node, int32_t dx) {
    // A missing node answers 0, which the closing test would take for a closed door, so callers
    // check the left door first.
    if (!node) return 0;
    node->setPosition(node->rect().x + dx, node->rect().y);
    return node->rect().x;
}

void qelFinalBlockPuzzleGame::finalSound(int32_t index) {
    if (m_finalPuzzle) m_finalPuzzle->playSound(index);
}

void qelFinalBlockPuzzleGame::resetStages() {
    m_stage = 1;
    // selectStage leaves the state at kIdle, so the wait has to be set up after it.
    selectStage(1);
    m_phaseClock.restart();
    m_wait = kDoorWait;
    m_state = kWaiting;
}

void qelFinalBlockPuzzleGame::selectStage(int32_t stage) {
    const std::u16string id = numbered(u"stage", stage);
    if (xuiContainer *container = gameContainer(id)) {
        m_stageContainer = container;
        // Update and render only: the board is drawn behind the closed doors, and events are added
        // when play starts.
        container->setFlag(xuiNode::kNodeFlagsUpdateRender, true);
        if (auto *stageBoard = xuiCast<qelBlockPuzzleGameBoard>(qelFindNode(id, kKindBlockPuzzleGameBoard, this))) {
            // A stage's board is refused as a level's is: a block off the board or on another's cell.
            setLevelBoard(stageBoard);
            setupBlocks();
        }
    }
    m_state = kIdle;
}

void qelFinalBlockPuzzleGame::beginPlay() {
    if (m_stageContainer) m_stageContainer->setFlag(kShown, true);
    setBlocksTakeEvents(true);
    m_state = kPlay;
}

bool qelFinalBlockPuzzleGame::handleEvent(const xuiEvent &event) {
    if (m_state == kPlay)
        handlePlayEvent(event);
    else if (m_state == kHold)
        handleDragEvent(event);
    return false;
}

bool qelFinalBlockPuzzleGame::handlePlayEvent(const xuiEvent &event) {
    if (event.type == xuiEventMouseMotion) {
        const qelBlockPuzzleGameBlock *hovered = blockAt(event.x, event.y);
        for (qelBlockPuzzleGameBlock *block : blocks()) {
            // Fixed blocks do not react to the pointer, and a sliding one keeps its look; the skip
            // also leaves a sliding key's target light as it was.
            if (block->direction() == qelBlockPuzzleRules::kFixed ||
                block->motion() == qelBlockPuzzleGameBlock::kSliding)
                continue;
            block->setLook(block == hovered ? qelBlockPuzzleGameBlock::kOver : qelBlockPuzzleGameBlock::kNormal);
            if (block->key()) showTargetLight(block, block == hovered);
        }
        return false;
    }
    if (pickUp(event)) m_state = kHold;
    return false;
}

bool qelFinalBlockPuzzleGame::handleDragEvent(const xuiEvent &event) {
    // Motions are measured from one anchor, so the last before the release decides: with the
    // anchor at (200, 150), a pointer at (230, 145) gives (30, -5).
    if (event.type == xuiEventMouseMotion) {
        // The velocity is the pointer's whole offset from the press; the block waits for the
        // release.
        if (m_held) m_held->setSlideVelocity(event.x - m_anchorX, event.y - m_anchorY);
    } else if (event.type == xuiEventMouseButtonUp && event.button == xuiEvent::kLeftButton) {
        m_anchorX = event.x;
        m_anchorY = event.y;
        if (m_held) {
            m_held->setLook(qelBlockPuzzleGameBlock::kNormal);
            m_held->setMotion(qelBlockPuzzleGameBlock::kSliding);
        }
        m_held = nullptr;
        m_state = kPlay;
    }
    return false;
}

// The busy test keeps a second key that arrives while the sound is playing from starting it again.
void qelFinalBlockPuzzleGame::blockStopped(qelBlockPuzzleGameBlock *block) {
    if (block->key() && block->atEnd() && m_finalPuzzle && !m_finalPuzzle->isKnightInSlotSoundBusy())
        m_finalPuzzle->playSound(qelFinalPuzzle::kKnightInSlotSound);
}

// Called on updates in kPlay but not in kHold, so a stage cannot be completed while a block is
// held. Side lights follow the keys both ways and go out when a key leaves its end cell.
void qelFinalBlockPuzzleGame::checkStage() {
    int32_t keys = 0, home = 0;
    for (const qelBlockPuzzleGameBlock *block : blocks()) {
        if (!block->key()) continue;
        ++keys;
        if (block->atEnd()) ++home;
        showSideLight(block, block->atEnd());
    }
    // Without the count test, a board with no key blocks would be solved at once.
    if (keys > 0 && home == keys) complete();
}

// Lights are tied to blocks by name: a block with id 2 has targetlight2 and sidelight2on, looked
// up inside the current stage's container.
void qelFinalBlockPuzzleGame::showTargetLight(const qelBlockPuzzleGameBlock *block, bool on) {
    qelPanelSwitch::setFlags(qelFindNode(u"targetlight" + block->id(), kKindImage, m_stageContainer),
                             xuiNode::kNodeFlagsUpdateRender, on);
}

void qelFinalBlockPuzzleGame::showSideLight(const qelBlockPuzzleGameBlock *block, bool on) {
    qelPanelSwitch::setFlags(qelFindNode(u"sidelight" + block->id() + u"on", kKindContainer, m_stageContainer),
                             xuiNode::kNodeFlagsUpdateRender, on);
}

// m_stage still names the solved stage here; it advances only when the doors have shut. Leaving
// kPlay through closeDoors keeps checkStage from completing the stage twice.
void qelFinalBlockPuzzleGame::complete() {
    if (m_stageContainer) m_stageContainer->setFlag(kNodeFlagEvents, false);
    if (qelApplication *app = owner()) {
        if (m_stage == 1) app->showFinalPuzzleStage1Complete();
        if (m_stage == 2) app->showFinalPuzzleStage2Complete();
        if (m_stage == 3) app->showFinalPuzzleStage3Complete();
        if (m_stage == 4) app->showFinalPuzzleStage4Complete();
    }
    setBlocksTakeEvents(false);
    closeDoors();
}

void qelFinalBlockPuzzleGame::lightStageLamp() {
    qelPanelSwitch::setFlags(qelFindNode(numbered(u"light", m_stage), kKindImage, this),
                             xuiNode::kNodeFlagsUpdateRender, true);
    finalSound(qelFinalPuzzle::kDoorLightsSound);
}

void qelFinalBlockPuzzleGame::waitForDoors() {
    m_phaseClock.restart();
    m_wait = kDoorWait;
    m_state = kWaiting;
}

void qelFinalBlockPuzzleGame::openDoors() {
    finalSound(qelFinalPuzzle::kDoorOpenCloseSound);
    m_state = kDoorsOpening;
}

void qelFinalBlockPuzzleGame::closeDoors() {
    finalSound(qelFinalPuzzle::kDoorOpenCloseSound);
    m_state = kDoorsClosing;
}

void qelFinalBlockPuzzleGame::openSides() {
    finalSound(qelFinalPuzzle::kDoorOpenRevealSound);
    m_state = kSidesOpening;
}

void qelFinalBlockPuzzleGame::update(float dt) {
    // Calls the container's update directly, passing over the block puzzle's, whose states this
    // game does not use.
    xuiContainer::update(dt);
    m_phaseClock.step(dt);
    switch (m_state) {
        case kWaiting:
            if (m_phaseClock.elapsed() >= m_wait) openDoors();
            break;
        case kDoorsOpening:
            stepDoorsOpening();
            break;
        case kKnightOneIn:
        case kKnightOneOut:
        case kKnightTwoIn:
        case kKnightTwoOut:
            stepKnights();
            break;
        case kPlay:
            checkStage();
            break;
        case kDoorsClosing:
            stepDoorsClosing();
            break;
        case kPause:
            if (m_phaseClock.elapsed() < m_wait) break;
            playSound(kCompletedSound);
            openSides();
            break;
        case kSidesOpening:
            stepSides();
            break;
        case kEnd:
            // Set before the call so that the end is announced once.
            m_state = kIdle;
            if (owner()) owner()->showEndMission();
            break;
        default:
            break;
    }
}

void qelFinalBlockPuzzleGame::stepDoorsOpening() {
    xuiContainer *left = gameContainer(u"doorleft");
    // Travel is counted in calls, not scaled by dt: from 0, 75 steps of 5 reach -375.
    if (left && moveX(left, -kDoorOpenStep) <= kDoorOpenX) {
        if (m_stage == 1) {
            finalSound(qelFinalPuzzle::kRevealKnightsSound);
            revealKnight(u"knight1large");
            m_state = kKnightOneIn;
        } else {
            if (m_stageContainer) m_stageContainer->setFlag(kShown, true);
            setBlocksTakeEvents(true);
            m_state = kPlay;
        }
    }
    // Moved after the test, so the right door also takes the step on which the left one arrives
    // and the two travel equally far.
    moveX(gameContainer(u"doorright"), kDoorOpenStep);
}

void qelFinalBlockPuzzleGame::revealKnight(const char16_t *id) {
    xuiImage *knight = boardPicture(id);
    if (!knight) return;
    knight->setFlag(xuiNode::kNodeFlagsUpdateRender, true);
    // Starts the picture fully transparent, so that the fade runs over the whole range.
    knight->setAlpha(0.0f);
    knight->fadeTo(1.0f, kKnightInSeconds, 0.0f);
}

void qelFinalBlockPuzzleGame::fadeKnight(const char16_t *large, const char16_t *empty) {
    for (const char16_t *id : {large, empty})
        if (xuiImage *knight = boardPicture(id)) knight->fadeTo(0.0f, kKnightOutSeconds, 0.0f);
}

// Polls the large knight's alpha instead of a timer: an In state ends at 1 and starts the fade
// out, an Out state ends at 0 and hides both pictures. The first knight then hands over to the
// second, and the second to the dialog.
void qelFinalBlockPuzzleGame::stepKnights() {
    const bool first = m_state == kKnightOneIn || m_state == kKnightOneOut;
    const char16_t *large = first ? u"knight1large" : u"knight2large";
    const char16_t *empty = first ? u"knight1empty" : u"knight2empty";
    const xuiImage *knight = boardPicture(large);
    // The introduction is driven by the large knights; without one it cannot go on.
    if (!knight) return;
    if (m_state == kKnightOneIn || m_state == kKnightTwoIn) {
        if (knight->alpha() < 1.0f) return;
        fadeKnight(large, empty);
        m_state = first ? kKnightOneOut : kKnightTwoOut;
        return;
    }
    if (knight->alpha() > 0.0f) return;
    qelPanelSwitch::setFlags(boardPicture(large), xuiNode::kNodeFlagsUpdateRender, false);
    qelPanelSwitch::setFlags(boardPicture(empty), xuiNode::kNodeFlagsUpdateRender, false);
    if (first) {
        finalSound(qelFinalPuzzle::kRevealKnightsSound);
        revealKnight(u"knight2large");
        m_state = kKnightTwoIn;
        return;
    }
    // The how-to-play dialog, once; the final puzzle calls beginPlay when it is closed.
    if (qelApplication *app = owner()) {
        app->setGameActive(false);
        app->showDialog(app->dialog(qelDialogRegistry::kHowToPlayFinalPuzzleDlg2), qelDialogFadeKind::kPlain, 0.2f);
    }
    // update does nothing more in this state, so the stage waits here for beginPlay.
    m_state = kIdle;
}

void qelFinalBlockPuzzleGame::stepDoorsClosing() {
    xuiContainer *left = gameContainer(u"doorleft");
    // From -375, 63 steps of 6 end at 3, which is why the test is for 0 or more and not for 0
    // exactly.
    if (left && moveX(left, kDoorCloseStep) >= 0) {
        // The order matters: the old stage is hidden only once the doors cover it, and its lamp is
        // lit before m_stage advances because the lamp's name is built from that number. After
        // stage 4 the count becomes 5 and the closing pause begins.
        qelPanelSwitch::hide(m_stageContainer);
        lightStageLamp();
        ++m_stage;
        if (m_stage > kStages) {
            m_state = kPause;
            m_phaseClock.restart();
            m_wait = kLastPause;
        } else {
            selectStage(m_stage);
            // Has to follow selectStage, which would otherwise overwrite kWaiting with kIdle.
            waitForDoors();
        }
    }
    moveX(gameContainer(u"doorright"), -kDoorCloseStep);
}

void qelFinalBlockPuzzleGame::stepSides() {
    xuiContainer *left = gameContainer(u"leftside");
    // From 0, 104 steps of 5 reach -520; the points are added on that step alone, since the state
    // then moves on.
    if (left && moveX(left, -kSideStep) <= kSideOpenX) {
        if (m_score)
            m_score->setScore(m_score->score() + m_score->scoringTable()[qelScoringTable::kFinalePuzzle], true);
        if (owner()) owner()->restartGame();
        // Set last, so that it stands whatever restartGame does to the state; the next update then
        // ends the mission.
        m_state = kEnd;
    }
    moveX(gameContainer(u"rightside"), kSideStep);
}
