// The place game as the application knows it: its play mode and screen, its nodes' kinds, its
// level files, its start and its panel, and its element table for the game's element factory.
#pragma once
#include "qelDialogRegistry.h"
#include "qelMiniGameDescriptor.h"
#include "qelMiniGameStartSteps.h"
#include "qelPlaceGameElements.h"
#include "qelPlaceGameNumbers.h"
#include "qelScreens.h"

struct qelPlaceGameDescriptor {
    using Elements = qelPlaceGameElements;
    using Row = qelMiniGameStartRow;
    using S = Row::Switch;

    // A new deal of the level's count of pieces (10 when it gives none), the tray on the panel's bar.
    static void start(qelApplication &app, xuiNode *game, const qelMiniGameInterface::Start &start);
    // A skipped game is completed.
    static void skip(qelApplication &app, xuiNode *game);

    // The twin pictures' animations found once in the screen's templates.
    static void bound(qelApplication &app, xuiNode *game);

    // Its button offers the hint and the skip.
    static constexpr qelHowToPlayButton kHowToPlay[] = {{.id = u"howToPlayPogGameOkBtn",
                                                         .dialog = qelDialogRegistry::kHowToPlayPlaceGameDlg,
                                                         .offersHintAndSkip = true}};
    // The tray rides on the panel's bar 1; the help's button begins play.
    static constexpr qelMiniGameDescriptor kModes[] = {{
        .mode = kModePlaceGame,
        .screen = kScreenPlaceGame,
        .gameKind = kKindPlaceGame,
        .kinds = kPlaceGameKinds,
        .extension = u"pog",
        .board = {.kind = kKindPlaceGameObjects},
        .unloadRank = 5,
        .start = Row{.needs = Row::kNeedsLevel,
                     .music = Row::Music::kTheme,
                     .doors = Row::Doors::kUntouched,
                     .firstTime = &qelPlayerProfile::isFirstTimePlaceGame,
                     .howToPlay = qelDialogRegistry::kHowToPlayPlaceGameDlg,
                     .hintEnabled = S::kNotFirstTime,
                     .skipEnabled = S::kNotFirstTime,
                     .start = &start,
                     .panelExtras = &qelShowObjectsLeft,
                     .raisesBar1 = true,
                     .keepsFirstTime = true},
        .activation = {.hint = qelPanelActivation::kHintActive, .clock = true},
        .skip = &skip,
        .entry = {.save = qelModeSave::kUnlimitedFlag},  // an unlimited run keeps its score and time
        .bound = &bound,
        .helpPage = qelDialogRegistry::kHelpDlg10,
        .howToPlayButtons = kHowToPlay,
    }};
};
