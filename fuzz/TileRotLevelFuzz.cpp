// Arbitrary bytes as a "trg" level file: read, handed to the game, played and unloaded.
#include "LevelFuzzing.h"
#include "qelTileRotGame.h"
#include "qelTileRotGameObjects.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    levelFuzzing::play<qelTileRotGame, qelTileRotGameObjects>(data, size, "trg");
    return 0;
}
