// The block puzzle as the application knows it: its play mode and screen, its nodes' kinds, its
// level files, its start and its panel, and its element table for the game's element factory.
// The final puzzle stages of this folder declare themselves apart (qelFinalPuzzleDescriptor):
// their elements come later in the factory's order.
#pragma once
#include "qelBlockPuzzleElements.h"
#include "qelBlockPuzzleNumbers.h"
#include "qelDialogRegistry.h"
#include "qelMiniGameDescriptor.h"
#include "qelScreens.h"

struct qelBlockPuzzleDescriptor {
    using Elements = qelBlockPuzzleElements;
    using Row = qelMiniGameStartRow;

    static constexpr qelHowToPlayButton kHowToPlay[] = {
        {.id = u"howToPlayBlockPuzzleGameOkBtn", .dialog = qelDialogRegistry::kHowToPlayBlockPuzzleGameDlg}};
    static constexpr qelMiniGameDescriptor kModes[] = {{
        .mode = kModeBlockPuzzle,
        .screen = kScreenBlockPuzzle,
        .gameKind = kKindBlockPuzzleGame,
        .kinds = kBlockPuzzleKinds,
        .extension = u"bpg",
        .board = {.kind = kKindBlockPuzzleGameBoard},
        .unloadRank = 10,
        .start = Row{.firstTime = &qelPlayerProfile::isFirstTimeBlockPuzzleGame,
                     .howToPlay = qelDialogRegistry::kHowToPlayBlockPuzzleGameDlg},
        .activation = {.hint = qelPanelActivation::kHintOff, .skip = true, .clock = true},
        .skip = &qelCompleteOnSkip,
        .helpPage = qelDialogRegistry::kHelpDlg3,
        .howToPlayButtons = kHowToPlay,
    }};
};
