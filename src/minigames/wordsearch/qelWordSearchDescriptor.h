// The word search as the application knows it: its play mode and screen, its nodes' kinds, its
// level files, its start and its panel, and its element table for the game's element factory.
#pragma once
#include "qelDialogRegistry.h"
#include "qelHelpPage.h"
#include "qelMiniGameDescriptor.h"
#include "qelScreens.h"
#include "qelWordSearchElements.h"
#include "qelWordSearchNumbers.h"

struct qelWordSearchDescriptor {
    using Elements = qelWordSearchElements;
    using Row = qelMiniGameStartRow;

    static constexpr qelDialogIdRow kHowToPlayDlg = {.slot = 41, .id = u"howToPlayWordSearchGameDlg"};
    static constexpr qelDialogIdRow kHelpDlg = {.slot = 11, .id = u"helpDlg8"};
    static constexpr qelHelpTurn kHelpTurns[] = {{.id = u"nextHelpBtn8", .shows = u"helpDlg9"},
                                                 {.id = u"prevHelpBtn8", .shows = u"helpDlg7", .back = true}};
    static constexpr qelHelpPage kHelpPages[] = {{.page = kHelpDlg.slot, .done = u"helpDoneBtn8", .turns = kHelpTurns}};
    static constexpr qelDialogIdRow kDialogs[] = {kHowToPlayDlg, kHelpDlg};
    static constexpr qelHowToPlayButton kHowToPlay[] = {
        {.id = u"howToPlayWordSearchGameOkBtn", .dialog = kHowToPlayDlg.slot}};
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
                     .howToPlay = kHowToPlayDlg.slot},
        .activation = {.hint = qelPanelActivation::kHintActive, .skip = true, .clock = true},
        .skip = &qelCompleteOnSkip,
        .pausesPieces = true,
        .helpPage = kHelpDlg.slot,
        .howToPlayButtons = kHowToPlay,
        .dialogs = kDialogs,
        .helpPages = kHelpPages,
    }};
};
