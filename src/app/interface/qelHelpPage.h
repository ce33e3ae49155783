// The help book: the pages the in-game menu's instructions open, each a dialog of the main
// document (a registry slot) with the button that closes it and the buttons that turn from it to
// the pages beside it. A mini-game's own page is a row of its descriptor; the shell's pages (the
// map's and the scene's, the one two games share and those between the games' pages) are the
// rows below. The buttons are dispatched in one order: every page's closing buttons by the page's
// slot, then the turns forward, then the turns back, each by the slot of the page they leave.
#pragma once
#include <cstdint>
#include <span>
#include <string_view>

#include "qelDialogFadeKind.h"
#include "qelDialogRegistry.h"

// A button that turns from a page to another, named by its dialog id; the page turned to is shown
// at once with the turn's fade.
struct qelHelpTurn {
    std::u16string_view id;     // the button's value text
    std::u16string_view shows;  // the dialog id of the page turned to
    qelDialogFadeKind kind = qelDialogFadeKind::kPlain;
    bool back = false;  // a turn back, dispatched after every turn forward
    // From the page's second page, which no document holds: nothing is hidden.
    bool fromSecondPage = false;
};

struct qelHelpPage {
    int32_t page = -1;         // the page's dialog slot
    std::u16string_view done;  // the button that closes it
    // The button that closes its second page, which no document holds; empty: none.
    std::u16string_view secondPageDone = {};
    std::span<const qelHelpTurn> turns = {};
};

// One button of the help pages as the dispatch runs it: it hides a page's slot (-1: none) and
// shows another's (-1: none); a closing button gives the game back.
struct qelHelpButton {
    std::u16string_view id;
    int32_t hides = -1;
    int32_t shows = -1;
    qelDialogFadeKind kind = qelDialogFadeKind::kPlain;
    bool closes = false;
};

namespace qelShellHelpTurns {
using F = qelDialogFadeKind;
inline constexpr qelHelpTurn kMap[] = {{.id = u"nextHelpBtn1", .shows = u"helpDlg2", .kind = F::kDimFadingHalf}};
inline constexpr qelHelpTurn kSecond[] = {
    {.id = u"nextHelpBtn2", .shows = u"helpDlg12", .kind = F::kDimFadingHalf},
    {.id = u"prevHelpBtn2", .shows = u"helpDlg1", .kind = F::kDimFadingHalf, .back = true}};
inline constexpr qelHelpTurn kShared[] = {{.id = u"nextHelpBtn9", .shows = u"helpDlg10"},
                                          {.id = u"prevHelpBtn9", .shows = u"helpDlg8", .back = true}};
inline constexpr qelHelpTurn kEleventh[] = {
    {.id = u"nextHelpBtn11", .shows = u"helpDlg12"},
    {.id = u"prevHelpBtn11", .shows = u"helpDlg12", .kind = F::kDimFadingHalf, .back = true}};
inline constexpr qelHelpTurn kFifteenth[] = {{.id = u"nextHelpBtn15", .shows = u"helpDlg16"}};
}  // namespace qelShellHelpTurns

// The shell's pages, by slot.
inline constexpr qelHelpPage kShellHelpPages[] = {
    {.page = qelDialogRegistry::kHelpDlg1, .done = u"helpDoneBtn1", .turns = qelShellHelpTurns::kMap},
    {.page = qelDialogRegistry::kHelpDlg2, .done = u"helpDoneBtn2", .turns = qelShellHelpTurns::kSecond},
    {.page = qelDialogRegistry::kHelpDlg9, .done = u"helpDoneBtn9", .turns = qelShellHelpTurns::kShared},
    {.page = qelDialogRegistry::kHelpDlg11, .done = u"helpDoneBtn11", .turns = qelShellHelpTurns::kEleventh},
    {.page = qelDialogRegistry::kHelpDlg13, .done = u"helpDoneBtn13"},
    {.page = qelDialogRegistry::kHelpDlg15, .done = u"helpDoneBtn15", .turns = qelShellHelpTurns::kFifteenth},
    {.page = qelDialogRegistry::kHelpDlg17, .done = u"helpDoneBtn17"},
    {.page = qelDialogRegistry::kHelpDlg19, .done = u"helpDoneBtn19"},
};
