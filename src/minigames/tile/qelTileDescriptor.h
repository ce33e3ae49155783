// The three tile puzzles as the application knows them: their play modes and screens, their nodes'
// kinds, their level files, their starts and their panels, and the folder's element table for the
// game's element factory.
#pragma once
#include "qelDialogRegistry.h"
#include "qelKind.h"
#include "qelMiniGameDescriptor.h"
#include "qelScreens.h"
#include "qelTileElements.h"

struct qelTileDescriptor {
    using Elements = qelTileElements;
    using Row = qelMiniGameStartRow;
    using D = qelDialogRegistry;
    using P = qelPlayerProfile;

    static constexpr int32_t kSwapKinds[] = {kKindTileGame, kKindTileGameObject, kKindTileGameObjects};
    static constexpr int32_t kRotationKinds[] = {kKindTileRotGame, kKindTileRotGameObject, kKindTileRotGameObjects};
    static constexpr int32_t kSwapAndRotateKinds[] = {kKindTileSwapAndRotateGame, kKindTileSwapAndRotateGameObject,
                                                      kKindTileSwapAndRotateGameObjects};
    static constexpr qelPanelActivation kActivation = {
        .hint = qelPanelActivation::kHintOff, .skip = true, .clock = true};

    static constexpr qelDialogIdRow kSwapHowToPlayDlg = {.slot = 31, .id = u"howToPlayTileGameDlg"};
    static constexpr qelDialogIdRow kRotationHowToPlayDlg = {.slot = 32, .id = u"howToPlayTileRotGameDlg"};
    static constexpr qelDialogIdRow kSwapAndRotateHowToPlayDlg = {.slot = 33, .id = u"howToPlayTileSwapAndRotateGameDlg"};
    static constexpr qelDialogIdRow kSwapDialogs[] = {kSwapHowToPlayDlg};
    static constexpr qelDialogIdRow kRotationDialogs[] = {kRotationHowToPlayDlg};
    static constexpr qelDialogIdRow kSwapAndRotateDialogs[] = {kSwapAndRotateHowToPlayDlg};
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
            .kinds = kSwapKinds,
            .extension = u"tgl",
            .board = {.kind = kKindTileGameObjects},
            .unloadRank = 2,
            .start = Row{.firstTime = &P::isFirstTimeTileGame, .howToPlay = kSwapHowToPlayDlg.slot},
            .activation = kActivation,
            .skip = &qelCompleteOnSkip,
            .helpPage = D::kHelpDlg12,
            .howToPlayButtons = kSwapHowToPlay,
            .dialogs = kSwapDialogs,
        },
        {
            .mode = kModeTileRotGame,
            .screen = kScreenTileRotGame,
            .gameKind = kKindTileRotGame,
            .kinds = kRotationKinds,
            .extension = u"trg",
            .board = {.kind = kKindTileRotGameObjects},
            .unloadRank = 3,
            .start = Row{.firstTime = &P::isFirstTimeTileRotGame, .howToPlay = kRotationHowToPlayDlg.slot},
            .activation = kActivation,
            .skip = &qelCompleteOnSkip,
            .helpPage = D::kHelpDlg7,
            .howToPlayButtons = kRotationHowToPlay,
            .dialogs = kRotationDialogs,
        },
        {
            .mode = kModeTileSwapAndRotateGame,
            .screen = kScreenTileSwapAndRotateGame,
            .gameKind = kKindTileSwapAndRotateGame,
            .kinds = kSwapAndRotateKinds,
            .extension = u"tsr",
            .board = {.kind = kKindTileSwapAndRotateGameObjects},
            .unloadRank = 4,
            .start = Row{.firstTime = &P::isFirstTimeTileSwapAndRotateGame,
                         .howToPlay = kSwapAndRotateHowToPlayDlg.slot},
            .activation = kActivation,
            .skip = &qelCompleteOnSkip,
            .helpPage = D::kHelpDlg4,
            .howToPlayButtons = kSwapAndRotateHowToPlay,
            .dialogs = kSwapAndRotateDialogs,
        },
    };
};
