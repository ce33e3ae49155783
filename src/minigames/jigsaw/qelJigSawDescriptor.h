// The jigsaw and the final jigsaw as the application knows them: their play modes and screens,
// their nodes' kinds, their level files, the jigsaw's start and their panels, and the folder's
// element table for the game's element factory. Each keeps the other's level document.
#pragma once
#include "qelDialogRegistry.h"
#include "qelHelpPage.h"
#include "qelJigSawElements.h"
#include "qelJigSawNumbers.h"
#include "qelMiniGameDescriptor.h"
#include "qelPdaInterface.h"
#include "qelScreens.h"

struct qelJigSawDescriptor {
    using Elements = qelJigSawElements;
    using Row = qelMiniGameStartRow;

    using F = qelFinalStageRow;
    // The final jigsaw's device panel items shown and hidden at its start.
    static constexpr int32_t kFinalShown[] = {qelPdaInterface::kFinalPuzzleLabel};
    static constexpr int32_t kFinalHidden[] = {18, 0, 1, 6, 10, 12, 19};

    static constexpr qelDialogIdRow kHowToPlayDlg = {.slot = 37, .id = u"howToPlayJigSawDlg"};
    static constexpr qelDialogIdRow kHelpDlg = {.slot = 8, .id = u"helpDlg5"};
    static constexpr qelHelpTurn kHelpTurns[] = {{.id = u"nextHelpBtn5", .shows = u"helpDlg6"},
                                                 {.id = u"prevHelpBtn5", .shows = u"helpDlg4", .back = true}};
    static constexpr qelHelpPage kHelpPages[] = {{.page = kHelpDlg.slot, .done = u"helpDoneBtn5", .turns = kHelpTurns}};
    static constexpr qelDialogIdRow kDialogs[] = {kHowToPlayDlg, kHelpDlg};
    static constexpr qelHowToPlayButton kHowToPlay[] = {
        {.id = u"howToPlayJigSawGameOkBtn", .dialog = kHowToPlayDlg.slot}};
    static constexpr qelDialogIdRow kFinalHelpDlg = {.slot = 17, .id = u"helpDlg14"};
    static constexpr qelHelpTurn kFinalHelpTurns[] = {{.id = u"nextHelpBtn14", .shows = u"helpDlg15"}};
    static constexpr qelHelpPage kFinalHelpPages[] = {
        {.page = kFinalHelpDlg.slot, .done = u"helpDoneBtn14", .turns = kFinalHelpTurns}};
    static constexpr qelDialogIdRow kFinalDialogs[] = {kFinalHelpDlg};
    // The jigsaw's node finds its tray; the level document comes in the start. The final jigsaw
    // starts as a final stage, with or without a player, the restart's first-time notice seen.
    static constexpr qelMiniGameDescriptor kModes[] = {
        {
            .mode = kModeJigSaw,
            .screen = kScreenJigSaw,
            .gameKind = kKindJigSawGame,
            .kinds = kJigSawKinds,
            .extension = u"jsw",
            .board = {.kind = kKindJigSawGamePuzzle, .id = u"jswgamepuzzle", .strings = qelLevelStrings::kMain},
            .unloadRank = 13,
            .start = Row{.firstTime = &qelPlayerProfile::isFirstTimeJigSaw, .howToPlay = kHowToPlayDlg.slot},
            .activation = {.hint = qelPanelActivation::kHintOff, .skip = true, .clock = true},
            .skip = &qelCompleteOnSkip,
            .entry = {.unloads = qelModeUnloads::kAllButOwnAndFinalJigSaw},
            .helpPage = kHelpDlg.slot,
            .howToPlayButtons = kHowToPlay,
            .dialogs = kDialogs,
            .helpPages = kHelpPages,
        },
        {
            .mode = kModeFinalJigSaw,
            .screen = kScreenFinalJigSaw,
            .gameKind = kKindFinalJigSawGame,
            .kinds = kFinalJigSawKinds,
            .board = {.kind = kKindJigSawGamePuzzle, .id = u"finaljswgamepuzzle", .strings = qelLevelStrings::kMain},
            .unloadRank = 14,
            .finalStage = qelFinalStageRow{.theme = 5,
                                           .needsProfile = false,
                                           .clearedFlag = &qelPlayerProfile::isFirstTimeRestartGame,
                                           .stageFlag = &qelPlayerProfile::isFinalJigSaw,
                                           .steps = F::kClockRuns | F::kClockReset | F::kPanelModeSet |
                                                    F::kButtonsKept | F::kSkipKeptShown,
                                           .shown = kFinalShown,
                                           .hidden = kFinalHidden,
                                           .howToPlay = qelDialogRegistry::kHowToPlayFinalJigSawDlg},
            .activation = {.hint = qelPanelActivation::kHintOff, .clock = true},
            .entry = {.unloads = qelModeUnloads::kAllButOwnAndJigSaw},
            .helpPage = kFinalHelpDlg.slot,
            .dialogs = kFinalDialogs,
            .helpPages = kFinalHelpPages,
        },
    };
};
