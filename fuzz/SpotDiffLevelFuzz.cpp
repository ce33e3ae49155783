// Arbitrary bytes loaded as a spot-the-difference level with the common and the game's
// vocabularies; the board that results is handed to a game, which either refuses it or plays it:
// a new game with every difference clicked on both pictures and a miss, frames to the end of the
// animations, a hint, the differences saved and resumed, the doors opened, and the reset.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include <unistd.h>

#include "Exception.h"
#include "StandInPictures.h"
#include "osText.h"
#include "qelKind.h"
#include "qelSpotDiffGame.h"
#include "qelSpotDiffNumbers.h"
#include "qelSpotDiffObject.h"
#include "qelXMLExtension.h"
#include "xuiDeleteLater.h"
#include "xuiDocument.h"
#include "xuiEvent.h"
#include "xuiNodeSearchTraversal.h"
#include "xuiRandom.h"
#include "xuiUpdateTraversal.h"
#include "xuiXMLParser.h"
#include "xuicmnXMLExtension.h"

namespace {

const std::string &scratchPath() {
    static const std::string path = "/tmp/quenthira-spotdiff-fuzz-" + std::to_string(getpid()) + ".std";
    return path;
}

xuiEvent click(int32_t x, int32_t y) {
    xuiEvent event;
    event.type = xuiEventMouseButtonDown;
    event.button = 1;
    event.x = uint16_t(x);
    event.y = uint16_t(y);
    return event;
}

void frames(qelSpotDiffGame &game, int32_t count) {
    for (int32_t i = 0; i < count; ++i) {
        xuiUpdateTraversal(0.05f).apply(&game);
        xuiDeleteDeferred();
    }
}

void play(qelSpotDiffGame &game) {
    game.setSideWidth(512);
    game.setRightX(512);
    game.setPlayArea({0, 0, 1024, 768});
    game.start(6, 2);
    game.beginPlay();
    for (qelSpotDiffObject *object : std::vector<qelSpotDiffObject *>(game.chosen())) {
        const xuiRect r = object->rect();
        game.handleEvent(click(r.x + r.w / 2, r.y + r.h / 2));
        game.handleEvent(click(r.x + r.w / 2 + 512, r.y + r.h / 2));
    }
    game.handleEvent(click(1, 1));
    game.showHint();
    frames(game, 40);
    std::vector<std::u16string> saved;
    for (const auto &object : game.chosenObjects())
        saved.push_back(object.id + (object.right ? u":right," : u":left,") + (object.found ? u"1" : u"0"));
    game.reset();
    game.startWithSet(saved, 0);
    game.beginPlay();
    frames(game, 2);
    game.openDoors(nullptr, 1, 0.1f);
    frames(game, 3);
    game.reset();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    FILE *file = std::fopen(scratchPath().c_str(), "wb");
    if (!file) return 0;
    std::fwrite(data, 1, size, file);
    std::fclose(file);
    xuiRandomSeed(uint32_t(size));
    // Before the document, whose pieces show its pictures.
    StandInPictures pictures;
    try {
        xuiXMLParser parser;
        parser.addExtension(new xuicmnXMLExtension);
        parser.addExtension(qelXMLExtension::make());
        std::unique_ptr<xuiDocument> document(parser.load(osToUtf16(scratchPath())));
        if (!document) return 0;
        pictures.give(document.get(), kKindSpotDiffObject);
        qelSpotDiffGame game;
        game.setLevelBoard(xuiNodeSearchTraversal::findFirst(document.get(), kKindSpotDiffObjects));
        if (game.hasLevel()) play(game);
        game.setLevelBoard(nullptr);
    } catch (const Exception &) {
        // Reported errors are fine; crashes and leaks are not.
    }
    xuiDeleteDeferred();
    return 0;
}
