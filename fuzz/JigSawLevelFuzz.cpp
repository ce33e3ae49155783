// Arbitrary bytes loaded as a jigsaw level ("jsw") or the final jigsaw ("fjs") with the common
// and the game's vocabularies: the puzzle taken out of it goes to its game, which refuses the
// level or plays it: picked, turned, dragged and dropped pieces, frames to the end, the skip,
// a restart and the unload.
#include <cstdint>
#include <memory>

#include "Exception.h"
#include "LevelFuzzing.h"
#include "StandInPictures.h"
#include "qelFinalJigSawGame.h"
#include "qelKind.h"
#include "xuiContainer.h"
#include "xuiDocument.h"
#include "xuiEvent.h"
#include "xuiImage.h"
#include "xuiUpdateTraversal.h"

namespace {

void send(qelJigSawGame &game, xuiEventType type, uint8_t button, int32_t x, int32_t y) {
    xuiEvent event;
    event.type = type;
    event.button = button;
    event.x = uint16_t(x);
    event.y = uint16_t(y);
    game.handleEvent(event);
}

void play(qelJigSawGame &game, xuiDocument &level, const char16_t *puzzleId, StandInPictures &pictures) {
    qelApplication owner;
    auto picture = std::make_unique<xuiImage>();
    picture->setId(u"minigame_fuzz");
    picture->setRect(96, 160, StandInPictures::kSide, StandInPictures::kSide, false);
    game.setRect(0, 0, 1024, 768, false);
    game.setPlayArea({0, 40, 1024, 728});
    game.setDealArea({500, 60, 400, 500});
    game.setOwner(&owner);
    game.addChild(picture.get());
    std::unique_ptr<xuiNode> puzzle(qelDetachPuzzleById(&level, puzzleId));
    if (auto *container = xuiCast<xuiContainer>(puzzle.get())) game.addChild(container);
    pictures.give(&game, kKindImage);
    game.setLevelBoard(puzzle.get());
    if (game.start(&level, u"fuzz", nullptr)) {
        for (int32_t step = 0; step < 40; ++step) {
            const int32_t x = 100 + step * 23 % 800, y = 80 + step * 37 % 600;
            send(game, xuiEventMouseButtonDown, 1, x, y);
            send(game, xuiEventMouseButtonDown, 4, x, y);
            send(game, xuiEventMouseMotion, 0, y, x);
            xuiUpdateTraversal(0.1f).apply(&game);
        }
        game.complete();
        for (int frame = 0; frame < 80; ++frame) xuiUpdateTraversal(0.1f).apply(&game);
        game.restart();
    }
    game.levelUnloading();
    game.setLevelBoard(nullptr);
    game.removeAllChildren();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    std::unique_ptr<xuiDocument> level;
    try {
        level = levelFuzzing::load(data, size, "jsw");
    } catch (const Exception &) {
        return 0;
    }
    if (!level) return 0;
    StandInPictures pictures;
    pictures.give(level.get(), kKindImage);
    {
        qelJigSawGame game;
        play(game, *level, u"jswgamepuzzle", pictures);
    }
    qelFinalJigSawGame final;
    play(final, *level, u"finaljswgamepuzzle", pictures);
    return 0;
}
