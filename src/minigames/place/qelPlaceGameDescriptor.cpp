/*
 * Passes the application's start, skip and binding steps to the place game through its interface,
 * and does nothing when the node does not offer it.
 */
#include "qelPlaceGameDescriptor.h"

#include "qelApplication.h"
#include "qelLevel.h"
#include "qelPdaInterface.h"
#include "qelPlaceGameInterface.h"
#include "qelQuenthiraPlayerProfile.h"

void qelPlaceGameDescriptor::start(qelApplication &app, xuiNode *game, const qelMiniGameInterface::Start &) {
    auto *place = dynamic_cast<qelPlaceGameInterface *>(game);
    if (!place || !app.currentLevel()) return;
    // Must come before start, because the tray is not laid out without a panel bar.
    if (qelPdaInterface *pda = app.devicePanel()) place->setPanelBar(pda->bar(1));
    const int32_t count = app.currentLevel()->pogObjects;
    place->start(count > 0 ? count : 10);
    // Read after the deal, so the profile gets the number of copies really made, not the number
    // asked for.
    if (app.profile()) app.profile()->objects = place->pieceCount();
}

void qelPlaceGameDescriptor::skip(qelApplication &, xuiNode *game) {
    if (auto *place = dynamic_cast<qelPlaceGameInterface *>(game)) place->complete();
}

void qelPlaceGameDescriptor::bound(qelApplication &, xuiNode *game) {
    if (auto *place = dynamic_cast<qelPlaceGameInterface *>(game)) place->bindAnimations();
}
