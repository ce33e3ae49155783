// The final puzzle stages of the block folder as the application knows them: the final
// silhouette puzzle and the final puzzle, their screens and their nodes' kinds, and their element
// table for the game's element factory. They start as final stages, not by the mini-games' common
// start.
#pragma once
#include "qelDialogRegistry.h"
#include "qelFinalPuzzleElements.h"
#include "qelFinalPuzzleNumbers.h"
#include "qelMiniGameDescriptor.h"
#include "qelPdaInterface.h"
#include "qelScreens.h"

struct qelFinalPuzzleDescriptor {
    using Elements = qelFinalPuzzleElements;
    using D = qelDialogRegistry;

    // The final puzzle's block puzzle begins once its how-to-play dialog is closed.
    static void beginBlockPuzzle(qelApplication &app, xuiNode *game);

    static constexpr qelPanelActivation kActivation = {.hint = qelPanelActivation::kHintOff, .clock = true};
    using F = qelFinalStageRow;
    // The device panel items shown and hidden at each stage's start.
    static constexpr int32_t kShown[] = {qelPdaInterface::kFinalPuzzleLabel};
    static constexpr int32_t kSilhouetteHidden[] = {18, 0, 1, 6, 10, 8, 19};
    static constexpr int32_t kPuzzleHidden[] = {18, 0, 1, 6, 10, 8, 12, 7, 19};

    // The final puzzle's three stages each have a how-to-play dialog.
    static constexpr qelHowToPlayButton kHowToPlay[] = {
        {.id = u"howToPlayFinalPuzzle1OkBtn", .dialog = D::kHowToPlayFinalPuzzleDlg1},
        {.id = u"howToPlayFinalPuzzle2OkBtn", .dialog = D::kHowToPlayFinalPuzzleDlg2, .closed = &beginBlockPuzzle},
        {.id = u"howToPlayFinalPuzzle3OkBtn", .dialog = D::kHowToPlayFinalPuzzleDlg3},
    };
    static constexpr qelMiniGameDescriptor kModes[] = {
        {
            .mode = kModeFinalSilhouettePuzzle,
            .screen = kScreenFinalSilhouettePuzzle,
            .gameKind = kKindFinalSilhouettePuzzle,
            .kinds = kFinalSilhouettePuzzleKinds,
            .finalStage = qelFinalStageRow{.theme = 6,
                                           .stageFlag = &qelPlayerProfile::isFinalPuzzle,
                                           .steps = F::kClockReset | F::kScoreReset | F::kSkipShown,
                                           .limitFromMenu = 1200.0f,
                                           .shown = kShown,
                                           .hidden = kSilhouetteHidden},
            .activation = kActivation,
        },
        {
            .mode = kModeFinalPuzzle,
            .screen = kScreenFinalPuzzle,
            .gameKind = kKindFinalPuzzle,
            .kinds = kFinalPuzzleKinds,
            .finalStage = qelFinalStageRow{.stageFlag = &qelPlayerProfile::isFinalPuzzle,
                                           .limitFromMenu = F::kFinalStageSeconds,
                                           .drawnAtStart = true,
                                           .shown = kShown,
                                           .hidden = kPuzzleHidden},
            .activation = kActivation,
            .helpPage = qelDialogRegistry::kHelpDlg16,
            .howToPlayButtons = kHowToPlay,
        },
    };
};
