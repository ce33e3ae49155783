// The starts of the final stages (the final jigsaw, the final silhouette puzzle, the final
// puzzle, the midway final puzzle) and of the mission summary: each arranges the device panel
// for a game without hint, map or skip.
#include <initializer_list>

#include "qelClockInterface.h"
#include "qelHintInterface.h"
#include "qelKind.h"
#include "qelLevel.h"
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

constexpr int32_t kMiniGameTheme = 3;
constexpr float kFinalStageSeconds = 1800.0f;

// What differs between the final stages' starts.
struct FinalStage {
    enum Steps : uint8_t {
        kClockRuns = 1,   // else stopped
        kClockReset = 2,  // the limit of a final stage, nothing elapsed
        kScoreReset = 4,
        kSkipShown = 8,
        kPanelModeSet = 16,   // the panel's labels as outside the map and a level
        kButtonsKept = 32,    // buttons 7, 6, 0 disabled; 0 and 6 shown, 7 hidden
        kSkipKeptShown = 64,  // with kButtonsKept: 7 stays as it is
    };
    int32_t mode;
    int32_t screen;
    // The music theme; the mini-game theme comes with a fade-out only when it changes.
    int32_t theme;
    bool qelPlayerProfile::*stageFlag;  // set by the start; null: none
    uint8_t steps;
    // The clock's limit when the stage is entered from the main menu; 0: none.
    float limitFromMenu;
    std::initializer_list<int32_t> shown, hidden;
};

using F = FinalStage;
const FinalStage kFinalStages[] = {
    {kModeFinalJigSaw,
     kScreenFinalJigSaw,
     5,
     &qelPlayerProfile::isFinalJigSaw,
     F::kClockRuns | F::kClockReset | F::kPanelModeSet | F::kButtonsKept | F::kSkipKeptShown,
     0.0f,
     {P::kFinalPuzzleLabel},
     {18, 0, 1, 6, 10, 12, 19}},
    {kModeFinalSilhouettePuzzle,
     kScreenFinalSilhouettePuzzle,
     6,
     &qelPlayerProfile::isFinalPuzzle,
     F::kClockReset | F::kScoreReset | F::kSkipShown,
     1200.0f,
     {P::kFinalPuzzleLabel},
     {18, 0, 1, 6, 10, 8, 19}},
    {kModeFinalPuzzle,
     kScreenFinalPuzzle,
     kMiniGameTheme,
     &qelPlayerProfile::isFinalPuzzle,
     F::kPanelModeSet | F::kButtonsKept,
     kFinalStageSeconds,
     {P::kFinalPuzzleLabel},
     {18, 0, 1, 6, 10, 8, 12, 7, 19}},
    {kModeMidwayFinalPuzzle,
     kScreenMidwayFinalPuzzle,
     kMiniGameTheme,
     nullptr,
     F::kPanelModeSet | F::kButtonsKept,
     0.0f,
     {P::kMidwayPuzzleLabel},
     {17, 0, 1, 6, 10, 8, 12, 7, 19}},
};

const FinalStage *finalStageOf(int32_t mode) {
    for (const FinalStage &stage : kFinalStages)
        if (stage.mode == mode) return &stage;
    return nullptr;
}

// The device panel of a final stage: no hint, map or skip to use, the stage's label.
void arrangePanel(qelShell &app, qelPdaInterface &pda, const FinalStage &stage) {
    pda.reapplyRelaxedMode();
    pda.setClockPaused(!(stage.steps & F::kClockRuns));
    qelClockInterface *clock = pda.clock();
    if (clock && (stage.steps & F::kClockReset)) {
        clock->setLimit(kFinalStageSeconds);
        clock->setElapsed(0.0f);
    }
    if (app.scoreKeeper() && (stage.steps & F::kScoreReset)) app.scoreKeeper()->setScore(0, false);
    pda.showPage(P::kNoPage);
    for (int32_t bar = 0; bar < P::kBarCount; ++bar) pda.lowerPanel(0.0f, bar);
    app.refreshPdaItems(stage.mode);
    app.arrangePdaForMiniGame(false, false, false, (stage.steps & F::kSkipShown) != 0);
    if (stage.steps & F::kPanelModeSet) pda.setMode(false, false, false);
    if (stage.steps & F::kButtonsKept) {
        for (int32_t position : {P::kSkipButton, P::kMapButton, P::kHintButton}) pda.setButtonEnabled(position, false);
        pda.setButtonVisible(P::kHintButton, true);
        pda.setButtonVisible(P::kMapButton, true);
        if (!(stage.steps & F::kSkipKeptShown)) pda.setButtonVisible(P::kSkipButton, false);
    }
    for (int32_t item : stage.shown) pda.setItemShown(item, true);
    for (int32_t item : stage.hidden) pda.setItemShown(item, false);
    pda.refreshLabel(P::kAllLabels);
}

}  // namespace

void qelShell::startFinalStage(int32_t mode, int32_t previous) {
    const FinalStage *stage = finalStageOf(mode);
    xuiNode *game = stage ? m_screenNodes[stage->screen] : nullptr;
    if (!game || (mode != kModeFinalJigSaw && !m_profile)) return;
    qelClockInterface *clock = m_pda ? m_pda->clock() : nullptr;
    if (clock && stage->limitFromMenu > 0.0f && previous == kModeMainMenu) clock->setLimit(stage->limitFromMenu);
    xuiRandomReseed();
    if (m_profile && mode == kModeFinalJigSaw) m_profile->isFirstTimeRestartGame = false;
    if (m_profile && stage->stageFlag) m_profile->*(stage->stageFlag) = true;
    if (stage->theme != kMiniGameTheme || m_musicTheme != kMiniGameTheme) fadeOutMusic();
    setMusicTheme(stage->theme);
    qelMiniGameInterface::Start start;
    start.levelDocument = levelDocument(mode);
    start.devicePanel = m_pda;
    start.stage = m_profile ? m_profile->finalPuzzleStage : 0;
    if (auto *puzzle = dynamic_cast<qelMiniGameInterface *>(game)) puzzle->startGame(start);
    if (mode == kModeFinalPuzzle) game->setFlag(xuiNode::kNodeFlagRender, true);
    if (m_pda) arrangePanel(*this, *m_pda, *stage);
    setPauseTargets(game);
}

void qelShell::enterMissionSummaryMode() {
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
