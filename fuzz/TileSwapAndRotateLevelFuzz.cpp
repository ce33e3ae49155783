// Arbitrary bytes as a "tsr" level file: read, handed to the game, played and unloaded.
#include "LevelFuzzing.h"
#include "qelTileSwapAndRotateGame.h"
#include "qelTileSwapAndRotateGameObjects.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    levelFuzzing::play<qelTileSwapAndRotateGame, qelTileSwapAndRotateGameObjects>(data, size, "tsr");
    return 0;
}
