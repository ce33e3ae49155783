// Match two as the application knows it: its play mode and screen, its nodes' kinds, its level
// files (merged into the main document's board), its start and its panel, and its element table
// for the game's element factory.
#pragma once
#include "qelDialogRegistry.h"
#include "qelMatchTwoElements.h"
#include "qelMatchTwoNumbers.h"
#include "qelMiniGameDescriptor.h"
#include "qelScreens.h"

struct qelMatchTwoDescriptor {
    using Elements = qelMatchTwoElements;
    using Row = qelMiniGameStartRow;

    // The main board's new game and deal, then the game's theme picture.
    static void start(qelApplication &app, xuiNode *game, const qelMiniGameInterface::Start &start);
    // The page that explains the board's match type; none for another type.
    static int32_t page(const qelApplication &app);
    // A skipped game's cards go and the game counts as won.
    static void skip(qelApplication &app, xuiNode *game);

    static constexpr qelHowToPlayButton kHowToPlay[] = {
        {.id = u"howToPlayMatchTwoGameOkBtn", .dialog = qelDialogRegistry::kHowToPlayMatchTwoGameDlg}};
    static constexpr qelMiniGameDescriptor kModes[] = {{
        .mode = kModeMatchTwo,
        .screen = kScreenMatchTwo,
        .gameKind = kKindMatchTwoGame,
        .kinds = kMatchTwoKinds,
        .extension = u"m2g",
        .board = {.kind = kKindMatchTwoGameBoard, .merged = true},
        .unloadRank = 7,
        .start = Row{.needs = Row::kNeedsMatchTwoBoard,
                     .firstTime = &qelPlayerProfile::isFirstTimeMatchTwoGame,
                     .howToPlay = qelDialogRegistry::kHowToPlayMatchTwoGameDlg,
                     .start = &start,
                     .page = &page},
        .activation = {.hint = qelPanelActivation::kHintOff, .skip = true, .clock = true},
        .skip = &skip,
        .helpPage = qelDialogRegistry::kHelpDlg6,
        .howToPlayButtons = kHowToPlay,
    }};
};
