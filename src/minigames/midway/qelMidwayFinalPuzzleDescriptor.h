// The midway final puzzle as the application knows it: its play mode and screen, its nodes'
// kinds and its element table for the game's element factory. It starts as a final stage, not by
// the mini-games' common start.
#pragma once
#include "qelDialogRegistry.h"
#include "qelMidwayFinalPuzzleElements.h"
#include "qelMidwayFinalPuzzleNumbers.h"
#include "qelMiniGameDescriptor.h"
#include "qelPdaInterface.h"
#include "qelScreens.h"

struct qelMidwayFinalPuzzleDescriptor {
    using Elements = qelMidwayFinalPuzzleElements;

    // The device panel items shown and hidden at its start.
    static constexpr int32_t kShown[] = {qelPdaInterface::kMidwayPuzzleLabel};
    static constexpr int32_t kHidden[] = {17, 0, 1, 6, 10, 8, 12, 7, 19};
    static constexpr qelHowToPlayButton kHowToPlay[] = {
        {.id = u"howToPlayMidwayFinalPuzzleBtn", .dialog = qelDialogRegistry::kHowToPlayMidwayFinalPuzzleDlg}};
    static constexpr qelMiniGameDescriptor kModes[] = {{
        .mode = kModeMidwayFinalPuzzle,
        .screen = kScreenMidwayFinalPuzzle,
        .gameKind = kKindMidwayFinalPuzzle,
        .kinds = kMidwayFinalPuzzleKinds,
        .finalStage = qelFinalStageRow{.shown = kShown, .hidden = kHidden},
        .activation = {.hint = qelPanelActivation::kHintOff, .clock = true},
        .helpPage = qelDialogRegistry::kHelpDlg22,
        .howToPlayButtons = kHowToPlay,
    }};
};
