// Arbitrary bytes as a "midwayfinale.kql" file: read, its midway final puzzle started and played
// with presses and drops over its platforms between runs of frames, reset, then destroyed.
#include "LevelFuzzing.h"
#include "qelMidwayFinalPuzzle.h"
#include "qelMidwayFinalPuzzleTile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    std::unique_ptr<xuiDocument> document;
    try {
        document = levelFuzzing::load(data, size, "kql");
    } catch (const Exception &) {
        return 0;
    }
    auto *puzzle = xuiCast<qelMidwayFinalPuzzle>(qelFindFirstNode(kKindMidwayFinalPuzzle, document.get()));
    if (!puzzle) return 0;
    puzzle->start();
    for (int attempt = 0; attempt < 6; ++attempt) {
        for (int frame = 0; frame < 120; ++frame) xuiUpdateTraversal(0.05f).apply(puzzle);
        for (const qelMidwayFinalPuzzleTile *platform : puzzle->platforms()) {
            const xuiPoint place = platform->placePosition();
            for (xuiEventType type :
                 {xuiEventMouseMotion, xuiEventMouseButtonDown, xuiEventMouseMotion, xuiEventMouseButtonDown}) {
                xuiEvent event;
                event.type = type;
                event.button = 1;
                event.x = uint16_t(type == xuiEventMouseMotion ? place.x + 47 : 200 + 170 * attempt);
                event.y = uint16_t(type == xuiEventMouseMotion ? place.y + 81 : 675);
                puzzle->handleEvent(event);
            }
        }
    }
    puzzle->reset();
    return 0;
}
