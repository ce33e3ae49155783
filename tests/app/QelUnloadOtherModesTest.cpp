// Entering a mode unloads the documents it does not use in the game's fixed order: the scene, the
// mini-games' levels by their unload ranks, the jigsaw pair unless one of the two is entered, the
// final stages; never the match-one document.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "LaterMiniGames.h"
#include "RecordingPlatform.h"
#include "qelBlockPuzzleNumbers.h"
#include "qelMatchOneNumbers.h"
#include "qelMatchTwoNumbers.h"
#include "qelMiniGameList.h"
#include "qelScreens.h"
#include "qelShell.h"
#include "qelSimonSaysNumbers.h"
#include "qelTileNumbers.h"

namespace {

// Records each unload by the mode whose document it drops (the scene's as kModeEyeSpy, match
// two's as kModeMatchTwo) instead of unloading.
class UnloadRecorder : public qelShell {
public:
    std::vector<int32_t> unloads;
    void unloadScene() override { unloads.push_back(kModeEyeSpy); }
    void unloadLevelDocument(int32_t mode) override { unloads.push_back(mode); }
    void unloadMatchTwoGame() override { unloads.push_back(kModeMatchTwo); }
    void unloadFinalSilhouettePuzzle() override { unloads.push_back(kModeFinalSilhouettePuzzle); }
    void unloadFinalPuzzle() override { unloads.push_back(kModeFinalPuzzle); }
    void unloadMidwayFinalPuzzle() override { unloads.push_back(kModeMidwayFinalPuzzle); }
};

// Every unload, in order, but the ones of the given modes. A game added later with a level board
// unloads after the shipped games' levels, before the final stages.
std::vector<int32_t> allUnloadsBut(std::initializer_list<int32_t> kept) {
    std::vector<int32_t> order = {
        kModeEyeSpy,      kModeSpotDifference, kModeTileGame, kModeTileRotGame, kModeTileSwapAndRotateGame,
        kModePlaceGame,   kModeWordSearch,     kModeMatchTwo, kModeMatchThree,  kModeClickTwo,
        kModeBlockPuzzle, kModeSimonSays,      kModeMahjong,  kModeJigSaw,      kModeFinalJigSaw};
    for (const qelMiniGameDescriptor &game : laterMiniGames())
        if (game.unloadRank > 0) order.push_back(game.mode);
    order.insert(order.end(), {kModeFinalSilhouettePuzzle, kModeFinalPuzzle, kModeMidwayFinalPuzzle});
    std::vector<int32_t> unloads;
    for (int32_t mode : order)
        if (std::find(kept.begin(), kept.end(), mode) == kept.end()) unloads.push_back(mode);
    return unloads;
}

TEST(QelUnloadOtherModes, EachModeUnloadsTheOthersInTheGamesOrder) {
    qelMiniGameList::install();
    struct Case {
        int32_t mode;
        std::vector<int32_t> unloads;
    };
    const Case cases[] = {
        {kModeMap, allUnloadsBut({})},
        {kModeEyeSpy, allUnloadsBut({kModeEyeSpy})},
        {kModeMatchTwo, allUnloadsBut({kModeMatchTwo})},
        {kModeMahjong, allUnloadsBut({kModeMahjong})},
        {kModeJigSaw, allUnloadsBut({kModeJigSaw, kModeFinalJigSaw})},
        {kModeFinalJigSaw, allUnloadsBut({kModeJigSaw, kModeFinalJigSaw})},
        {kModeMatchOne, allUnloadsBut({})},
        {kModeFinalPuzzle, allUnloadsBut({kModeFinalPuzzle})},
    };
    RecordingPlatform platform;
    for (const Case &c : cases) {
        UnloadRecorder app;
        app.unloadOtherModeDocuments(c.mode);
        EXPECT_EQ(app.unloads, c.unloads) << "mode " << c.mode;
    }
}

}  // namespace
