// The three tile puzzles as the application knows them: their play modes and screens, their nodes'
// kinds, their level files, their starts and their panels, and the folder's element table for the
// game's element factory.
#pragma once
#include "qelDialogRegistry.h"
#include "qelMiniGameDescriptor.h"
#include "qelScreens.h"
#include "qelTileElements.h"
#include "qelTileNumbers.h"

// Holds constant data only: one row per puzzle in kModes, which ties a play mode to its screen,
// node kinds, level file extension, start and panel behaviour. The arrays and the activation above
// the table are parts that its rows refer to. The profile checks and the skip action are stored as
// pointers, to be called later by whoever reads the row.
struct qelTileDescriptor {
    using Elements = qelTileElements;
    using Row = qelMiniGameStartRow;
    using D = qelDialogRegistry;
    using P = qelPlayerProfile;

    // Shared by all three rows, so a change here alters every tile puzzle at once.
    static constexpr qelPanelActivation kActivation = {
        .hint = qelPanelActivation::kHintOff, .skip = true, .clock = true};

    // The dialog named here is also the row's start.howToPlay, in each of the three modes; change
    // both together. These arrays stand before kModes because a static member's initializer can
    // only use names declared above it.
    static constexpr qelHowToPlayButton kSwapHowToPlay[] = {
        {.id = u"howToPlayTileGameOkBtn", .dialog = D::kHowToPlayTileGameDlg}};
    static constexpr qelHowToPlayButton kRotationHowToPlay[] = {
        {.id = u"howToPlayTileRotGameOkBtn", .dialog = D::kHowToPlayTileRotGameDlg}};
    static constexpr qelHowToPlayButton kSwapAndRotateHowToPlay[] = {
        {.id = u"howToPlayTileSwapAndRotateGameOkBtn", .dialog = D::kHowToPlayTileSwapAndRotateGameDlg}};
    // Designated initializers must keep the order in which the descriptor declares its fields. The
    // extension and the board kind belong together: a "trg" level goes with
    // kKindTileRotGameObjects. The unload ranks 2, 3 and 4 differ from row to row.
    static constexpr qelMiniGameDescriptor kModes[] = {
        {
            .mode = kModeTileGame,
            .screen = kScreenTileGame,
            .gameKind = kKindTileGame,
            .kinds = kTileGameKinds,
            .extension = u"tgl",
            .board = {.kind = kKindTileGameObjects},
            .unloadRank = 2,
            .start = Row{.firstTime = &P::isFirstTimeTileGame, .howToPlay = D::kHowToPlayTileGameDlg},
            .activation = kActivation,
            .skip = &qelCompleteOnSkip,
            .helpPage = D::kHelpDlg12,
            .howToPlayButtons = kSwapHowToPlay,
        },
        {
            .mode = kModeTileRotGame,
            .screen = kScreenTileRotGame,
            .gameKind = kKindTileRotGame,
            .kinds = kTileRotGameKinds,
            .extension = u"trg",
            .board = {.kind = kKindTileRotGameObjects},
            .unloadRank = 3,
            .start = Row{.firstTime = &P::isFirstTimeTileRotGame, .howToPlay = D::kHowToPlayTileRotGameDlg},
            .activation = kActivation,
            .skip = &qelCompleteOnSkip,
            .helpPage = D::kHelpDlg7,
            .howToPlayButtons = kRotationHowToPlay,
        },
        {
            .mode = kModeTileSwapAndRotateGame,
            .screen = kScreenTileSwapAndRotateGame,
            .gameKind = kKindTileSwapAndRotateGame,
            .kinds = kTileSwapAndRotateGameKinds,
            .extension = u"tsr",
            .board = {.kind = kKindTileSwapAndRotateGameObjects},
            .unloadRank = 4,
            .start = Row{.firstTime = &P::isFirstTimeTileSwapAndRotateGame,
                         .howToPlay = D::kHowToPlayTileSwapAndRotateGameDlg},
            .activation = kActivation,
            .skip = &qelCompleteOnSkip,
            .helpPage = D::kHelpDlg4,
            .howToPlayButtons = kSwapAndRotateHowToPlay,
        },
    };
};
