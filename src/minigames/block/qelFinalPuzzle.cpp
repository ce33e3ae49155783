/*
 * Links the frame to the block puzzle found below it and passes stage starts, play starts and
 * sound requests along.
 */
#include "qelFinalPuzzle.h"

#include "qelFinalBlockPuzzleGame.h"
#include "qelFinalPuzzleNumbers.h"
#include "xuiNodeSearchTraversal.h"
#include "xuiSFX.h"

bool qelFinalPuzzle::isKindOf(int32_t kind) const {
    return answersKinds(kind, {kKindFinalPuzzle, kKindContainer, kKindControl});
}

void qelFinalPuzzle::start() {
    // Searched anew at each start, so a failed search also drops the pointer of an earlier one.
    m_blockPuzzle =
        xuiCast<qelFinalBlockPuzzleGame>(xuiNodeSearchTraversal::findFirst(this, kKindFinalBlockPuzzleGame));
    if (!m_blockPuzzle) return;
    m_blockPuzzle->setFinalPuzzle(this);
    m_blockPuzzle->resetStages();
    m_blockPuzzle->setOwner(owner());
    m_blockPuzzle->setFlag(kNodeFlagUpdate | kNodeFlagRender | kNodeFlagEvents, true);
}

void qelFinalPuzzle::startAtStage(int32_t stage) {
    m_stage = stage;
    start();
    setFlag(kNodeFlagRender, true);
}

void qelFinalPuzzle::beginBlockPuzzle() {
    if (m_blockPuzzle) m_blockPuzzle->beginPlay();
}

void qelFinalPuzzle::playSound(int32_t index) {
    // An index outside 0 to 7 or an unset sound is skipped silently, so callers need no check.
    if (index >= 0 && index < kSoundCount && m_sounds[index]) m_sounds[index]->play();
}

bool qelFinalPuzzle::isKnightInSlotSoundBusy() const {
    const xuiSFX *knight = m_sounds[kKnightInSlotSound];
    return !knight || knight->isPlaying();
}
