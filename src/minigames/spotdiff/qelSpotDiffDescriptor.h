// Spot the difference as the application knows it: its play mode and screen, its nodes' kinds,
// its level files, its start and its panel, and its element table for the game's element factory.
#pragma once
#include "qelDialogRegistry.h"
#include "qelMiniGameDescriptor.h"
#include "qelMiniGameStartSteps.h"
#include "qelScreens.h"
#include "qelSpotDiffElements.h"
#include "qelSpotDiffNumbers.h"

struct qelSpotDiffDescriptor {
    using Elements = qelSpotDiffElements;
    using Row = qelMiniGameStartRow;
    using S = Row::Switch;

    // The scene's saved differences again, or a new game of the level's count.
    static void start(qelApplication &app, xuiNode *game, const qelMiniGameInterface::Start &start);
    // A skipped game is completed.
    static void skip(qelApplication &app, xuiNode *game);

    // The twin pictures' animations found once in the screen's templates.
    static void bound(qelApplication &app, xuiNode *game);
    // Play begins once the how-to-play dialog is closed.
    static void beginPlay(qelApplication &app, xuiNode *game);

    // Its button closes the dialog at once, offers the hint and the skip, and begins play.
    static constexpr qelHowToPlayButton kHowToPlay[] = {{.id = u"howToPlaySTDGameOkBtn",
                                                         .dialog = qelDialogRegistry::kHowToPlaySTDGameDlg,
                                                         .hideSeconds = 0.0f,
                                                         .offersHintAndSkip = true,
                                                         .closed = &beginPlay}};
    // The score keeper's running bonuses start over; the help's button begins play.
    static constexpr qelMiniGameDescriptor kModes[] = {{
        .mode = kModeSpotDifference,
        .screen = kScreenSpotDifference,
        .gameKind = kKindSpotDiffGame,
        .kinds = kSpotDiffKinds,
        .extension = u"std",
        .board = {.kind = kKindSpotDiffObjects},
        .unloadRank = 1,
        .start = Row{.needs = Row::kNeedsLevel | Row::kNeedsProfile,
                     .music = Row::Music::kTheme,
                     .doors = Row::Doors::kUntouched,
                     .firstTime = &qelPlayerProfile::isFirstTimeStdGame,
                     .howToPlay = qelDialogRegistry::kHowToPlaySTDGameDlg,
                     .hintEnabled = S::kNotFirstTime,
                     .skipEnabled = S::kNotFirstTime,
                     .start = &start,
                     .panelExtras = &qelShowObjectsLeft,
                     .resetsRunningBonuses = true,
                     .keepsFirstTime = true},
        .activation = {.hint = qelPanelActivation::kHintActive, .skip = true, .clock = true},
        .skip = &skip,
        .entry = {.save = qelModeSave::kUnlimitedFlag},  // an unlimited run keeps its score and time
        .bound = &bound,
        .helpPage = qelDialogRegistry::kHelpDlg9,
        .howToPlayButtons = kHowToPlay,
    }};
};
