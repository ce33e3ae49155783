// The starts of the final stages (the final jigsaw, the final silhouette puzzle, the final
// puzzle, the midway final puzzle; each by the row of its descriptor) and of the mission summary:
// each arranges the device panel for a game without hint, map or skip.
#include <initializer_list>

#include "qelClockInterface.h"
#include "qelHintInterface.h"
#include "qelKind.h"
#include "qelLevel.h"
#include "qelMiniGameDescriptor.h"
#include "qelMiniGameInterface.h"
#include "qelPdaInterface.h"
#include "qelQuenthiraPlayerProfile.h"
#include "qelScoreInterface.h"
#include "qelScreens.h"
#include "qelShell.h"
#include "xuiContainer.h"
#include "xuiRandom.h"

namespace {

using P = qelPdaInterface;

using F = qelFinalStageRow;

// The device panel of a final stage: no hint, map or skip to use, the stage's label.
void arrangePanel(qelShell &app, qelPdaInterface &pda, int32_t mode, const qelFinalStageRow &stage) {
    pda.reapplyRelaxedMode();
    // The row says whether the clock runs, the setter takes whether it is paused, hence the
    // negation.
    pda.setClockPaused(!(stage.steps & F::kClockRuns));
    qelClockInterface *clock = pda.clock();
    if (clock && (stage.steps & F::kClockReset)) {
        // Runs after startFinalStage has applied limitFromMenu, so a row with kClockReset ends
        // with this limit whatever the previous mode was.
        clock->setLimit(F::kFinalStageSeconds);
        clock->setElapsed(0.0f);
    }
    if (app.scoreKeeper() && (stage.steps & F::kScoreReset)) app.scoreKeeper()->setScore(0, false);
    pda.showPage(P::kNoPage);
    for (int32_t bar = 0; bar < P::kBarCount; ++bar) pda.lowerPanel(0.0f, bar);
    app.refreshPdaItems(mode);
    app.arrangePdaForMiniGame(false, false, false, (stage.steps & F::kSkipShown) != 0);
    if (stage.steps & F::kPanelModeSet) pda.setMode(false, false, false);
    // Comes after arrangePdaForMiniGame so that it has the last word: hint and map stay visible
    // but disabled, and skip is hidden unless kSkipKeptShown is set.
    if (stage.steps & F::kButtonsKept) {
        for (int32_t position : {P::kSkipButton, P::kMapButton, P::kHintButton}) pda.setButtonEnabled(position, false);
        pda.setButtonVisible(P::kHintButton, true);
        pda.setButtonVisible(P::kMapButton, true);
        if (!(stage.steps & F::kSkipKeptShown)) pda.setButtonVisible(P::kSkipButton, false);
    }
    // Shown items go first, so an item in both lists ends up hidden.
    for (int32_t item : stage.shown) pda.setItemShown(item, true);
    for (int32_t item : stage.hidden) pda.setItemShown(item, false);
    pda.refreshLabel(P::kAllLabels);
}

}  // namespace

void qelShell::startFinalStage(int32_t mode, int32_t previous) {
    const qelMiniGameDescriptor *descriptor = qelMiniGameOf(mode);
    if (!descriptor || !descriptor->finalStage) return;
    const qelFinalStageRow &stage = *descriptor->finalStage;
    xuiNode *game = screenNode(descriptor->screen);
    // The checks all come before the first change, so a stage that cannot start leaves clock,
    // profile flags and music untouched. Stages that do not need a profile go on without one,
    // hence the tests further down.
    if (!game || (stage.needsProfile && !m_profile)) return;
    qelClockInterface *clock = m_pda ? m_pda->clock() : nullptr;
    if (clock && stage.limitFromMenu > 0.0f && previous == kModeMainMenu) clock->setLimit(stage.limitFromMenu);
    xuiRandomReseed();
    // Both flags are pointers to profile members. Clearing comes first, so if a row named the same
    // member twice it would end up true.
    if (m_profile && stage.clearedFlag) m_profile->*(stage.clearedFlag) = false;
    if (m_profile && stage.stageFlag) m_profile->*(stage.stageFlag) = true;
    // Reads the old m_musicTheme, so it must precede setMusicTheme. From one mini-game theme to
    // another the music plays on, as setMusicTheme returns early for an unchanged theme.
    if (stage.theme != F::kMiniGameTheme || m_musicTheme != F::kMiniGameTheme) fadeOutMusic();
    setMusicTheme(stage.theme);
    qelMiniGameInterface::Start start;
    start.levelDocument = levelDocument(mode);
    start.devicePanel = m_pda;
    start.stage = m_profile ? m_profile->finalPuzzleStage : 0;
    if (auto *puzzle = dynamic_cast<qelMiniGameInterface *>(game)) puzzle->startGame(start);
    if (stage.drawnAtStart) game->setFlag(xuiNode::kNodeFlagRender, true);
    // Follows startGame, which is also given the panel, so the stage's arrangement is applied
    // last.
    if (m_pda) arrangePanel(*this, *m_pda, mode, stage);
    setPauseTargets(game);
    // A negative number means the stage has no how-to-play page to prepare.
    if (stage.howToPlay >= 0) prepareHowToPlay(stage.howToPlay);
}

void qelShell::enterMissionSummaryMode() {
    // The profile is detached only if it hangs under the summary; under another parent it stays
    // put.
    if (m_profile && m_missionSummary && m_profile->parent() == m_missionSummary) qelDetachNode(m_profile);
    if (m_hintButton) m_hintButton->reset();
    if (m_pda) {
        setPdaButtonsEnabled(false, false, false);
        m_pda->setClockPaused(true);
        m_pda->setItemShown(P::kItemsData, false);
        m_pda->setItemShown(P::kItemsLeftLabel, false);
    }
    if (auto *backgrounds = xuiCast<xuiContainer>(qelFindNode(u"mapbackgrounds", kKindContainer, m_missionSummary)))
        for (xuiControl *child : backgrounds->children())
            if (child->isKindOf(kKindImage))
                child->setFlag(xuiNode::kNodeFlagsUpdateRender, m_currentLevel && child->id() == m_currentLevel->map);
    setPauseTargets(m_missionSummary);
}
