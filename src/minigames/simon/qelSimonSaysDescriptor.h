// Simon says as the application knows it: its play mode and screen, its nodes' kinds, its level
// files, its start and its panel, and its element table for the game's element factory.
#pragma once
#include "qelDialogRegistry.h"
#include "qelHelpPage.h"
#include "qelMiniGameDescriptor.h"
#include "qelScreens.h"
#include "qelSimonSaysElements.h"
#include "qelSimonSaysNumbers.h"

struct qelSimonSaysDescriptor {
    using Elements = qelSimonSaysElements;
    using Row = qelMiniGameStartRow;

    static constexpr qelDialogIdRow kHowToPlayDlg = {.slot = 42, .id = u"howToPlaySimonSaysGameDlg"};
    static constexpr qelDialogIdRow kHelpDlg = {.slot = 21, .id = u"helpDlg18"};
    static constexpr qelHelpPage kHelpPages[] = {{.page = kHelpDlg.slot, .done = u"helpDoneBtn18"}};
    static constexpr qelDialogIdRow kDialogs[] = {kHowToPlayDlg, kHelpDlg};
    static constexpr qelHowToPlayButton kHowToPlay[] = {
        {.id = u"howToPlaySimonSaysGameOkBtn", .dialog = kHowToPlayDlg.slot}};
    static constexpr qelMiniGameDescriptor kModes[] = {{
        .mode = kModeSimonSays,
        .screen = kScreenSimonSays,
        .gameKind = kKindSimonSaysGame,
        .kinds = kSimonSaysKinds,
        .extension = u"ssg",
        .board = {.kind = kKindSimonSaysGameObjects},
        .unloadRank = 11,
        .start = Row{.firstTime = &qelPlayerProfile::isFirstTimeSimonSaysGame, .howToPlay = kHowToPlayDlg.slot},
        .activation = {.hint = qelPanelActivation::kHintOff, .skip = true, .clock = true},
        .skip = &qelCompleteOnSkip,
        .pausesPieces = true,
        .helpPage = kHelpDlg.slot,
        .howToPlayButtons = kHowToPlay,
        .dialogs = kDialogs,
        .helpPages = kHelpPages,
    }};
};
