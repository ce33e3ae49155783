// Header-only (it needs the engine and the game's element factory): the tile rotation puzzle's
// deal under a seed. Runs that fix the game's seed (EndToEndTest::fixRandomSeed) meet the same
// deal, dealt here by the game's own nodes from the game's archive (mount it first,
// PackedArchiveTest) with the same level, location and seed.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "DemoLevelScreen.h"
#include "RecordingScore.h"
#include "qelKind.h"
#include "qelTileDescriptor.h"
#include "qelTileNumbers.h"
#include "qelTileRotGame.h"
#include "xuiRandom.h"

class TileRotationDeal {
public:
    // For each cell, the left clicks (a quarter turn back each) that stand its tile upright;
    // empty when the level is not dealt.
    static std::vector<int> leftClicks(const std::u16string &level, const std::u16string &location, uint32_t seed) {
        std::vector<int> clicks;
        DemoLevelScreen<qelTileRotGame, qelTileDescriptor> screen(level.c_str(), kKindTileRotGameObjects);
        qelTileRotGame *game = screen.game();
        if (!game) return clicks;
        RecordingScore score;
        game->setScoreKeeper(&score);
        game->setLevelBoard(screen.board());
        xuiRandomSeed(seed);
        game->start(location);
        const qelTileRotRules &rules = game->rules();
        for (int32_t cell = 0; cell < rules.count(); ++cell)
            clicks.push_back(int(rules.angle(cell) / 90.0f + 0.5f) % 4);
        game->setScoreKeeper(nullptr);
        return clicks;
    }
};
