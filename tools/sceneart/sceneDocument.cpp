/*
 * Turns a scene's object table into two XML texts, the scene file and its string table. The
 * constructor sorts the rows once into things, scenery and sets; the two text methods only read
 * those members, so neither depends on the other having run. The texts meet in the set ids: the
 * playlist refers to a text as "@" plus the set id, and the string table defines a text under that
 * same id. The static write() goes from disk to disk: it loads the table, builds the document,
 * checks its id and writes both files.
 */
#include "sceneDocument.h"

#include "hudLayout.h"
#include "writeWholeFile.h"

#include <cstdio>
#include <filesystem>

namespace {

// The separator goes in only once the text holds something, so "a" and "b" with "," give "a,b" and
// an empty list gives an empty text.
std::string joined(const std::vector<std::string> &parts, const char *separator) {
    std::string text;
    for (const std::string &part : parts) text += (text.empty() ? "" : separator) + part;
    return text;
}

// The leading space lets calls be chained straight after an element's name. Only the value is
// escaped; the name is written as given.
std::string attribute(const std::string &name, const std::string &value) {
    return " " + name + "=\"" + XmlTable::escaped(value) + "\"";
}

// The set's id after its first object: "obj_candle" gives "set_candle".
std::string setId(const std::string &objectId) {
    // rfind from position 0 can match only at the start, which makes it a prefix test. An id
    // without the prefix is kept whole, so "candle" also gives "set_candle".
    const std::string prefix = "obj_";
    return "set_" + (objectId.rfind(prefix, 0) == 0 ? objectId.substr(prefix.size()) : objectId);
}

std::string thingElement(const XmlTable::Row &thing) {
    const std::string role = thing.value("role");
    // The role itself becomes the element's name, and the "tex_" id must match the texture that
    // sceneText() declares for the same thing.
    std::string text = "    <qz:" + role + attribute("id", thing.value("id")) +
                       attribute("tex", "tex_" + thing.value("id")) + attribute("x", thing.value("x")) +
                       attribute("y", thing.value("y"));
    if (role == "interactivestart") text += attribute("refers", thing.value("partner"));
    // An end item's picture is the look after the use: hidden until then.
    if (role == "interactiveend")
        text += attribute("onactivedisplayon", thing.value("onactivedisplayon")) + attribute("flags", "traverse");
    return text + "/>\n";
}

}  // namespace

SceneDocument::SceneDocument(const XmlTable &objects) {
    for (const auto &[name, value] : objects.attributes()) {
        if (name == "id") id_ = value;
        if (name == "background") background_ = value;
    }
    // Plain sets wait here while interactive ones go straight into sets_, so a single pass over
    // the rows puts the interactive sets first and still keeps the table's order within each
    // group.
    std::vector<Set> plain;
    for (const XmlTable::Row &row : objects.rows()) {
        if (row.element == "scenery") scenery_.push_back(row);
        if (row.element != "object") continue;
        // Every object row is kept for drawing, but only the roles interactivestart and
        // eyespyimage give a set below; a thing of another role stands in the scene without an
        // entry in the list.
        things_.push_back(row);
        const std::string role = row.value("role");
        const Set set{setId(row.value("id")), "", {row.value("id")}, {row.value("name")}};
        if (role == "interactivestart") sets_.push_back({set.id, "interactiveset", set.objects, set.names});
        if (role == "eyespyimage") plain.push_back({set.id, "eyespyset", set.objects, set.names});
    }
    sets_.insert(sets_.end(), plain.begin(), plain.end());
}

std::string SceneDocument::sceneText() const {
    std::string text = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!-- The hidden-object scene \"" + id_ +
                       "\", made from art/" + id_ +
                       "/objects.xml: the picture and every thing in the object layer, the list's sets in the "
                       "playlist. Names come from the section \"scene_" +
                       id_ + "\" of scene_" + id_ + ".xml. -->\n<xui>\n";
    text += "  <texture" + attribute("id", "tex_background") + attribute("uri", background_) + "/>\n";
    for (const XmlTable::Row &thing : things_)
        text += "  <texture" + attribute("id", "tex_" + thing.value("id")) + attribute("uri", thing.value("picture")) +
                "/>\n";
    // Scenery gets its textures in the same "tex_" namespace as the things, so a piece's id must
    // differ from every thing's id.
    for (const XmlTable::Row &piece : scenery_)
        text += "  <texture" + attribute("id", "tex_" + piece.value("id")) + attribute("uri", piece.value("picture")) +
                "/>\n";
    text += "  <qz:eyespyobjects" + attribute("id", "objects_" + id_) + ">\n";
    text += "    <image" + attribute("id", "background_" + id_) + attribute("tex", "tex_background") + "/>\n";
    // The end items' used looks lie under the things that stand in front of them.
    for (const XmlTable::Row &thing : things_)
        if (thing.value("role") == "interactiveend") text += thingElement(thing);
    for (const XmlTable::Row &thing : things_)
        if (thing.value("role") != "interactiveend") text += thingElement(thing);
    // The scenery stands in front of everything and takes no clicks.
    for (const XmlTable::Row &piece : scenery_)
        text += "    <image" + attribute("id", piece.value("id") + "_" + id_) +
                attribute("tex", "tex_" + piece.value("id")) + attribute("x", piece.value("x")) +
                attribute("y", piece.value("y")) + attribute("flags", "traverse render") + "/>\n";
    text += "  </qz:eyespyobjects>\n";
    // Only the first cell's corner is passed on, cut to whole pixels, together with the size of
    // one cell.
    const Box cell = HudLayout::cell(0);
    text += "  <qz:eyespyplaylist" + attribute("id", "playlist_" + id_) +
            attribute("px", std::to_string(static_cast<int>(cell.x))) +
            attribute("py", std::to_string(static_cast<int>(cell.y))) +
            attribute("pw", std::to_string(HudLayout::kCellWidth)) +
            attribute("ph", std::to_string(HudLayout::kCellHeight)) + ">\n";
    for (const Set &set : sets_)
        text += "    <qz:" + set.element + attribute("id", set.id) + attribute("objects", joined(set.objects, ",")) +
                attribute("itemnamelist", "@" + set.id) + "/>\n";
    return text + "  </qz:eyespyplaylist>\n</xui>\n";
}

std::string SceneDocument::stringsText() const {
    std::string text = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!-- The names the list of the scene \"" + id_ +
                       "\" shows, one comma-separated text per set. -->\n<xui>\n  <section" +
                       attribute("name", "scene_" + id_) + ">\n";
    // One text per set, under the id that the playlist's itemnamelist points to; a change to the
    // id on one side has to be made on the other.
    for (const Set &set : sets_)
        text += "    <text" + attribute("id", set.id) + ">" + XmlTable::escaped(joined(set.names, ",")) + "</text>\n";
    return text + "  </section>\n</xui>\n";
}

bool SceneDocument::write(const std::string &stageFolder, const std::string &sceneId) {
    const std::filesystem::path stage(stageFolder);
    XmlTable objects("", {});
    if (!XmlTable::load((stage / "art" / sceneId / "objects.xml").string(), objects)) return false;
    const SceneDocument document(objects);
    // The texts take their ids from the table while the file names come from sceneId, so both must
    // agree before anything is written.
    if (document.id_ != sceneId) {
        std::fprintf(stderr, "sceneart: the object table of %s names the scene \"%s\"\n", sceneId.c_str(),
                     document.id_.c_str());
        return false;
    }
    // The string table is written only if the scene file succeeded; if the second write fails, the
    // first file stays.
    return writeWholeFile((stage / ("scene_" + sceneId + ".kql")).string(), document.sceneText()) &&
           writeWholeFile((stage / ("scene_" + sceneId + ".xml")).string(), document.stringsText());
}
