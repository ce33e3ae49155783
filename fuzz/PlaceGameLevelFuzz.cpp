// Arbitrary bytes loaded as a place-game level with the common and the game's vocabularies; the
// pieces that result are handed to a game, which either refuses them or plays them: a deal, every
// tray piece picked up and dropped first beside and then on its gap, frames to the end, a hint,
// skip, a new deal, the doors opened, and the reset.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include <unistd.h>

#include "Exception.h"
#include "StandInPictures.h"
#include "osText.h"
#include "qelKind.h"
#include "qelPlaceGame.h"
#include "qelPlaceGameNumbers.h"
#include "qelPlaceGameObject.h"
#include "qelXMLExtension.h"
#include "xuiContainer.h"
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
    static const std::string path = "/tmp/quenthira-placegame-fuzz-" + std::to_string(getpid()) + ".pog";
    return path;
}

void press(qelPlaceGame &game, xuiEventType type, int32_t x, int32_t y) {
    xuiEvent event;
    event.type = type;
    event.button = 1;
    event.x = uint16_t(x);
    event.y = uint16_t(y);
    game.handleEvent(event);
}

void frames(qelPlaceGame &game, int32_t count) {
    for (int32_t i = 0; i < count; ++i) {
        xuiUpdateTraversal(0.05f).apply(&game);
        xuiDeleteDeferred();
    }
}

// Picks the tray piece up and drops it dx pixels right of its gap.
void carry(qelPlaceGame &game, qelPlaceGameObject *piece, int32_t dx) {
    const xuiRect at = piece->rect(), gap = piece->target();
    press(game, xuiEventMouseButtonDown, at.x + at.w / 2, at.y + at.h / 2);
    press(game, xuiEventMouseMotion, gap.x + dx, gap.y);
    press(game, xuiEventMouseButtonDown, gap.x + dx, gap.y);
}

void play(qelPlaceGame &game, xuiControl &bar) {
    game.setTray({196, 616, 620, 124});
    game.setOffset(512);
    game.setPanelBar(&bar);
    game.start(10);
    for (int32_t round = 0; round < 12 && !game.tray().empty(); ++round) {
        carry(game, game.tray().back(), 300);
        frames(game, 12);
        carry(game, game.tray().back(), 0);
    }
    game.showHint();
    frames(game, 20);
    game.start(3);
    game.complete();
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
        pictures.give(document.get(), kKindPlaceGameObject);
        xuiControl bar;
        qelPlaceGame game;
        auto *ui = new xuiContainer;
        game.addChild(ui);
        auto *tray = new xuiContainer;
        tray->setId(u"poguicontainer");
        ui->addChild(tray);
        game.setLevelBoard(xuiNodeSearchTraversal::findFirst(document.get(), kKindPlaceGameObjects));
        if (game.hasLevel()) play(game, bar);
        game.setLevelBoard(nullptr);
    } catch (const Exception &) {
        // Reported errors are fine; crashes and leaks are not.
    }
    xuiDeleteDeferred();
    return 0;
}
