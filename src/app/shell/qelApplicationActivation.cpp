// The running game under a dialog: its document stops taking input and animating while a
// dialog covers it, and comes back when the dialog closes; the device panel offers the buttons
// that make sense in the play mode meanwhile.
#include "qelEyeSpyAreaInterface.h"
#include "qelFloatingPointsInterface.h"
#include "qelKind.h"
#include "qelMapInterface.h"
#include "qelMiniGameDescriptor.h"
#include "qelPanelSwitch.h"
#include "qelPdaInterface.h"
#include "qelQuenthiraPlayerProfile.h"
#include "qelScreens.h"
#include "qelShell.h"
#include "xuiGroup.h"
#include "xuiLabel.h"
#include "xuiNode.h"
#include "xuiNodeSearchTraversal.h"

namespace {

using P = qelPdaInterface;

using A = qelPanelActivation;

// What activating a play mode that is no mini-game's does on the panel.
struct Activation {
    int32_t mode;
    qelPanelActivation panel;
};
constexpr Activation kActivations[] = {
    {kModeMainMenu, {.node = true}},
    {kModeMap, {.node = true, .hint = A::kHintOff, .journal = true}},
    {kModeMissionSummary, {.node = false}},
    {kModeWithoutScreen, {.node = false}},
    {kModeEyeSpy, {.node = true, .hint = A::kHintActive, .map = true, .solve = true, .clock = true}},
};

// Mini-game descriptors are asked first, so the local table answers only for modes that have none.
// A null result means the mode is in neither place, and setGameActive then leaves both the panel
// and the document alone.
const qelPanelActivation *activationOf(int32_t mode) {
    if (const qelMiniGameDescriptor *game = qelMiniGameOf(mode)) return &game->activation;
    for (const Activation &row : kActivations)
        if (row.mode == mode) return &row.panel;
    return nullptr;
}

}  // namespace

// The mode's row says which parts of the panel the call may touch, and the argument says which way
// they go. The panel is handled first and the mode's document last, so a missing panel does not
// keep the document from being switched.
void qelShell::setGameActive(bool active) {
    const qelPanelActivation *row = activationOf(m_playMode);
    if (!row) return;
    if (m_pda) {
        // Without a profile the player counts as not unlimited, which keeps the shuffle button off
        // even while the game is active.
        const bool unlimited = m_profile && m_profile->unlimited;
        // The hint has three cases: kept leaves the button as it is, active follows the argument,
        // and off disables it either way. On the map, for example, setGameActive(true) still turns
        // the hint button off.
        if (row->hint != A::kHintKept) m_pda->setButtonEnabled(P::kHintButton, row->hint == A::kHintActive && active);
        if (row->map) m_pda->setButtonEnabled(P::kMapButton, active);
        if (row->solve) m_pda->setButtonEnabled(P::kSolveButton, active && m_solveAllowed);
        if (row->journal) m_pda->setButtonEnabled(P::kJournalButton, active && m_journalAvailable);
        if (row->shuffle) m_pda->setButtonEnabled(P::kShuffleButton, active && unlimited);
        if (row->skip) m_pda->setButtonEnabled(P::kSkipButton, active);
        if (row->clock) m_pda->setClockPaused(!active);
        // The menu and pause buttons have no field in the row; they follow the argument in each
        // mode with a row except the main menu.
        if (m_playMode != kModeMainMenu) {
            m_pda->setButtonEnabled(P::kMenuButton, active);
            m_pda->setButtonEnabled(P::kPauseButton, active);
        }
    }
    // A row without a node, such as the mission summary's, has had its panel buttons set by now
    // but leaves the document's flags untouched.
    if (!row->node) return;
    // Rendering is not part of this mask, so a covered document keeps whatever render state it had
    // and can stay visible beneath the dialog.
    if (xuiNode *game = modeDocument(m_playMode))
        game->setFlag(xuiNode::kNodeFlagUpdate | xuiNode::kNodeFlagEvents, active);
}

void qelShell::coverGame(bool covered) {
    if (m_playMode == kModeMap && m_map) m_map->showSceneButtons(!covered);
    // The cast gives null for a missing screen node as well as for a node of another type, so one
    // test covers both.
    if (m_playMode == kModeEyeSpy)
        if (auto *area = dynamic_cast<qelEyeSpyAreaInterface *>(screenNode(kScreenEyeSpy)))
            area->setItemsHidden(covered);
    setCurrentGamePaused(covered);
}

// Sets the buttons directly, without the mode's row. The caller decides about hint and map, while
// solve and journal also need their own members to be true, whatever the caller asks.
void qelShell::setPdaButtonsEnabled(bool enable, bool hintAllowed, bool mapAllowed) {
    if (!m_pda) return;
    m_pda->setButtonEnabled(P::kHintButton, enable && hintAllowed);
    m_pda->setButtonEnabled(P::kPauseButton, enable);
    m_pda->setButtonEnabled(P::kMenuButton, enable);
    m_pda->setButtonEnabled(P::kMapButton, enable && mapAllowed);
    m_pda->setButtonEnabled(P::kSkipButton, enable);
    m_pda->setButtonEnabled(P::kSolveButton, enable && m_solveAllowed);
    m_pda->setButtonEnabled(P::kJournalButton, enable && m_journalAvailable);
    m_pda->setButtonEnabled(P::kShuffleButton, enable);
    m_pda->setButtonEnabled(P::kSpareButton, enable);
}

void qelShell::updateSolveButton() {
    if (!m_pda || !m_profile) return;
    // Zero and negative counts both allow solving. The result is kept in the member because
    // setGameActive and setPdaButtonsEnabled read it whenever they enable the button again.
    m_solveAllowed = m_profile->objects < 1;
    if (m_solveAllowed)
        if (xuiNode *page = m_pda->page(P::kEyeSpyPage))
            qelPanelSwitch::hide(xuiNodeSearchTraversal::findById(page, kKindLabel, u"pdaeyespytext"));
    m_pda->setButtonVisible(P::kSolveButton, m_solveAllowed);
    m_pda->setButtonEnabled(P::kSolveButton, m_solveAllowed);
}

void qelShell::setScorePopupsHidden(bool hidden, bool frozen) {
    auto *group = xuiCast<xuiGroup>(m_mainDocument);
    if (!group) return;
    // Only direct children of the main document are looked at, so popups nested deeper are not
    // reached.
    for (xuiNode *child : group->children())
        if (child->isKindOf(kKindFloatingPoints))
            if (auto *points = dynamic_cast<qelFloatingPointsInterface *>(child))
                points->setLinesHidden(hidden, frozen);
}
