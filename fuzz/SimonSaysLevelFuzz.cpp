// Arbitrary bytes as an "ssg" level file: read, handed to the game, played and unloaded.
#include "LevelFuzzing.h"
#include "qelSimonSaysGame.h"
#include "qelSimonSaysGameObjects.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    levelFuzzing::play<qelSimonSaysGame, qelSimonSaysGameObjects>(data, size, "ssg");
    return 0;
}
