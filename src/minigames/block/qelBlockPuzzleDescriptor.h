// The block puzzle as the application knows it: its play mode and screen, its nodes' kinds, its
// level files, its start and its panel, and its element table for the game's element factory.
// The final puzzle stages of this folder declare themselves apart (qelFinalPuzzleDescriptor):
// their elements come later in the factory's order.
#pragma once
#include "qelBlockPuzzleElements.h"
#include "qelBlockPuzzleNumbers.h"
#include "qelDialogRegistry.h"
#include "qelHelpPage.h"
#include "qelMiniGameDescriptor.h"
#include "qelScreens.h"

struct qelBlockPuzzleDescriptor {
    using Elements = qelBlockPuzzleElements;
    using Row = qelMiniGameStartRow;

    static constexpr qelDialogIdRow kHowToPlayDlg = {.slot = 43, .id = u"howToPlayBlockPuzzleGameDlg"};
    static constexpr qelDialogIdRow kHelpDlg = {.slot = 6, .id = u"helpDlg3"};
    static constexpr qelHelpPage kHelpPages[] = {{.page = kHelpDlg.slot, .done = u"helpDoneBtn3"}};
    static constexpr qelDialogIdRow kDialogs[] = {kHowToPlayDlg, kHelpDlg};
    static constexpr qelHowToPlayButton kHowToPlay[] = {
        {.id = u"howToPlayBlockPuzzleGameOkBtn", .dialog = kHowToPlayDlg.slot}};
    static constexpr qelMiniGameDescriptor kModes[] = {{
        .mode = kModeBlockPuzzle,
        .screen = kScreenBlockPuzzle,
        .gameKind = kKindBlockPuzzleGame,
        .kinds = kBlockPuzzleKinds,
        .extension = u"bpg",
        .board = {.kind = kKindBlockPuzzleGameBoard},
        .unloadRank = 10,
        .start = Row{.firstTime = &qelPlayerProfile::isFirstTimeBlockPuzzleGame, .howToPlay = kHowToPlayDlg.slot},
        .activation = {.hint = qelPanelActivation::kHintOff, .skip = true, .clock = true},
        .skip = &qelCompleteOnSkip,
        .helpPage = kHelpDlg.slot,
        .howToPlayButtons = kHowToPlay,
        .dialogs = kDialogs,
        .helpPages = kHelpPages,
    }};
};
