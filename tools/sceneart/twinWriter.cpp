/*
 * Turns a scene into a level for the two-picture games: a shrunken background, one PNG for each
 * thing, and an XML file that shows both copies. TwinWriter::write collects the XML in strings
 * while it saves the pictures and writes the level file only at the end, so a failed picture
 * leaves no new level file behind. TwinWriter::writeScreen saves the pictures of the surrounding
 * screen, which belong to no single scene. Both return false at the first failure and leave
 * earlier files in place.
 */
#include "twinWriter.h"

#include "makeFolder.h"
#include "sceneWriter.h"
#include "twinScreenArt.h"
#include "writeWholeFile.h"
#include "xmlTable.h"

#include <filesystem>

namespace {

constexpr int kJpegQuality = 90;

// Begins with a space so that calls can be chained after an element's name. The value is escaped,
// the name is used as it is.
std::string attribute(const std::string &name, const std::string &value) {
    return " " + name + "=\"" + XmlTable::escaped(value) + "\"";
}

// Writes only the opening tag, so the caller must add the closing one.
std::string container(const std::string &element, const std::string &id) {
    return "<" + element + attribute("id", id) + attribute("x", "0") + attribute("y", "0") + attribute("w", "1024") +
           attribute("h", "768") + ">\n";
}

}  // namespace

bool TwinWriter::write(const std::string &stageFolder, const std::string &prefix, const SceneDefinition &scene,
                       Game game, int things) {
    const bool spot = game == Game::SpotDifference;
    const std::string stem = (spot ? "spot_" : "place_") + scene.id;
    const std::filesystem::path folder = std::filesystem::path(stageFolder) / prefix / stem;
    if (!makeFolder(folder)) return false;
    // On disk the prefix is joined as a path, but here as plain text, so it must end in a slash
    // for the addresses to match the folder.
    const std::string base = prefix + stem + "/";
    // Taken from the width alone and used for both axes, so kWidth and kHeight must keep the
    // scene's proportions or the things drift off their places in the background.
    const float scale = static_cast<float>(kWidth) / 1024;
    if (!scene.background().shrunk(kWidth, kHeight).saveJpeg((folder / "background.jpg").string(), kJpegQuality))
        return false;

    std::string textures =
        "  <texture" + attribute("id", "tex_twin_background") + attribute("uri", base + "background.jpg") + "/>\n";
    std::string pieces[2];
    const char *element = spot ? "qz:spotdiffobject" : "qz:placegameobject";
    int written = 0;
    for (const Findable &thing : scene.things) {
        // Only things with the role Object count towards the limit. If the scene has fewer than
        // asked for, the level simply holds fewer.
        if (thing.role != Role::Object || written == things) continue;
        // Works on a copy, so the scene itself keeps its full size. The thing is then drawn anew
        // at the small scale instead of having its picture shrunk.
        Findable shrunk = thing;
        shrunk.pose.centre = {thing.pose.centre.x * scale, thing.pose.centre.y * scale};
        shrunk.pose.scale = thing.pose.scale * scale;
        const SceneWriter::Placed placed = SceneWriter::place(shrunk, scene.seed);
        if (!placed.picture.savePng((folder / (thing.id + ".png")).string())) return false;
        textures +=
            "  <texture" + attribute("id", "tex_" + thing.id) + attribute("uri", base + thing.id + ".png") + "/>\n";
        // Both sides share the id and texture and differ only in the side and the x offset, which
        // keeps the things at the same place in each copy.
        for (int side : {0, 1})
            pieces[side] += "      <" + std::string(element) + attribute("id", thing.id) +
                            attribute("side", side ? "right" : "left") + attribute("tex", "tex_" + thing.id) +
                            attribute("x", std::to_string((side ? kRightX : kLeftX) + placed.x)) +
                            attribute("y", std::to_string(kTop + placed.y)) + "/>\n";
        ++written;
    }

    // Put together after the loop because the heading states how many things were really written.
    std::string text = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!-- The " +
                       std::string(spot ? "spot-the-difference" : "place game's") + " level of the scene \"" +
                       scene.id + "\": two copies of its picture with " + std::to_string(written) +
                       " things at the same places. -->\n<xui>\n" + textures + "  " +
                       container(spot ? "qz:spotdiffobjects" : "qz:placegameobjects", stem);
    for (int side : {0, 1}) {
        const std::string name = side ? "right" : "left";
        text += "    " + container("container", name + "side") + "      <image" + attribute("id", "background" + name) +
                attribute("tex", "tex_twin_background") + attribute("x", std::to_string(side ? kRightX : kLeftX)) +
                attribute("y", std::to_string(kTop)) + "/>\n" + pieces[side] + "    </container>\n";
    }
    text += std::string("  </") + (spot ? "qz:spotdiffobjects" : "qz:placegameobjects") + ">\n</xui>\n";
    // The level file goes straight into the stage folder, not beside its pictures under the
    // prefix.
    return writeWholeFile((std::filesystem::path(stageFolder) / (stem + (spot ? ".std" : ".pog"))).string(), text);
}

bool TwinWriter::writeScreen(const std::string &stageFolder, const std::string &prefix) {
    const std::filesystem::path folder = std::filesystem::path(stageFolder) / prefix / "twins";
    if (!makeFolder(folder)) return false;
    const auto png = [&](const RgbaImage &image, const char *name) { return image.savePng((folder / name).string()); };
    // The board fills its whole image and can be a JPEG. The crosshairs have a cleared middle, and
    // JPEG cannot store transparency, so they need PNG.
    return TwinScreenArt::board().saveJpeg((folder / "board.jpg").string(), kJpegQuality) &&
           png(TwinScreenArt::crosshairs(), "crosshairs.png") &&
           png(TwinScreenArt::doorRail(TwinScreenArt::kLeftDoorWidth, true), "door_left.png") &&
           png(TwinScreenArt::doorRail(TwinScreenArt::kRightDoorWidth, false), "door_right.png") &&
           png(TwinScreenArt::doorSeam(), "door_seam.png");
}
