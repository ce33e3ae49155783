// The midway final puzzle as the application knows it: its play mode and screen, its nodes'
// kinds and its element table for the game's element factory. It starts in its own way, not by
// the mini-games' common start.
#pragma once
#include "qelDialogRegistry.h"
#include "qelKind.h"
#include "qelMidwayFinalPuzzleElements.h"
#include "qelMiniGameDescriptor.h"
#include "qelScreens.h"

struct qelMidwayFinalPuzzleDescriptor {
    using Elements = qelMidwayFinalPuzzleElements;

    static constexpr int32_t kKinds[] = {kKindMidwayFinalPuzzle, kKindMidwayFinalPuzzleTile,
                                         kKindMidwayFinalPuzzleChessPiece};
    static constexpr qelHowToPlayButton kHowToPlay[] = {
        {.id = u"howToPlayMidwayFinalPuzzleBtn", .dialog = qelDialogRegistry::kHowToPlayMidwayFinalPuzzleDlg}};
    static constexpr qelMiniGameDescriptor kModes[] = {{
        .mode = kModeMidwayFinalPuzzle,
        .screen = kScreenMidwayFinalPuzzle,
        .gameKind = kKindMidwayFinalPuzzle,
        .kinds = kKinds,
        .activation = {.hint = qelPanelActivation::kHintOff, .clock = true},
        .helpPage = qelDialogRegistry::kHelpDlg22,
        .howToPlayButtons = kHowToPlay,
    }};
};
