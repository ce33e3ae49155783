// Simon says as the application knows it: its play mode and screen, its nodes' kinds, its level
// files, its start and its panel, and its element table for the game's element factory.
#pragma once
#include "qelDialogRegistry.h"
#include "qelMiniGameDescriptor.h"
#include "qelScreens.h"
#include "qelSimonSaysElements.h"
#include "qelSimonSaysNumbers.h"

struct qelSimonSaysDescriptor {
    using Elements = qelSimonSaysElements;
    using Row = qelMiniGameStartRow;

    static constexpr qelHowToPlayButton kHowToPlay[] = {
        {.id = u"howToPlaySimonSaysGameOkBtn", .dialog = qelDialogRegistry::kHowToPlaySimonSaysGameDlg}};
    static constexpr qelMiniGameDescriptor kModes[] = {{
        .mode = kModeSimonSays,
        .screen = kScreenSimonSays,
        .gameKind = kKindSimonSaysGame,
        .kinds = kSimonSaysKinds,
        .extension = u"ssg",
        .board = {.kind = kKindSimonSaysGameObjects},
        .unloadRank = 11,
        .start = Row{.firstTime = &qelPlayerProfile::isFirstTimeSimonSaysGame,
                     .howToPlay = qelDialogRegistry::kHowToPlaySimonSaysGameDlg},
        .activation = {.hint = qelPanelActivation::kHintOff, .skip = true, .clock = true},
        .skip = &qelCompleteOnSkip,
        .pausesPieces = true,
        .helpPage = qelDialogRegistry::kHelpDlg18,
        .howToPlayButtons = kHowToPlay,
    }};
};
