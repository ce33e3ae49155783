/*
 * Starts match two on the application's board, picks its help page by match type and skips it as a
 * completed game.
 */
#include "qelMatchTwoDescriptor.h"

#include <array>

#include "qelApplication.h"
#include "qelMatchTwoBoardInterface.h"
#include "qelPdaInterface.h"
#include "xuiRandom.h"

void qelMatchTwoDescriptor::start(qelApplication &app, xuiNode *game, const qelMiniGameInterface::Start &start) {
    auto *board = dynamic_cast<qelMatchTwoBoardInterface *>(app.matchTwoBoard());
    if (board) {
        board->start();
        // The reseed stands before the deal so that the shuffle draws from the new seed.
        xuiRandomReseed();
        board->dealTiles();
    }
    if (auto *theme = dynamic_cast<qelMiniGameInterface *>(game)) theme->startGame(start);
}

int32_t qelMatchTwoDescriptor::page(const qelApplication &app) {
    constexpr std::array<int32_t, 4> kPages = {5, 6, 7, 8};
    const auto *board = dynamic_cast<const qelMatchTwoBoardInterface *>(app.matchTwoBoard());
    // The -1 for a missing board fails the range test and gives kNoPage; type 2 gives page 7.
    const int32_t type = board ? board->settings().matchType : -1;
    return type >= 0 && type < int32_t(kPages.size()) ? kPages[type] : qelPdaInterface::kNoPage;
}

void qelMatchTwoDescriptor::skip(qelApplication &app, xuiNode *) { app.completeMatchTwoGame(); }
