// Arbitrary bytes as a "tgl" level file: read, handed to the game, played and unloaded.
#include "LevelFuzzing.h"
#include "qelTileGame.h"
#include "qelTileGameObjects.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    levelFuzzing::play<qelTileGame, qelTileGameObjects>(data, size, "tgl");
    return 0;
}
