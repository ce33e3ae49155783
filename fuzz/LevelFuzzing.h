// What the level-file fuzz targets share: arbitrary bytes written to a scratch file and loaded
// as a level document with the common and the game's vocabularies, and a game played on the
// board taken out of it: the board handed over (a board that cannot be played is refused),
// started, given pointer events with the game's buttons, run for a while, completed, reset and
// destroyed. The platform library is not bound, so no picture has pixels and drawing does
// nothing; what is fuzzed is the reading and the refusal of what a file holds.
#pragma once
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include <unistd.h>

#include "Exception.h"
#include "osText.h"
#include "qelApplication.h"
#include "qelXMLExtension.h"
#include "xuiDocument.h"
#include "xuiEvent.h"
#include "xuiUpdateTraversal.h"
#include "xuiXMLParser.h"
#include "xuicmnXMLExtension.h"

namespace levelFuzzing {

inline std::unique_ptr<xuiDocument> load(const uint8_t *data, size_t size, const char *extension) {
    static const std::string path =
        "/tmp/quenthira-level-fuzz-" + std::to_string(getpid()) + "." + std::string(extension);
    FILE *file = std::fopen(path.c_str(), "wb");
    if (!file) return nullptr;
    std::fwrite(data, 1, size, file);
    std::fclose(file);
    xuiXMLParser parser;
    parser.addExtension(new xuicmnXMLExtension);
    parser.addExtension(qelXMLExtension::make());
    return std::unique_ptr<xuiDocument>(parser.load(osToUtf16(path)));
}

// Plays a game of class Game on the first board of class Board in the bytes.
template <class Game, class Board>
void play(const uint8_t *data, size_t size, const char *extension) {
    std::unique_ptr<xuiDocument> level;
    try {
        level = load(data, size, extension);
    } catch (const Exception &) {
        return;
    }
    if (!level) return;
    std::unique_ptr<xuiNode> board(qelDetachFirstNodeOfKind(level.get(), Board::kKind));
    Game game;
    game.setLevelBoard(board.get());
    game.start(u"fuzz");
    for (uint8_t button : {1, 4, 3}) {
        for (xuiEventType type : {xuiEventMouseMotion, xuiEventMouseButtonDown}) {
            xuiEvent event;
            event.type = type;
            event.button = button;
            event.x = 300;
            event.y = 200;
            game.handleEvent(event);
        }
        for (int frame = 0; frame < 10; ++frame) xuiUpdateTraversal(0.05f).apply(&game);
    }
    game.complete();
    for (int frame = 0; frame < 50; ++frame) xuiUpdateTraversal(0.05f).apply(&game);
    game.levelUnloading();
    game.setLevelBoard(nullptr);
}

}  // namespace levelFuzzing
