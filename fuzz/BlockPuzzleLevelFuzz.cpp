// Arbitrary bytes as a "bpg" level file: read, handed to the game, played and unloaded.
#include "LevelFuzzing.h"
#include "qelBlockPuzzleGame.h"
#include "qelBlockPuzzleGameBoard.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    levelFuzzing::play<qelBlockPuzzleGame, qelBlockPuzzleGameBoard>(data, size, "bpg");
    return 0;
}
