/*
 * Carries the steps common to the tile puzzles: refusing a level, choosing the random source and
 * ending the game. A puzzle calls beginEnd once solved, then stepEnd each frame until it answers
 * true.
 */
#include "qelTilePuzzle.h"

#include <cstdio>

#include "osText.h"
#include "qelApplication.h"
#include "qelPanelSwitch.h"
#include "qelRandomSource.h"

bool qelTilePuzzle::isKindOf(int32_t kind) const {
    return answersKinds(kind, {this->kind(), kKindContainer, kKindControl});
}

bool qelTilePuzzle::refused(const char *game, const std::u16string &problem) {
    if (problem.empty()) return false;
    std::fprintf(stderr, "%s level refused: %s\n", game, osToUtf8(problem).c_str());
    return true;
}

qelRandomSource &qelTilePuzzle::random() const { return m_random ? *m_random : qelRandomSource::engine(); }

void qelTilePuzzle::beginEnd() {
    qelPanelSwitch::hide(m_hoverFrame);
    if (owner()) owner()->setPdaButtonsEnabled(false, false, false);
    m_picture.reveal();
    m_end.start(kEndSeconds);
}

bool qelTilePuzzle::stepEnd(float dt) {
    // Without an owner the delay still runs out and true is returned, so the puzzle leaves its
    // ending state.
    if (!m_end.step(dt)) return false;
    if (owner()) owner()->miniGameCompleted();
    return true;
}
