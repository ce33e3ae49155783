// What the hidden-object scene reports to the product: a set found, an object placed, the whole
// list found.
#include <algorithm>

#include "qelEyeSpyAreaInterface.h"
#include "qelLevel.h"
#include "qelQuenthira.h"
#include "qelQuenthiraPlayerProfile.h"
#include "qelScoreInterface.h"
#include "qelScreens.h"
#include "xuiRect.h"

namespace {

using D = qelDialogRegistry;

// The hint gem counter stops here; at kGemHintWarning on the very first level the player is told
// to look for the hidden special items.
constexpr int32_t kGemHintLimit = 6;
constexpr int32_t kGemHintWarning = 5;
constexpr float kAllPickedDelay = 0.8f;
constexpr float kAllPickedFade = 0.2f;
constexpr float kSpecialItemFade = 0.2f;

}  // namespace

void qelQuenthira::eyeSpySetFound(qelEyeSpySet *set) {
    qelQuenthiraPlayerProfile *player = profile();
    qelEyeSpyAreaInterface *area = eyeSpyArea();
    if (!set || !player || !area) return;
    player->objects = std::max(player->objects - 1, 0);
    if (player->unlimited) {
        area->queueNextSet(set);
        player->pickedObjectsUnlimited = std::max(player->pickedObjectsUnlimited - 1, 0);
        return;
    }
    player->pickedObjectsLevels += 1;
    if (player->hintGemCounter + 1 <= kGemHintLimit) player->hintGemCounter += 1;
}

void qelQuenthira::objectPlaced() {
    if (profile()) profile()->objects -= 1;
}

void qelQuenthira::allObjectsPicked() {
    qelQuenthiraPlayerProfile *player = profile();
    if (!player || !eyeSpyArea()) return;
    if (player->unlimited && player->pickedObjectsUnlimited == 0) player->isUnlimitedSafFinish = true;
    m_delayTimer = kAllPickedDelay;
    closeOpenResultDialogs();
    setGameActive(false);
    int32_t slot = D::kAllObjectsPickedBackToMapDlg;
    if (player->unlimited)
        slot = D::kAllObjectsPickedUnlimitedDlg;
    else if (m_currentLevel && m_currentLevel->isFinalLevel)
        slot = D::kAllObjectsPickedDlg;
    showDialog(m_dialogs[slot], 2, kAllPickedFade);
}

void qelQuenthira::showSpecialItemDialog() {
    qelQuenthiraPlayerProfile *player = profile();
    if (!player || player->unlimited || m_playMode != kModeEyeSpy) return;
    if (!m_dialogs[D::kUnlimitedModesUnlockedDlg] || !m_dialogs[D::kSpecialItem1FoundDlg] ||
        !m_dialogs[D::kAllSpecialItemsFoundDlg])
        return;
    const bool all = allSpecialItemsCollected();
    const bool both = player->areUnlimitedModesUnlocked();
    if (!(player->isFirstTimeFoundSpecialItem1 && !both) && !all) return;
    player->isFirstTimeFoundSpecialItem1 = false;
    const bool unlocking = all && !both;
    if (unlocking) player->isUnlimitedSafUnlocked = player->isUnlimitedBonusUnlocked = true;
    if (all && m_scoreKeeper)
        m_scoreKeeper->setScore(xuiSaturate(int64_t(m_scoreKeeper->score()) +
                                            m_scoreKeeper->scoringTable()[qelScoringTable::kUnlockedUnlimited]),
                                true);
    closeOpenResultDialogs();
    setGameActive(false);
    const int32_t slot = unlocking ? D::kUnlimitedModesUnlockedDlg
                         : !all    ? D::kSpecialItem1FoundDlg
                                   : D::kAllSpecialItemsFoundDlg;
    showDialog(m_dialogs[slot], 1, kSpecialItemFade);
}
