// Makes a hidden-object scene's documents from the object table the scene's
// art was written with: the scene file "scene_<id>.kql" (the picture and every
// thing in the object layer, the list's sets in the playlist) and its string
// table "scene_<id>.xml" (the names the list shows, in the section
// "scene_<id>").
#pragma once
#include "xmlTable.h"

#include <string>
#include <vector>

class SceneDocument {
public:
    // The plain objects are dealt into this many sets, so that with the
    // interactive set in front one set waits behind the ten the list shows.
    static constexpr int kPlainSets = 10;

    struct Set {
        std::string id;
        std::string element;  // "eyespyset" or "interactiveset"
        std::vector<std::string> objects;
        std::vector<std::string> names;
    };

    explicit SceneDocument(const XmlTable &objects);

    // The interactive sets first, then the plain sets, each with its objects
    // in the table's order.
    const std::vector<Set> &sets() const { return sets_; }
    std::string sceneText() const;
    std::string stringsText() const;

    // Reads art/<id>/objects.xml under the stage folder and writes the two
    // documents into the stage folder; false on a failure (reported on
    // standard error).
    static bool write(const std::string &stageFolder, const std::string &sceneId);

private:
    std::string id_;
    std::string background_;
    std::vector<XmlTable::Row> things_;
    std::vector<Set> sets_;
};
