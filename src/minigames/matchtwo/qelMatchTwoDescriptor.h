// Match two as the application knows it: its play mode and screen, its nodes' kinds, its level
// files (merged into the main document's board), its start and its panel, and its element table
// for the game's element factory.
#pragma once
#include "qelDialogRegistry.h"
#include "qelHelpPage.h"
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

    static constexpr qelDialogIdRow kHowToPlayDlg = {.slot = 39, .id = u"howToPlayMatchTwoGameDlg"};
    static constexpr qelDialogIdRow kHelpDlg = {.slot = 9, .id = u"helpDlg6"};
    // Its help page has no second page in any document: the turns go straight to the page after
    // it (page 4) and back to it, so that a turn never leaves the game covered without a page to
    // close it.
    static constexpr qelHelpTurn kHelpTurns[] = {
        {.id = u"nextHelpBtn6", .shows = u"helpDlg4"},
        {.id = u"nextHelpBtn6a", .shows = u"helpDlg4", .fromSecondPage = true},
        {.id = u"prevHelpBtn6a", .shows = u"helpDlg6", .back = true, .fromSecondPage = true}};
    static constexpr qelHelpPage kHelpPages[] = {
        {.page = kHelpDlg.slot, .done = u"helpDoneBtn6", .secondPageDone = u"helpDoneBtn6a", .turns = kHelpTurns}};
    static constexpr qelDialogIdRow kDialogs[] = {kHowToPlayDlg, kHelpDlg};
    static constexpr qelHowToPlayButton kHowToPlay[] = {
        {.id = u"howToPlayMatchTwoGameOkBtn", .dialog = kHowToPlayDlg.slot}};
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
                     .howToPlay = kHowToPlayDlg.slot,
                     .start = &start,
                     .page = &page},
        .activation = {.hint = qelPanelActivation::kHintOff, .skip = true, .clock = true},
        .skip = &skip,
        .helpPage = kHelpDlg.slot,
        .howToPlayButtons = kHowToPlay,
        .dialogs = kDialogs,
        .helpPages = kHelpPages,
    }};
};
