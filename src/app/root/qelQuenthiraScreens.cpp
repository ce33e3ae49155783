// The product's screens: the hidden-object scene made ready when its mode starts.
#include "qelEyeSpyAreaInterface.h"
#include "qelEyeSpySetArea.h"
#include "qelKind.h"
#include "qelLevel.h"
#include "qelPauseButton.h"
#include "qelPdaInterface.h"
#include "qelQuenthira.h"
#include "qelQuenthiraPlayerProfile.h"
#include "qelScoreInterface.h"
#include "qelScreens.h"
#include "qelUnpauseHotSpot.h"

void qelQuenthira::setPauseTargets(xuiNode *target) {
    if (auto *pause = xuiCast<qelPauseButton>(qelFindFirstNode(kKindPauseButton, mainDocumentRoot())))
        pause->setUnderlay(target);
    if (auto *hotSpot = xuiCast<qelUnpauseHotSpot>(qelFindFirstNode(kKindUnpauseHotSpot, mainDocumentRoot())))
        hotSpot->setUnderlay(target);
}

void qelQuenthira::prepareEyeSpyScene() {
    qelQuenthiraPlayerProfile *player = profile();
    qelEyeSpyAreaInterface *area = eyeSpyArea();
    if (!area || !player) return;
    const bool unlimited = player->unlimited;
    area->setProfile(player);
    area->resetScene();
    area->setState(qelEyeSpySetArea::kWaitingForPanel);
    area->setDevicePanel(devicePanel());
    area->restoreFindRecords(unlimited);
    const std::u16string &name = area->name();
    if (player->isSceneStarted(name, unlimited)) {
        const std::vector<std::u16string> entries = player->sceneObjects(name, unlimited);
        if (!entries.empty()) area->restoreListEntries(entries, unlimited);
    } else {
        area->refillList();
        area->resetFoundImages();
        player->setSceneObjects(name, area->getListEntries(), unlimited);
    }
    m_delayTimer = 0.0f;
    if (unlimited && m_currentLevel) player->objects = player->locationCounter(player->unlimitedMode, name);
    if (player->remainingObjectCount(name, unlimited) == 0) {
        area->setSceneComplete(true);
        if (unlimited) area->clearList();
    }
    arrangePdaForScene(*player, name);
    if (m_scoreKeeper) {
        m_scoreKeeper->resetRunningBonuses(false);
        m_scoreKeeper->setSearchCount(player->perfectSearch);
    }
    setPauseTargets(m_screenNodes[kScreenEyeSpy]);
}

void qelQuenthira::arrangePdaForScene(const qelQuenthiraPlayerProfile &player, const std::u16string &scene) {
    using P = qelPdaInterface;
    qelPdaInterface *pda = devicePanel();
    if (!pda) return;
    const bool unlimited = player.unlimited;
    pda->setRelaxedMode(options().relaxedMode);
    // The clock waits for the first how-to-play dialog to close.
    pda->setClockPaused(player.isFirstTimeEyeSpy);
    for (int32_t position : {P::kHintButton, P::kMapButton}) pda->setButtonVisible(position, true);
    for (int32_t position : {P::kShuffleButton, P::kSpareButton, P::kJournalButton})
        pda->setButtonVisible(position, false);
    pda->setButtonEnabled(P::kMapButton, true);
    pda->setButtonEnabled(P::kHintButton, !player.isFirstTimeEyeSpy);
    pda->setButtonEnabled(P::kShuffleButton, false);
    pda->setButtonEnabled(P::kSpareButton, false);
    if (unlimited)
        pda->showSpecialItemIcons(false, true);
    else
        pda->updateSpecialItemIcons(scene, 0, true);
    for (int32_t bar = 0; bar < P::kBarCount; ++bar) pda->lowerPanel(0.0f, bar);
    pda->showPage(P::kNoPage);
    for (int32_t label : {P::kFinalPuzzleLabel, P::kMidwayPuzzleLabel, P::kBonusGameLabel})
        pda->setItemShown(label, false);
    pda->setItemShown(unlimited ? P::kUnlimitedLevelLabel : P::kLevelLabel, true);
    pda->setMode(false, true, unlimited);
    pda->refreshLabel(P::kAllLabels);
}
