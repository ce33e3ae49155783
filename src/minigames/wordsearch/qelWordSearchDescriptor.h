// The word search as the application knows it: its play mode and screen, its nodes' kinds, its
// level files, its start and its panel, and its element table for the game's element factory.
#pragma once
#include "qelDialogRegistry.h"
#include "qelKind.h"
#include "qelMiniGameDescriptor.h"
#include "qelScreens.h"
#include "qelWordSearchElements.h"

struct qelWordSearchDescriptor {
    using Elements = qelWordSearchElements;
    using Row = qelMiniGameStartRow;

    static constexpr int32_t kKinds[] = {kKindWordSearchGame, kKindWordSearchGameTile, kKindWordSearchGameTiles};
    static constexpr qelDialogIdRow kHowToPlayDlg = {.slot = 41, .id = u"howToPlayWordSearchGameDlg"};
    static constexpr qelDialogIdRow kDialogs[] = {kHowToPlayDlg};
    static constexpr qelHowToPlayButton kHowToPlay[] = {
        {.id = u"howToPlayWordSearchGameOkBtn", .dialog = kHowToPlayDlg.slot}};
    // The level's words come from the word search's own string table.
    static constexpr qelMiniGameDescriptor kModes[] = {{
        .mode = kModeWordSearch,
        .screen = kScreenWordSearch,
        .gameKind = kKindWordSearchGame,
        .kinds = kKinds,
        .extension = u"wsg",
        .board = {.kind = kKindWordSearchGameTiles, .strings = qelLevelStrings::kWordSearch},
        .unloadRank = 6,
        .start = Row{.needs = Row::kNeedsLevel,
                     .firstTime = &qelPlayerProfile::isFirstTimeWordSearchGame,
                     .howToPlay = kHowToPlayDlg.slot},
        .activation = {.hint = qelPanelActivation::kHintActive, .skip = true, .clock = true},
        .skip = &qelCompleteOnSkip,
        .pausesPieces = true,
        .helpPage = qelDialogRegistry::kHelpDlg8,
        .howToPlayButtons = kHowToPlay,
        .dialogs = kDialogs,
    }};
};
