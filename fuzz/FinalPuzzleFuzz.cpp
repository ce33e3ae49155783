// Arbitrary bytes as a "finalpuzzle.kql" file: read, its final puzzle started and played
// through its stages with flicks and frames, then destroyed.
#include "LevelFuzzing.h"
#include "qelFinalBlockPuzzleGame.h"
#include "qelFinalPuzzle.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    std::unique_ptr<xuiDocument> document;
    try {
        document = levelFuzzing::load(data, size, "kql");
    } catch (const Exception &) {
        return 0;
    }
    // The puzzle is only found, not detached, so it stays in the tree that document owns and is
    // freed with it on return.
    auto *puzzle = xuiCast<qelFinalPuzzle>(qelFindFirstNode(kKindFinalPuzzle, document.get()));
    if (!puzzle) return 0;
    puzzle->start();
    for (int round = 0; round < 4; ++round) {
        // 200 frames of 0.05 s make 10 s of game time a round, 40 s over the four rounds.
        for (int frame = 0; frame < 200; ++frame) xuiUpdateTraversal(0.05f).apply(puzzle);
        puzzle->beginBlockPuzzle();
        for (xuiEventType type :
             {xuiEventMouseMotion, xuiEventMouseButtonDown, xuiEventMouseMotion, xuiEventMouseButtonUp}) {
            xuiEvent event;
            event.type = type;
            event.button = 1;
            // Both motions and the press are at x 400; only the release is at 420, a flick of 20
            // to the right.
            event.x = type == xuiEventMouseButtonUp ? 420 : 400;
            event.y = 300;
            // Fetched again for each event, which is dropped while there is no block puzzle.
            if (qelFinalBlockPuzzleGame *game = puzzle->blockPuzzle()) game->handleEvent(event);
        }
    }
    return 0;
}
