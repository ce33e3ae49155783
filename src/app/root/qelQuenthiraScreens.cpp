// The product's screens: the hidden-object scene made ready when its mode starts.
#include "qelEyeSpyAreaInterface.h"
#include "qelEyeSpySetArea.h"
#include "qelKind.h"
#include "qelLevel.h"
#include "qelPauseButton.h"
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
    // The device panel's arrangement for the scene comes with the panel.
    if (m_scoreKeeper) {
        m_scoreKeeper->resetRunningBonuses(false);
        m_scoreKeeper->setSearchCount(player->perfectSearch);
    }
    setPauseTargets(m_screenNodes[kScreenEyeSpy]);
}
