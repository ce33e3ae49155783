// Match three as the application knows it: its play mode and screen, its nodes' kinds, its level
// files, its start and its panel, and its element table for the game's element factory.
#pragma once
#include "qelApplication.h"
#include "qelDialogRegistry.h"
#include "qelMatchThreeElements.h"
#include "qelMatchThreeNumbers.h"
#include "qelMiniGameDescriptor.h"
#include "qelMiniGameStartSteps.h"
#include "qelScreens.h"

struct qelMatchThreeDescriptor {
    using Elements = qelMatchThreeElements;
    using Row = qelMiniGameStartRow;
    using S = Row::Switch;

    // The tutorial only for a mission's first game; the panel's relaxed label moves aside for the
    // bonus run's labels.
    static void start(qelApplication &app, xuiNode *game, const qelMiniGameInterface::Start &start);

    // The falling and vanishing tuning, read once from "match3.xml".
    static void bound(qelApplication &app, xuiNode *game);

    // No swap left: the board is shuffled.
    static void noMoreMoves(qelApplication &app, xuiNode *game);

    // No how-to-play dialog: the game's own tutorial. The skip is offered outside a bonus run.
    static constexpr qelMiniGameDescriptor kModes[] = {{
        .mode = kModeMatchThree,
        .screen = kScreenMatchThree,
        .gameKind = kKindMatchThreeGame,
        .kinds = kMatchThreeKinds,
        .extension = u"mtg",
        .board = {.kind = kKindMatchThreeGameBoard},
        .unloadRank = 8,
        .start = Row{.music = Row::Music::kFadeOutOnChange,
                     .firstTime = &qelPlayerProfile::isFirstTimeMatchThreeGame,
                     .skipShown = S::kNotUnlimited,
                     .bonusLabels = S::kUnlimited,
                     .start = &start,
                     .panelExtras = &qelOfferShuffle,
                     .beginPlay = &qelApplication::startMatchThreePlay},
        .activation = {.hint = qelPanelActivation::kHintActive, .shuffle = true, .skip = true, .clock = true},
        .skip = &qelCompleteOnSkip,
        .pausesPieces = true,
        .bound = &bound,
        .helpPage = qelDialogRegistry::kHelpDlg9,
        .noMoreMoves = &noMoreMoves,
    }};
};
