/*
 * Links the application's mini-game hooks to the game node, which each hook reaches through a
 * dynamic_cast to qelSpotDiffGameInterface; if the cast fails, the hook does nothing. start takes
 * the count and side mode from the profile and the level, then either resumes the scene's saved
 * set or begins a new one.
 */
#include "qelSpotDiffDescriptor.h"

#include "qelApplication.h"
#include "qelLevel.h"
#include "qelMapInterface.h"
#include "qelQuenthiraPlayerProfile.h"
#include "qelSpotDiffGameInterface.h"

void qelSpotDiffDescriptor::start(qelApplication &app, xuiNode *game, const qelMiniGameInterface::Start &) {
    auto *spot = dynamic_cast<qelSpotDiffGameInterface *>(game);
    qelQuenthiraPlayerProfile *player = app.profile();
    if (!spot || !player || !app.currentLevel()) return;
    const std::u16string &scene = spot->sceneName();
    const bool unlimited = player->unlimited;
    if (unlimited) {
        player->objects = player->locationCounter(player->unlimitedMode, scene);
        if (app.map()) player->locationText = app.map()->sceneButtonCaption(unlimited, app.currentLevel()->location);
    } else {
        player->objects = app.currentLevel()->stdObjects;
    }
    const int32_t sideMode = player->sceneState(scene, unlimited);
    if (player->hasSpotDiffState(scene, unlimited)) {
        spot->startWithSet(player->spotDiffState(scene, unlimited), sideMode);
        // Read after startWithSet, because the saved set replaces the count taken above: 10 usable
        // entries with 3 already found leave 7.
        player->objects = spot->remainingCount();
    } else {
        spot->start(player->objects, sideMode);
    }
}

void qelSpotDiffDescriptor::skip(qelApplication &, xuiNode *game) {
    if (auto *spot = dynamic_cast<qelSpotDiffGameInterface *>(game)) spot->complete();
}

void qelSpotDiffDescriptor::bound(qelApplication &, xuiNode *game) {
    if (auto *spot = dynamic_cast<qelSpotDiffGameInterface *>(game)) spot->bindAnimations();
}

void qelSpotDiffDescriptor::beginPlay(qelApplication &, xuiNode *game) {
    if (auto *spot = dynamic_cast<qelSpotDiffGameInterface *>(game)) spot->beginPlay();
}
