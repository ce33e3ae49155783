/*
 * Draws the adventure map's pictures into the map folder and, alongside, builds the table that
 * says where they stand. Each step saves its pictures before adding the row that names them, so a
 * row goes in only once its files are written. The scenes' own background pictures are read back
 * from the art folder and must be there already. Any failure returns false at once and leaves the
 * pictures saved so far, while layout.xml comes last, after everything else has succeeded.
 */
#include "mapWriter.h"

#include "makeFolder.h"
#include "mapArt.h"
#include "sceneCatalogue.h"
#include "xmlTable.h"

#include <filesystem>

namespace {

constexpr int kJpegQuality = 90;

// The cast cuts the fraction off towards zero and does not round, so 27.9 is written as 27.
std::string number(float value) { return std::to_string(static_cast<int>(value)); }

XmlTable::Attributes at(float x, float y, float w, float h) {
    return {{"x", number(x)}, {"y", number(y)}, {"w", number(w)}, {"h", number(h)}};
}

// The first list is taken by value and the extended copy returned, so callers must use the result.
// Names are not compared: one present in both lists would appear twice.
XmlTable::Attributes joined(XmlTable::Attributes first, const XmlTable::Attributes &second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

struct Look {
    ButtonLook look;
    const char *name;
};
// Each name serves twice, as the end of the file name and as the attribute in the layout row, so
// renaming one changes both.
constexpr Look kLooks[] = {{ButtonLook::Normal, "normal"},
                           {ButtonLook::Hover, "hover"},
                           {ButtonLook::Pushed, "pushed"},
                           {ButtonLook::Disabled, "disabled"}};

// Any location other than "morocco", a misspelt one included, lands on Switzerland.
Point where(const std::string &location) { return location == "morocco" ? MapArt::kMorocco : MapArt::kSwitzerland; }

// Where the medallion of a location's scene stands: its first visit on the location, the others
// beside it.
Point medallion(const SceneDefinition &scene) {
    const Point centre = where(scene.location);
    // The sign mirrors the side places, which lie 60 below the centre for Switzerland and 60 above
    // it for Morocco. Place 1 comes to (130, 274) for Switzerland and (882, 410) for Morocco,
    // place 2 to (470, 274) and (542, 410).
    const float side = scene.location == "morocco" ? -1.0f : 1.0f;
    switch (scene.mapPlace) {
        case 1:
            return {centre.x - side * 170, centre.y + side * 60};
        case 2:
            return {centre.x + side * 170, centre.y + side * 60};
        default:
            return centre;
    }
}

}  // namespace

bool MapWriter::write(const std::string &artFolder, const std::string &prefix) {
    const std::filesystem::path folder = std::filesystem::path(artFolder) / "map";
    if (!makeFolder(folder)) return false;
    // The ending of the file name picks the format. JPEG holds no transparency, so a picture that
    // needs it must not be named .jpg.
    const auto save = [&](const RgbaImage &image, const std::string &file) {
        return file.ends_with(".jpg") ? image.saveJpeg((folder / file).string(), kJpegQuality)
                                      : image.savePng((folder / file).string());
    };
    const std::string base = prefix + "map/";
    XmlTable table("map", {{"background", base + "world.jpg"}});

    const RgbaImage world = MapArt::world();
    if (!save(world, "world.jpg")) return false;
    for (const char *location : {"switzerland", "morocco"}) {
        const std::string file = std::string(location) + ".jpg";
        if (!save(MapArt::spotlight(world, where(location)), file)) return false;
        table.addRow("background", {{"id", location}, {"picture", base + file}});
    }

    for (const SceneDefinition &scene : SceneCatalogue::all()) {
        RgbaImage picture(1, 1);
        if (!RgbaImage::load((std::filesystem::path(artFolder) / scene.id / "background.jpg").string(), picture))
            return false;
        XmlTable::Attributes row{{"id", scene.id}, {"location", scene.location}};
        for (const Look &look : kLooks) {
            const std::string file = "scenebutton_" + scene.id + "_" + look.name + ".png";
            if (!save(MapArt::sceneButton(picture, look.look), file)) return false;
            row.emplace_back(look.name, base + file);
        }
        const Point centre = medallion(scene);
        // The medallion's middle, not the button's, goes on the centre. Across, the two agree (24
        // + 56 = 80, half the width); down, the middle is at 6 + 56 = 62. A scene on Switzerland's
        // centre (300, 214) thus has its button's corner at (220, 152).
        const float x = centre.x - MapArt::kButtonWidth / 2.0f;
        const float y = centre.y - (MapArt::kMedallion.y + MapArt::kMedallion.h / 2);
        const Box m = MapArt::kMedallion, c = MapArt::kCaption, n = MapArt::kCount;
        row = joined(row, at(x, y, MapArt::kButtonWidth, MapArt::kButtonHeight));
        // The hot spot is given in map positions, (244, 158) for the button at (220, 152), while
        // the caption and the count stay relative to the button's corner.
        row = joined(row, {{"hx", number(x + m.x)},
                           {"hy", number(y + m.y)},
                           {"hw", number(m.w)},
                           {"hh", number(m.h)},
                           {"captionx", number(c.x)},
                           {"captiony", number(c.y)},
                           {"captionw", number(c.w)},
                           {"captionh", number(c.h)},
                           {"countx", number(n.x)},
                           {"county", number(n.y)},
                           {"countw", number(n.w)},
                           {"counth", number(n.h)}});
        table.addRow("scenebutton", row);
    }
    if (!save(MapArt::sparkle(), "sparkle.png")) return false;
    table.addRow("animation", {{"id", "scenebuttonsparkle"},
                               {"picture", base + "sparkle.png"},
                               {"framew", number(MapArt::kButtonWidth)},
                               {"frameh", number(MapArt::kButtonHeight)},
                               {"frames", number(MapArt::kSparkleFrames)}});
    // The first entry spells out its pair type because the type of the list is deduced from it;
    // the plain braces after it could not supply one.
    for (const auto &[icon, location] :
         {std::pair{MapIcon::Switzerland, "switzerland"}, {MapIcon::Morocco, "morocco"}}) {
        const std::string file = std::string("icon_") + location + ".png";
        if (!save(MapArt::icon(icon), file)) return false;
        table.addRow("miniicon", joined({{"id", location}, {"picture", base + file}},
                                        at(28, 28, MapArt::kIconSize, MapArt::kIconSize)));
    }
    // The right arrow's x is 1024 - 28 - 64 = 932, which leaves the same margin of 28 as on the
    // left.
    for (const auto &[right, id, x] : {std::tuple{false, "unlimitedmaparrowleft", 28.0f},
                                       {true, "unlimitedmaparrowright", 1024.0f - 28 - MapArt::kArrowSize}}) {
        XmlTable::Attributes row{{"id", id}};
        for (const Look &look : kLooks) {
            const std::string file = std::string("arrow_") + (right ? "right_" : "left_") + look.name + ".png";
            if (!save(MapArt::arrow(right, look.look), file)) return false;
            row.emplace_back(look.name, base + file);
        }
        table.addRow("spot", joined(row, at(x, 520, MapArt::kArrowSize, MapArt::kArrowSize)));
    }
    if (!save(MapArt::progressFrame(), "progress_frame.png") || !save(MapArt::progressFill(), "progress_fill.png"))
        return false;
    table.addRow("spot",
                 joined({{"id", "mapprogressframe"}, {"picture", base + "progress_frame.png"}}, at(774, 28, 220, 24)));
    // The bar sits 5 inside its frame on every side: 774 + 5 = 779, 220 - 10 = 210 and 24 - 10 =
    // 14. Moving or resizing one means changing the other.
    table.addRow("spot",
                 joined({{"id", "mapprogressbar"}, {"picture", base + "progress_fill.png"}}, at(779, 33, 210, 14)));
    return table.save((folder / "layout.xml").string());
}
