// Arbitrary bytes as a "mtg" level file: read, checked, and when the board can be played, dealt
// by the game (with the tutorial's layout and without), its moves resolved one after another
// with their blasts, cascades and refills, shuffled, given a hint, completed and reset.
#include "LevelFuzzing.h"
#include "qelMatchThreeGame.h"
#include "qelMatchThreeGameBoard.h"
#include "qelMatchThreeGameItem.h"
#include "qelMatchThreeGameTile.h"
#include "qelMatchThreeNumbers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    std::unique_ptr<xuiDocument> level;
    try {
        level = levelFuzzing::load(data, size, "mtg");
    } catch (const Exception &) {
        return 0;
    }
    if (!level) return 0;
    auto *board = xuiCast<qelMatchThreeGameBoard>(qelDetachFirstNodeOfKind(level.get(), kKindMatchThreeGameBoard));
    if (!board) return 0;
    qelMatchThreeGame game;
    game.setPitch(50, 50);
    game.tuning() = {6, 2, 1.2f, 0.3f, 0.04f, 0.01f, 0.1f, 0.03f, 1.2f};
    game.addChild(board);
    game.setLevelBoard(board);
    const auto frames = [&game](int count) {
        for (int frame = 0; frame < count; ++frame) xuiUpdateTraversal(0.05f).apply(&game);
    };
    for (bool tutorial : {true, false}) {
        game.start(u"fuzz", tutorial);
        if (!game.board()) break;
        frames(40);
        for (int move = 0; move < 8; ++move) {
            qelMatchThreeRules rules = board->rules();
            for (int32_t row = 0; row < board->rows() && board->state() == qelMatchThreeGameBoard::kIdle; ++row)
                for (int32_t col = 0; col < board->cols(); ++col) {
                    const std::optional<qelFallingGrid::Cell> to = rules.findMoveFrom(row, col);
                    if (!to) continue;
                    auto *a = static_cast<qelMatchThreeGameTile *>(board->cellAt(col, row));
                    auto *b = static_cast<qelMatchThreeGameTile *>(board->cellAt(to->col, to->row));
                    if (!a->item() || !b->item()) continue;
                    // Both items taken before either moves: a move makes the item its tile's.
                    qelMatchThreeGameItem *first = a->matchItem(), *second = b->matchItem();
                    first->moveTo(*b);
                    second->moveTo(*a);
                    board->awardSwapPowerUps(*a, *b);
                    board->resolveMatches();
                    break;
                }
            frames(60);
            board->removeFinishedBlasts();
        }
        game.showHint();
        game.shuffle();
        frames(20);
    }
    game.complete();
    frames(80);
    game.levelUnloading();
    return 0;
}
