// The word search as the application knows it: its play mode and screen, its nodes' kinds, its
// level files, its start and its panel, and its element table for the game's element factory.
#pragma once
#include "qelDialogRegistry.h"
#include "qelMiniGameDescriptor.h"
#include "qelScreens.h"
#include "qelWordSearchElements.h"
#include "qelWordSearchNumbers.h"

struct qelWordSearchDescriptor {
    using Elements = qelWordSearchElements;
    using Row = qelMiniGameStartRow;

    static constexpr qelHowToPlayButton kHowToPlay[] = {
        {.id = u"howToPlayWordSearchGameOkBtn", .dialog = qelDialogRegistry::kHowToPlayWordSearchGameDlg}};
    // The level's words come from the word search's own string table.
    static constexpr qelMiniGameDescriptor kModes[] = {{
        .mode = kModeWordSearch,
        .screen = kScreenWordSearch,
        .gameKind = kKindWordSearchGame,
        .kinds = kWordSearchKinds,
        .extension = u"wsg",
        .board = {.kind = kKindWordSearchGameTiles, .strings = qelLevelStrings::kWordSearch},
        .unloadRank = 6,
        .start = Row{.needs = Row::kNeedsLevel,
                     .firstTime = &qelPlayerProfile::isFirstTimeWordSearchGame,
                     .howToPlay = qelDialogRegistry::kHowToPlayWordSearchGameDlg},
        .activation = {.hint = qelPanelActivation::kHintActive, .skip = true, .clock = true},
        .skip = &qelCompleteOnSkip,
        .pausesPieces = true,
        .helpPage = qelDialogRegistry::kHelpDlg8,
        .howToPlayButtons = kHowToPlay,
    }};
};
