// The running game under a dialog: its document stops taking input and animating while a
// dialog covers it, and comes back when the dialog closes; the device panel offers the buttons
// that make sense in the play mode meanwhile.
#include "qelEyeSpyAreaInterface.h"
#include "qelFloatingPointsInterface.h"
#include "qelKind.h"
#include "qelMapInterface.h"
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

// What activating a play mode's game sets on the panel, besides the menu and pause buttons that
// every mode but the main menu's follows.
struct Activation {
    enum Hint : int8_t { kHintKept, kHintOff, kHintActive };
    int32_t mode;
    bool node;     // the mode's game document is switched
    Hint hint;     // button 0: untouched, off, or as active
    bool map;      // button 6 as active
    bool solve;    // button 2 as active, when solving is allowed
    bool journal;  // button 3 as active, when the journal is available
    bool shuffle;  // button 4 as active, in an unlimited run
    bool skip;     // button 7 as active
    bool clock;    // the clock runs while active
};

using A = Activation;
constexpr Activation kActivations[] = {
    {kModeMainMenu, true, A::kHintKept, false, false, false, false, false, false},
    {kModeMap, true, A::kHintOff, false, false, true, false, false, false},
    {kModeMissionSummary, false, A::kHintKept, false, false, false, false, false, false},
    {12, false, A::kHintKept, false, false, false, false, false, false},
    {kModeMatchOne, false, A::kHintKept, false, false, false, false, false, false},
    {kModeEyeSpy, true, A::kHintActive, true, true, false, false, false, true},
    {kModeSpotDifference, true, A::kHintActive, false, false, false, false, true, true},
    {kModeTileGame, true, A::kHintOff, false, false, false, false, true, true},
    {kModeTileRotGame, true, A::kHintOff, false, false, false, false, true, true},
    {kModeTileSwapAndRotateGame, true, A::kHintOff, false, false, false, false, true, true},
    {kModePlaceGame, true, A::kHintActive, false, false, false, false, false, true},
    {kModeJigSaw, true, A::kHintOff, false, false, false, false, true, true},
    {kModeWordSearch, true, A::kHintActive, false, false, false, false, true, true},
    {kModeMatchTwo, true, A::kHintOff, false, false, false, false, true, true},
    {kModeMatchThree, true, A::kHintActive, false, false, false, true, true, true},
    {kModeClickTwo, true, A::kHintOff, false, false, false, false, true, true},
    {kModeBlockPuzzle, true, A::kHintOff, false, false, false, false, true, true},
    {kModeMahjong, true, A::kHintActive, false, false, false, false, true, true},
    {kModeSimonSays, true, A::kHintOff, false, false, false, false, true, true},
    {kModeFinalJigSaw, true, A::kHintOff, false, false, false, false, false, true},
    {kModeFinalSilhouettePuzzle, true, A::kHintOff, false, false, false, false, false, true},
    {kModeMidwayFinalPuzzle, true, A::kHintOff, false, false, false, false, false, true},
    {kModeFinalPuzzle, true, A::kHintOff, false, false, false, false, false, true},
};

const Activation *activationOf(int32_t mode) {
    for (const Activation &row : kActivations)
        if (row.mode == mode) return &row;
    return nullptr;
}

}  // namespace

void qelShell::setGameActive(bool active) {
    const Activation *row = activationOf(m_playMode);
    if (!row) return;
    if (m_pda) {
        const bool unlimited = m_profile && m_profile->unlimited;
        if (row->hint != A::kHintKept) m_pda->setButtonEnabled(P::kHintButton, row->hint == A::kHintActive && active);
        if (row->map) m_pda->setButtonEnabled(P::kMapButton, active);
        if (row->solve) m_pda->setButtonEnabled(P::kSolveButton, active && m_solveAllowed);
        if (row->journal) m_pda->setButtonEnabled(P::kJournalButton, active && m_journalAvailable);
        if (row->shuffle) m_pda->setButtonEnabled(P::kShuffleButton, active && unlimited);
        if (row->skip) m_pda->setButtonEnabled(P::kSkipButton, active);
        if (row->clock) m_pda->setClockPaused(!active);
        if (m_playMode != kModeMainMenu) {
            m_pda->setButtonEnabled(P::kMenuButton, active);
            m_pda->setButtonEnabled(P::kPauseButton, active);
        }
    }
    if (!row->node) return;
    if (xuiNode *game = modeDocument(m_playMode))
        game->setFlag(xuiNode::kNodeFlagUpdate | xuiNode::kNodeFlagEvents, active);
}

void qelShell::coverGame(bool covered) {
    if (m_playMode == kModeMap && m_map) m_map->showSceneButtons(!covered);
    if (m_playMode == kModeEyeSpy)
        if (auto *area = dynamic_cast<qelEyeSpyAreaInterface *>(m_screenNodes[kScreenEyeSpy]))
            area->setItemsHidden(covered);
    setCurrentGamePaused(covered);
}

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
    for (xuiNode *child : group->children())
        if (child->isKindOf(kKindFloatingPoints))
            if (auto *points = dynamic_cast<qelFloatingPointsInterface *>(child))
                points->setLinesHidden(hidden, frozen);
}
