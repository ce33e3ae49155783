// Mahjong as the application knows it: its play mode and screen, its nodes' kinds, its level
// files, its start and its panel, and its element table for the game's element factory.
#pragma once
#include "qelApplication.h"
#include "qelDialogRegistry.h"
#include "qelMahjongElements.h"
#include "qelMahjongNumbers.h"
#include "qelMiniGameDescriptor.h"
#include "qelScreens.h"

struct qelMahjongDescriptor {
    using Elements = qelMahjongElements;
    using Row = qelMiniGameStartRow;
    using S = Row::Switch;

    // The board laid out, the player's count of pairs from it.
    static void start(qelApplication &app, xuiNode *game, const qelMiniGameInterface::Start &start);
    // The panel's count of pairs.
    static void showPairsLeft(qelApplication &app, xuiNode *game, qelPdaInterface &pda);
    // Play begins once the how-to-play dialog is closed.
    static void beginPlay(qelApplication &app, xuiNode *game);

    // The final stages' mahjong has a how-to-play dialog of its own.
    static constexpr qelHowToPlayButton kHowToPlay[] = {
        {.id = u"howToPlayMahjongGameOkBtn",
         .dialog = qelDialogRegistry::kHowToPlayMahjongGameDlg,
         .closed = &beginPlay},
        {.id = u"howToPlayFinalMahjongOkBtn", .dialog = qelDialogRegistry::kHowToPlayFinalMahjongGameDlg},
    };
    // Play begins once the help has gone, or at once.
    static constexpr qelMiniGameDescriptor kModes[] = {{
        .mode = kModeMahjong,
        .screen = kScreenMahjong,
        .gameKind = kKindMahjongGame,
        .kinds = kMahjongKinds,
        .extension = u"msg",
        .board = {.kind = kKindMahjongGameBoard},
        .unloadRank = 12,
        .start = Row{.music = Row::Music::kFadeOutOnChange,
                     .firstTime = &qelPlayerProfile::isFirstTimeMahjong,
                     .howToPlay = qelDialogRegistry::kHowToPlayMahjongGameDlg,
                     .bonusLabels = S::kUnlimited,
                     .start = &start,
                     .panelExtras = &showPairsLeft,
                     .beginPlay = &qelApplication::beginMahjongPlay},
        .activation = {.hint = qelPanelActivation::kHintActive, .skip = true, .clock = true},
        .skip = &qelCompleteOnSkip,
        .helpPage = qelDialogRegistry::kHelpDlg21,
        .howToPlayButtons = kHowToPlay,
    }};
};
