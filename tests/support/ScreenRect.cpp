/*
 * Finds where buttons stand on the screen by reading the stage's tables and documents. A panel
 * button is resolved in two steps: the panel's attribute names a button, which is then looked up
 * like any other. A button that is not found gives a default rectangle.
 */
#include "ScreenRect.h"

#include "GeneratorRun.h"
#include "StageFiles.h"

namespace {

const std::string kMainDocument = "envs.kqe";

}  // namespace

ScreenRect sceneButton(const std::string &scene) {
    for (const StageRow &row : tableRows("art/map/layout.xml", "scenebutton"))
        if (row.at("id") == scene)
            return {std::stoi(row.at("x")), std::stoi(row.at("y")), std::stoi(row.at("w")), std::stoi(row.at("h"))};
    return {};
}

ScreenRect documentButton(const std::string &id) {
    const StageRow button = elementById(kMainDocument, id);
    const auto texture = button.find("texnormal");
    if (button.empty() || texture == button.end()) return {};
    // The button gives its position but not its size here; the width and height come from the
    // picture its normal texture points to.
    const StageRow picture = elementById(kMainDocument, texture->second);
    const RgbaPixels face = loadPng(kStage + (picture.count("uri") ? picture.at("uri") : ""));
    return {std::stoi(button.at("x")), std::stoi(button.at("y")), face.width, face.height};
}

ScreenRect panelButton(const std::string &attribute) {
    const StageRow panel = elementById(kMainDocument, "pda");
    const auto id = panel.find(attribute);
    return id == panel.end() ? ScreenRect{} : documentButton(id->second);
}
