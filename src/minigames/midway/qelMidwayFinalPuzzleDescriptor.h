// The midway final puzzle as the application knows it: its play mode and screen, its nodes'
// kinds and its element table for the game's element factory. It starts as a final stage, not by
// the mini-games' common start.
#pragma once
#include "qelDialogRegistry.h"
#include "qelHelpPage.h"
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
    static constexpr qelDialogIdRow kHelpDlg = {.slot = 25, .id = u"helpDlg22"};
    static constexpr qelHelpPage kHelpPages[] = {{.page = kHelpDlg.slot, .done = u"helpDoneBtn22"}};
    static constexpr qelDialogIdRow kDialogs[] = {kHelpDlg};
    static constexpr qelMiniGameDescriptor kModes[] = {{
        .mode = kModeMidwayFinalPuzzle,
        .screen = kScreenMidwayFinalPuzzle,
        .gameKind = kKindMidwayFinalPuzzle,
        .kinds = kMidwayFinalPuzzleKinds,
        .finalStage = qelFinalStageRow{.shown = kShown, .hidden = kHidden},
        .activation = {.hint = qelPanelActivation::kHintOff, .clock = true},
        .helpPage = kHelpDlg.slot,
        .howToPlayButtons = kHowToPlay,
        .dialogs = kDialogs,
        .helpPages = kHelpPages,
    }};
};
