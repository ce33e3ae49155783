// What the hidden-object scene reports to the product: a set found, an object placed, the whole
// list found.
#include <algorithm>

#include "qelEyeSpyAreaInterface.h"
#include "qelLevel.h"
#include "qelPdaInterface.h"
#include "qelQuenthira.h"
#include "qelQuenthiraPlayerProfile.h"
#include "qelScoreInterface.h"
#include "qelScreens.h"
#include "qelSpecialItem1.h"
#include "xuiContainer.h"
#include "xuiRect.h"

namespace {

using D = qelDialogRegistry;
using P = qelPdaInterface;

// The hint gem counter stops here; at kGemHintWarning on the very first level the player is told
// to look for the hidden special items.
constexpr int32_t kGemHintLimit = 6;
constexpr int32_t kGemHintWarning = 5;
constexpr float kSpecialItemFade = 0.2f;

}  // namespace

// The two branches keep different counts. An unlimited run asks the area to queue the next set and
// lowers both objects and pickedObjectsUnlimited; the story updates the rank and counts the find
// up in pickedObjectsLevels. Without a set, a profile or an area nothing changes.
void qelQuenthira::eyeSpySetFound(qelEyeSpySet *set) {
    qelQuenthiraPlayerProfile *player = profile();
    qelEyeSpyAreaInterface *area = eyeSpyArea();
    if (!set || !player || !area) return;
    if (player->unlimited) {
        area->queueNextSet(set);
        // Both counters stop at 0, so a find reported beyond the last one cannot make them
        // negative.
        player->objects = std::max(player->objects - 1, 0);
        player->pickedObjectsUnlimited = std::max(player->pickedObjectsUnlimited - 1, 0);
        refreshPdaLabels({P::kItemsData, P::kTotalItems});
        return;
    }
    updateRank();
    player->pickedObjectsLevels += 1;
    player->objects = std::max(player->objects - 1, 0);
    refreshPdaLabels({P::kItemsData});
    // The counter climbs to 6 and stays there, so it passes 5 on a single find: 4 becomes 5 and
    // the dialog can show, the next find makes it 6. A limit of 5 would hold it there and could
    // repeat the dialog at later finds.
    if (player->hintGemCounter + 1 <= kGemHintLimit) player->hintGemCounter += 1;
    if (player->hintGemCounter == kGemHintWarning && player->specialItem1Count == 0 && player->mission == 1 &&
        player->levels == 1 && player->level == 1)
        showFindHiddenSpecialItems();
}

void qelQuenthira::objectPlaced() {
    if (!profile()) return;
    profile()->objects -= 1;
    refreshPdaLabels({P::kItemsData});
    updateRank();
}

void qelQuenthira::refreshPdaLabels(std::initializer_list<int32_t> labels) {
    if (m_pda)
        for (int32_t label : labels) m_pda->refreshLabel(label);
}

void qelQuenthira::specialItem1Found(bool announce, qelSpecialItem1 *item) {
    qelQuenthiraPlayerProfile *player = profile();
    qelEyeSpyAreaInterface *area = eyeSpyArea();
    if (!player || !m_pda || !area) return;
    if (m_currentLevel) {
        // The level's count holds at 1 and the player's total at itemGoal, however often this
        // runs.
        player->levelSpecialItemCounts[0] = std::min(player->levelSpecialItemCounts[0] + 1, 1);
        player->specialItem1Count = std::min(player->specialItem1Count + 1, player->itemGoal);
        player->addItem(0, area->name(), item);
    }
    if (announce) {
        m_pda->showSpecialItemIcons(true, true);
        m_pda->updateSpecialItemIcons(area->name(), 1, true);
        m_pda->refreshLabel(P::kSpecialItemsDataLabel);
        // This call does its own unlocking and bonus, which is why the branch below handles only
        // items that are not announced.
        showSpecialItemDialog();
    } else if (allSpecialItemsCollected() && !player->areUnlimitedModesUnlocked()) {
        // The collection completed by the items gathered at the end of a scene unlocks both
        // unlimited modes, with the unlock bonus.
        player->isUnlimitedSafUnlocked = player->isUnlimitedBonusUnlocked = true;
        addUnlockBonus();
    }
    updateRank();
}

void qelQuenthira::specialItem1Picked(int32_t x, int32_t y, qelSpecialItem1 *item) {
    if (!profile() || !m_pda || !item) return;
    if (auto *icon = xuiContainer::asChild(m_pda->findSpecialItem1Icon())) item->setFlightTarget(icon->getRect(true));
    if (m_scoreKeeper) m_scoreKeeper->addSpecialItem1Found(x, y);
}

void qelQuenthira::addUnlockBonus() {
    if (!m_scoreKeeper) return;
    // The sum is made in 64 bits before it is narrowed, since a score near 2147483647 plus the
    // bonus would overflow 32 bits.
    const int32_t bonus = m_scoreKeeper->scoringTable()[qelScoringTable::kUnlockedUnlimited];
    m_scoreKeeper->setScore(xuiSaturate(int64_t(m_scoreKeeper->score()) + bonus), true);
}

void qelQuenthira::allObjectsPicked() {
    qelQuenthiraPlayerProfile *player = profile();
    if (!player || !eyeSpyArea()) return;
    // eyeSpySetFound counts this total down across the run's scenes; at 0 the whole run is
    // finished, not just the present scene.
    if (player->unlimited && player->pickedObjectsUnlimited == 0) player->isUnlimitedSafFinish = true;
    m_delayTimer.start(kAllPickedDelay);
    closeOpenResultDialogs();
    setGameActive(false);
    showDialog(m_dialogs[allObjectsPickedDialog()], qelDialogFadeKind::kDimFadingHalf, kAllPickedFade);
}

int32_t qelQuenthira::allObjectsPickedDialog() const {
    if (m_profile && m_profile->unlimited) return D::kAllObjectsPickedUnlimitedDlg;
    if (m_currentLevel && m_currentLevel->isFinalLevel) return D::kAllObjectsPickedDlg;
    return D::kAllObjectsPickedBackToMapDlg;
}

void qelQuenthira::showSpecialItemDialog() {
    qelQuenthiraPlayerProfile *player = profile();
    if (!player || player->unlimited || m_playMode != kModeEyeSpy) return;
    // All three dialogs must exist before any flag changes; otherwise the first-item notice or the
    // unlock would be spent with nothing to show.
    if (!m_dialogs[D::kUnlimitedModesUnlockedDlg] || !m_dialogs[D::kSpecialItem1FoundDlg] ||
        !m_dialogs[D::kAllSpecialItemsFoundDlg])
        return;
    const bool all = allSpecialItemsCollected();
    const bool both = player->areUnlimitedModesUnlocked();
    // Goes on for the player's first item while the modes are not both open, or for any item once
    // the collection is complete.
    if (!(player->isFirstTimeFoundSpecialItem1 && !both) && !all) return;
    player->isFirstTimeFoundSpecialItem1 = false;
    // Kept from before the flags change: the next line opens both modes, and the choice of dialog
    // further down still has to know that this call did it.
    const bool unlocking = all && !both;
    if (unlocking) player->isUnlimitedSafUnlocked = player->isUnlimitedBonusUnlocked = true;
    if (all) addUnlockBonus();
    closeOpenResultDialogs();
    setGameActive(false);
    const int32_t slot = unlocking ? D::kUnlimitedModesUnlockedDlg
                         : !all    ? D::kSpecialItem1FoundDlg
                                   : D::kAllSpecialItemsFoundDlg;
    showDialog(m_dialogs[slot], qelDialogFadeKind::kPlain, kSpecialItemFade);
}
