/*
 * Turns ids from the staged data into rectangles on the screen. Scene buttons and documentPlace
 * take all four numbers from the data, while the other buttons and images take their size from the
 * picture file itself. A lookup that finds no such entry gives an empty rectangle, which
 * RouteScript::click refuses.
 */
#include "ScreenRect.h"

#include "GeneratorRun.h"
#include "StageFiles.h"

namespace {

const std::string kMainDocument = "envs.kqe";

// The staged file of the picture of the texture that the element's attribute names; empty when
// there is none.
std::string pictureOf(const StageRow &element, const std::string &textureAttribute) {
    // The attribute holds a texture's id, not a file, so a second lookup in the same document
    // finds the texture's uri.
    const auto texture = element.find(textureAttribute);
    if (texture == element.end()) return {};
    const StageRow picture = elementById(kMainDocument, texture->second);
    return picture.count("uri") ? picture.at("uri") : "";
}

// The element's place, as large as that picture.
ScreenRect placeWithPicture(const std::string &id, const std::string &textureAttribute) {
    const StageRow element = elementById(kMainDocument, id);
    const std::string picture = pictureOf(element, textureAttribute);
    if (picture.empty()) return {};
    // A picture that cannot be read has size 0 by 0, so the rectangle counts as empty although x
    // and y are set.
    const RgbaPixels face = loadPng(kStage + picture);
    return {std::stoi(element.at("x")), std::stoi(element.at("y")), face.width, face.height};
}

}  // namespace

ScreenRect sceneButton(const std::string &scene) {
    for (const StageRow &row : tableRows("art/map/layout.xml", "scenebutton"))
        if (row.at("id") == scene)
            return {std::stoi(row.at("x")), std::stoi(row.at("y")), std::stoi(row.at("w")), std::stoi(row.at("h"))};
    return {};
}

ScreenRect documentButton(const std::string &id) { return placeWithPicture(id, "texnormal"); }

ScreenRect documentImage(const std::string &id) { return placeWithPicture(id, "tex"); }

std::string documentPicture(const std::string &id) { return pictureOf(elementById(kMainDocument, id), "tex"); }

ScreenRect documentPlace(const std::string &id) {
    const StageRow element = elementById(kMainDocument, id);
    // at() throws on a missing key, so all four sides are checked before any is read.
    for (const char *side : {"x", "y", "w", "h"})
        if (!element.count(side)) return {};
    return {std::stoi(element.at("x")), std::stoi(element.at("y")), std::stoi(element.at("w")),
            std::stoi(element.at("h"))};
}

ScreenRect panelPlaceButton(const std::string &panel, const std::string &button) {
    // The button's x and y count from the panel's corner: a panel at (300, 200) with a button at
    // (40, 150) gives (340, 350).
    const ScreenRect place = documentPlace(panel), own = documentButton(button);
    if (place.empty() || own.empty()) return {};
    return {place.x + own.x, place.y + own.y, own.w, own.h};
}

ScreenRect panelButton(const std::string &attribute) {
    // The panel's attribute holds the id of a button element, which is then placed like any other
    // button of the document.
    const StageRow panel = elementById(kMainDocument, "pda");
    const auto id = panel.find(attribute);
    return id == panel.end() ? ScreenRect{} : documentButton(id->second);
}
