// Arbitrary bytes as a "msg" level file: read, checked, and when the board can be played laid
// out by the game, faded in, clicked on every tile, hinted, shuffled, skipped, run to its end
// and unloaded.
#include "LevelFuzzing.h"
#include "qelMahjongGame.h"
#include "qelMahjongGameBoard.h"
#include "qelMahjongGameTilePiece.h"
#include "qelMahjongNumbers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    std::unique_ptr<xuiDocument> level;
    try {
        level = levelFuzzing::load(data, size, "msg");
    } catch (const Exception &) {
        return 0;
    }
    if (!level) return 0;
    std::unique_ptr<xuiNode> board(qelDetachFirstNodeOfKind(level.get(), kKindMahjongGameBoard));
    qelMahjongGame game;
    game.setLevelBoard(board.get());
    game.start(u"fuzz");
    game.beginPlay();
    for (int frame = 0; frame < 12; ++frame) xuiUpdateTraversal(0.05f).apply(&game);
    const std::vector<qelMahjongGameTilePiece *> tiles = game.tiles();
    for (const qelMahjongGameTilePiece *tile : tiles) {
        xuiEvent event;
        event.type = xuiEventMouseButtonDown;
        event.button = 1;
        event.x = uint16_t(tile->rect().x + 4);
        event.y = uint16_t(tile->rect().y + 4);
        game.handleEvent(event);
        xuiUpdateTraversal(0.05f).apply(&game);
        if (board) xuiUpdateTraversal(0.05f).apply(board.get());
    }
    game.showHint();
    game.shuffle();
    game.complete();
    for (int frame = 0; frame < 20; ++frame) {
        xuiUpdateTraversal(0.05f).apply(&game);
        if (board) xuiUpdateTraversal(0.05f).apply(board.get());
    }
    game.levelUnloading();
    game.setLevelBoard(nullptr);
    return 0;
}
