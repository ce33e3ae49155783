// Arbitrary bytes as a "c2g" level file: read, checked, and when the board can be played, dealt
// by the game, its groups removed one after another with the gravity and refills that follow,
// dealt anew, completed and unloaded.
#include "LevelFuzzing.h"
#include "qelClickTwoGame.h"
#include "qelClickTwoGameBoard.h"
#include "qelClickTwoGameTile.h"
#include "qelClickTwoNumbers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    std::unique_ptr<xuiDocument> level;
    try {
        level = levelFuzzing::load(data, size, "c2g");
    } catch (const Exception &) {
        return 0;
    }
    if (!level) return 0;
    auto *board = xuiCast<qelClickTwoGameBoard>(qelDetachFirstNodeOfKind(level.get(), kKindClickTwoGameBoard));
    if (!board) return 0;
    qelClickTwoGame game;
    game.setPitch(50, 50);
    game.addChild(board);
    game.setLevelBoard(board);
    game.start(u"fuzz");
    const auto frames = [&game](int count) {
        for (int frame = 0; frame < count; ++frame) xuiUpdateTraversal(0.05f).apply(&game);
    };
    if (game.board()) {
        for (int round = 0; round < 3; ++round) {
            frames(5);
            for (qelFallingTile *cell : board->cells()) {
                auto *tile = static_cast<qelClickTwoGameTile *>(cell);
                if (!tile || board->state() != qelClickTwoGameBoard::kIdle || !board->selectGroup(*tile)) continue;
                board->removeGroup();
                frames(40);
            }
            game.refillBoard();
        }
    }
    game.complete();
    frames(3);
    game.levelUnloading();
    return 0;
}
