// Arbitrary bytes as a "m2g" level file: read, checked, given to a board as the application
// gives it (settings and cards) when it can be won, dealt, laid out, clicked, run and hidden.
#include "LevelFuzzing.h"
#include "qelMatchTwoGameBoard.h"
#include "qelMatchTwoNumbers.h"
#include "qelRandomSource.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    std::unique_ptr<xuiDocument> level;
    try {
        level = levelFuzzing::load(data, size, "m2g");
    } catch (const Exception &) {
        return 0;
    }
    auto *levelBoard = xuiCast<qelMatchTwoGameBoard>(qelFindFirstNode(kKindMatchTwoGameBoard, level.get()));
    if (!levelBoard || !levelBoard->levelProblem().empty()) return 0;
    qelMatchTwoGameBoard board;
    board.setGrid(4, 4);
    board.setSettings(levelBoard->settings());
    while (levelBoard->childCount() > 0) board.addChild(levelBoard->removeChildAt(0));
    board.start();
    board.shuffleTiles(qelRandomSource::engine());
    board.layoutTiles();
    for (int i = 0; i < 3 * board.childCount(); ++i) {
        const xuiControl *child = board.childAt(i % board.childCount());
        xuiEvent event;
        event.type = xuiEventMouseMotion;
        event.x = uint16_t(child->rect().x + 1);
        event.y = uint16_t(child->rect().y + 1);
        board.handleEvent(event);
        event.type = xuiEventMouseButtonDown;
        event.button = 1;
        board.handleEvent(event);
        xuiUpdateTraversal(0.05f).apply(&board);
    }
    for (int frame = 0; frame < 100; ++frame) xuiUpdateTraversal(0.05f).apply(&board);
    board.hideTiles();
    return 0;
}
