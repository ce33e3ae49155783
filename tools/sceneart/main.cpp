// sceneart scenes <art folder> [<preview folder>]
// sceneart hud <art folder>
// sceneart map <art folder>
// sceneart documents <stage folder>
// sceneart twins <stage folder>
// sceneart minigames <art folder>
// sceneart jigsaws <stage folder>
// sceneart journal <art folder>
//
// Paints the hidden-object scenes (picture, findable things, object table),
// the device panel with its effects, the adventure map with its scene
// buttons (made from the scenes' pictures, so after them), or the tile puzzles'
// pictures, frames and masks into the art folder; or makes each scene's
// documents from the object table its art was written with (so after the
// scenes); or paints the two-picture games' levels from the scenes and writes
// their level files; or cuts the jigsaw's demo levels into pieces and writes theirs; or paints
// the journal's clues and the pieces of the journey's map (made from the map's art).
#include "hudWriter.h"
#include "jigsawWriter.h"
#include "journalArt.h"
#include "mapWriter.h"
#include "minigameWriter.h"
#include "sceneCatalogue.h"
#include "sceneDocument.h"
#include "sceneWriter.h"
#include "twinWriter.h"

#include <cstdio>
#include <string>

namespace {

// Where the art folder stands in the archive.
constexpr const char *kArchivePrefix = "art/";

int usage() {
    std::fprintf(stderr,
                 "usage: sceneart scenes <art folder> [<preview folder>]\n"
                 "       sceneart hud <art folder>\n"
                 "       sceneart map <art folder>\n"
                 "       sceneart documents <stage folder>\n"
                 "       sceneart twins <stage folder>\n"
                 "       sceneart minigames <art folder>\n"
                 "       sceneart jigsaws <stage folder>\n"
                 "       sceneart journal <art folder>\n");
    return 2;
}

int scenes(int argc, char **argv) {
    if (argc < 3 || argc > 4) return usage();
    for (const SceneDefinition &scene : SceneCatalogue::all())
        if (!SceneWriter::write(scene, argv[2], kArchivePrefix, argc == 4 ? argv[3] : "")) return 1;
    return 0;
}

int documents(const char *stageFolder) {
    for (const SceneDefinition &scene : SceneCatalogue::all())
        if (!SceneDocument::write(stageFolder, scene.id)) return 1;
    return 0;
}

// Two levels of each two-picture game, one per scene, of different sizes.
int twins(const char *stageFolder) {
    struct Level {
        SceneDefinition scene;
        TwinWriter::Game game;
        int things;
    };
    const Level levels[] = {
        {SceneCatalogue::chalet(), TwinWriter::Game::SpotDifference, 12},
        {SceneCatalogue::souk(), TwinWriter::Game::SpotDifference, 9},
        {SceneCatalogue::souk(), TwinWriter::Game::PlaceGame, 10},
        {SceneCatalogue::chalet(), TwinWriter::Game::PlaceGame, 7},
    };
    for (const Level &level : levels)
        if (!TwinWriter::write(stageFolder, kArchivePrefix, level.scene, level.game, level.things)) return 1;
    return TwinWriter::writeScreen(stageFolder, kArchivePrefix) ? 0 : 1;
}

}  // namespace

int main(int argc, char **argv) {
    if (argc < 2) return usage();
    const std::string what = argv[1];
    if (what == "scenes") return scenes(argc, argv);
    if (what == "map" && argc == 3) return MapWriter::write(argv[2], kArchivePrefix) ? 0 : 1;
    if (what == "documents" && argc == 3) return documents(argv[2]);
    if (what == "twins" && argc == 3) return twins(argv[2]);
    if (what == "minigames" && argc == 3) return MinigameWriter::write(argv[2]) ? 0 : 1;
    if (what == "jigsaws" && argc == 3) return JigsawWriter::write(argv[2]) ? 0 : 1;
    if (what == "journal" && argc == 3) return JournalArt::write(argv[2]) ? 0 : 1;
    if (what == "hud" && argc == 3) return HudWriter::write(argv[2], kArchivePrefix) ? 0 : 1;
    return usage();
}
