// Arbitrary bytes as a "wsg" level file: read, handed to the game, played and unloaded.
#include "LevelFuzzing.h"
#include "qelWordSearchGame.h"
#include "qelWordSearchGameTiles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    levelFuzzing::play<qelWordSearchGame, qelWordSearchGameTiles>(data, size, "wsg");
    return 0;
}
