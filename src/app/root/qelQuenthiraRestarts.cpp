// The product's restarts: the adventure from its beginning once the final puzzle is solved, and a
// final stage lost and played again with the score it began with.
#include <algorithm>

#include "qelPdaInterface.h"
#include "qelQuenthira.h"
#include "qelQuenthiraPlayerProfile.h"
#include "qelScoreInterface.h"
#include "qelScreens.h"

namespace {

// A final stage played again fades in over this long.
constexpr float kStageFadeMilliseconds = 1000.0f;

}  // namespace

void qelQuenthira::restartGame() {
    qelQuenthiraPlayerProfile *player = profile();
    if (!player) return;
    if (m_pda) m_pda->setClockPaused(true);
    if (m_scoreKeeper) {
        player->score = m_scoreKeeper->score();
        submitScore();
        m_scoreKeeper->setScore(0, true);
    }
    restartStory();
}

void qelQuenthira::restartFinalPuzzle() {
    qelQuenthiraPlayerProfile *player = profile();
    if (!player) return;
    if (m_pda && m_scoreKeeper) m_scoreKeeper->setScore(player->score, true);
    player->rank = std::max(player->rank, player->rankIndexOfScore(player->score));
    player->finalPuzzleStage = 0;
    switch (m_playMode) {
        case kModeFinalJigSaw:
            player->isFinalJigSaw = true;
            player->isFinalPuzzle = false;
            startFinalStage(kModeFinalJigSaw, m_playMode);
            fadeInStageAgain(kScreenFinalJigSaw);
            break;
        case kModeFinalPuzzle:
            player->isFinalJigSaw = true;
            player->isFinalPuzzle = false;
            loadLevelDocument(kModeFinalJigSaw, u"jigsaw.fjs");
            setScreen(kScreenFinalJigSaw, true);
            break;
        case kModeMidwayFinalPuzzle:
            loadMidwayFinalDocument(u"midwayfinale.kql");
            startFinalStage(kModeMidwayFinalPuzzle, m_playMode);
            fadeInStageAgain(kScreenMidwayFinalPuzzle);
            break;
        default:
            break;
    }
}

void qelQuenthira::fadeInStageAgain(int32_t screen) {
    m_previousScreen = m_currentScreen;
    m_currentScreen = screen;
    if (xuiNode *stage = screenNode(screen)) startScreenFade(0.0f, 1.0f, kStageFadeMilliseconds, stage, 1, true);
}
