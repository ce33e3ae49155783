// Click two as the application knows it: its play mode and screen, its nodes' kinds, its level
// files, its start and its panel, and its element table for the game's element factory.
#pragma once
#include "qelClickTwoElements.h"
#include "qelClickTwoNumbers.h"
#include "qelDialogRegistry.h"
#include "qelMiniGameDescriptor.h"
#include "qelMiniGameStartSteps.h"
#include "qelScreens.h"

struct qelClickTwoDescriptor {
    using Elements = qelClickTwoElements;
    using Row = qelMiniGameStartRow;
    using S = Row::Switch;

    // A bonus run has no level record: its picture is the scene the run's play order gives.
    static void start(qelApplication &app, xuiNode *game, const qelMiniGameInterface::Start &start);

    // No group left: the board is dealt again.
    static void noMoreMoves(qelApplication &app, xuiNode *game);

    static constexpr qelHowToPlayButton kHowToPlay[] = {
        {.id = u"howToPlayClickTwoGameOkBtn", .dialog = qelDialogRegistry::kHowToPlayClickTwoGameDlg}};
    // The skip is offered outside a bonus run.
    static constexpr qelMiniGameDescriptor kModes[] = {{
        .mode = kModeClickTwo,
        .screen = kScreenClickTwo,
        .gameKind = kKindClickTwoGame,
        .kinds = kClickTwoKinds,
        .extension = u"c2g",
        .board = {.kind = kKindClickTwoGameBoard},
        .unloadRank = 9,
        .start = Row{.music = Row::Music::kFadeOutOnChange,
                     .firstTime = &qelPlayerProfile::isFirstTimeClickTwoGame,
                     .howToPlay = qelDialogRegistry::kHowToPlayClickTwoGameDlg,
                     .skipShown = S::kNotUnlimited,
                     .bonusLabels = S::kUnlimited,
                     .start = &start,
                     .panelExtras = &qelOfferShuffle},
        .activation = {.hint = qelPanelActivation::kHintOff, .skip = true, .clock = true},
        .skip = &qelCompleteOnSkip,
        .helpPage = qelDialogRegistry::kHelpDlg20,
        .noMoreMoves = &noMoreMoves,
        .howToPlayButtons = kHowToPlay,
    }};
};
