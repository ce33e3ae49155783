// The three tile puzzles as the application knows them: their play modes and screens, their nodes'
// kinds, their level files, their starts and their panels, and the folder's element table for the
// game's element factory.
#pragma once
#include "qelDialogRegistry.h"
#include "qelHelpPage.h"
#include "qelMiniGameDescriptor.h"
#include "qelScreens.h"
#include "qelTileElements.h"
#include "qelTileNumbers.h"

struct qelTileDescriptor {
    using Elements = qelTileElements;
    using Row = qelMiniGameStartRow;
    using P = qelPlayerProfile;

    static constexpr qelPanelActivation kActivation = {
        .hint = qelPanelActivation::kHintOff, .skip = true, .clock = true};

    // Each puzzle's dialogs: its how-to-play dialog and its help page.
    static constexpr qelDialogIdRow kSwapHowToPlayDlg = {.slot = 31, .id = u"howToPlayTileGameDlg"};
    static constexpr qelDialogIdRow kSwapHelpDlg = {.slot = 15, .id = u"helpDlg12"};
    static constexpr qelHelpTurn kSwapHelpTurns[] = {{.id = u"nextHelpBtn12", .shows = u"helpDlg11"},
                                                     {.id = u"prevHelpBtn12", .shows = u"helpDlg2", .back = true}};
    static constexpr qelHelpPage kSwapHelpPages[] = {
        {.page = kSwapHelpDlg.slot, .done = u"helpDoneBtn12", .turns = kSwapHelpTurns}};
    static constexpr qelDialogIdRow kSwapDialogs[] = {kSwapHowToPlayDlg, kSwapHelpDlg};

    static constexpr qelDialogIdRow kRotationHowToPlayDlg = {.slot = 32, .id = u"howToPlayTileRotGameDlg"};
    static constexpr qelDialogIdRow kRotationHelpDlg = {.slot = 10, .id = u"helpDlg7"};
    static constexpr qelHelpTurn kRotationHelpTurns[] = {{.id = u"nextHelpBtn7", .shows = u"helpDlg8"},
                                                         {.id = u"prevHelpBtn7", .shows = u"helpDlg6", .back = true}};
    static constexpr qelHelpPage kRotationHelpPages[] = {
        {.page = kRotationHelpDlg.slot, .done = u"helpDoneBtn7", .turns = kRotationHelpTurns}};
    static constexpr qelDialogIdRow kRotationDialogs[] = {kRotationHowToPlayDlg, kRotationHelpDlg};

    static constexpr qelDialogIdRow kSwapAndRotateHowToPlayDlg = {.slot = 33,
                                                                  .id = u"howToPlayTileSwapAndRotateGameDlg"};
    static constexpr qelDialogIdRow kSwapAndRotateHelpDlg = {.slot = 7, .id = u"helpDlg4"};
    static constexpr qelHelpTurn kSwapAndRotateHelpTurns[] = {
        {.id = u"nextHelpBtn4", .shows = u"helpDlg11", .kind = qelDialogFadeKind::kDimFadingHalf},
        {.id = u"prevHelpBtn4", .shows = u"helpDlg2", .kind = qelDialogFadeKind::kDimFadingHalf, .back = true}};
    static constexpr qelHelpPage kSwapAndRotateHelpPages[] = {
        {.page = kSwapAndRotateHelpDlg.slot, .done = u"helpDoneBtn4", .turns = kSwapAndRotateHelpTurns}};
    static constexpr qelDialogIdRow kSwapAndRotateDialogs[] = {kSwapAndRotateHowToPlayDlg, kSwapAndRotateHelpDlg};

    static constexpr qelHowToPlayButton kSwapHowToPlay[] = {
        {.id = u"howToPlayTileGameOkBtn", .dialog = kSwapHowToPlayDlg.slot}};
    static constexpr qelHowToPlayButton kRotationHowToPlay[] = {
        {.id = u"howToPlayTileRotGameOkBtn", .dialog = kRotationHowToPlayDlg.slot}};
    static constexpr qelHowToPlayButton kSwapAndRotateHowToPlay[] = {
        {.id = u"howToPlayTileSwapAndRotateGameOkBtn", .dialog = kSwapAndRotateHowToPlayDlg.slot}};
    static constexpr qelMiniGameDescriptor kModes[] = {
        {
            .mode = kModeTileGame,
            .screen = kScreenTileGame,
            .gameKind = kKindTileGame,
            .kinds = kTileGameKinds,
            .extension = u"tgl",
            .board = {.kind = kKindTileGameObjects},
            .unloadRank = 2,
            .start = Row{.firstTime = &P::isFirstTimeTileGame, .howToPlay = kSwapHowToPlayDlg.slot},
            .activation = kActivation,
            .skip = &qelCompleteOnSkip,
            .helpPage = kSwapHelpDlg.slot,
            .howToPlayButtons = kSwapHowToPlay,
            .dialogs = kSwapDialogs,
            .helpPages = kSwapHelpPages,
        },
        {
            .mode = kModeTileRotGame,
            .screen = kScreenTileRotGame,
            .gameKind = kKindTileRotGame,
            .kinds = kTileRotGameKinds,
            .extension = u"trg",
            .board = {.kind = kKindTileRotGameObjects},
            .unloadRank = 3,
            .start = Row{.firstTime = &P::isFirstTimeTileRotGame, .howToPlay = kRotationHowToPlayDlg.slot},
            .activation = kActivation,
            .skip = &qelCompleteOnSkip,
            .helpPage = kRotationHelpDlg.slot,
            .howToPlayButtons = kRotationHowToPlay,
            .dialogs = kRotationDialogs,
            .helpPages = kRotationHelpPages,
        },
        {
            .mode = kModeTileSwapAndRotateGame,
            .screen = kScreenTileSwapAndRotateGame,
            .gameKind = kKindTileSwapAndRotateGame,
            .kinds = kTileSwapAndRotateGameKinds,
            .extension = u"tsr",
            .board = {.kind = kKindTileSwapAndRotateGameObjects},
            .unloadRank = 4,
            .start =
                Row{.firstTime = &P::isFirstTimeTileSwapAndRotateGame, .howToPlay = kSwapAndRotateHowToPlayDlg.slot},
            .activation = kActivation,
            .skip = &qelCompleteOnSkip,
            .helpPage = kSwapAndRotateHelpDlg.slot,
            .howToPlayButtons = kSwapAndRotateHowToPlay,
            .dialogs = kSwapAndRotateDialogs,
            .helpPages = kSwapAndRotateHelpPages,
        },
    };
};
