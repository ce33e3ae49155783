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
    struct Set {
        std::string id;
        std::string element;  // "eyespyset" or "interactiveset"
        std::vector<std::string> objects;
        std::vector<std::string> names;
    };

    explicit SceneDocument(const XmlTable &objects);

    // The interactive sets first, then one plain set per object, in the table's
    // order: each entry of the list is one named thing.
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
    std::vector<XmlTable::Row> scenery_;  // drawn in front of the things
    std::vector<Set> sets_;
};
