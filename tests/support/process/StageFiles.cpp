/*
 * Reads staged XML-like files as plain text and pulls elements out with regular expressions and
 * string searches, with no XML parser. Each function reads its file afresh, narrows the text to a
 * container, mission or single tag where needed, and ends in attributesOf, which turns a tag into
 * a name-to-value map. A file changed between two calls is therefore seen in its new state.
 */
#include "StageFiles.h"

#include <regex>

#include "TempDir.h"

const std::string kStage = std::string(QUENTHIRA_TEST_BUILD_DIR) + "/../stage/";

namespace {

StageRow attributesOf(const std::string &tag) {
    // A value runs to the next double quote, so single-quoted attributes are skipped and entities
    // such as &amp; stay undecoded.
    static const std::regex kAttribute(R"re(([A-Za-z0-9_:]+)="([^"]*)")re");
    StageRow values;
    for (auto a = std::sregex_iterator(tag.begin(), tag.end(), kAttribute); a != std::sregex_iterator(); ++a)
        values[(*a)[1]] = (*a)[2];
    return values;
}

// Empty elements of the name in the text, as their attribute maps.
std::vector<StageRow> rowsIn(const std::string &text, const std::string &element) {
    // The \s after the name keeps "object" from matching "<objects ...", and also passes over an
    // element without attributes.
    const std::regex row("<" + element + R"re(\s([^>]*)/>)re");
    std::vector<StageRow> rows;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), row); it != std::sregex_iterator(); ++it)
        rows.push_back(attributesOf((*it)[1]));
    return rows;
}

}  // namespace

std::vector<StageRow> tableRows(const std::string &file, const std::string &element) {
    return rowsIn(readWholeFile(kStage + file), element);
}

std::vector<StageRow> tableRowsIn(const std::string &file, const std::string &container, const std::string &element) {
    const std::string text = readWholeFile(kStage + file);
    const size_t from = text.find("<container id=\"" + container + "\"");
    if (from == std::string::npos) return {};
    // Without a closing tag find gives npos, and npos - from still exceeds what is left, so substr
    // runs to the end.
    return rowsIn(text.substr(from, text.find("</container>", from) - from), element);
}

StageRow elementById(const std::string &file, const std::string &id) {
    const std::string text = readWholeFile(kStage + file);
    // The leading space keeps a longer attribute name that merely ends in "id" from matching.
    const size_t at = text.find(" id=\"" + id + "\"");
    if (at == std::string::npos) return {};
    const size_t open = text.rfind('<', at);
    return attributesOf(text.substr(open, text.find('>', at) - open));
}

std::vector<std::vector<StageRow>> missionLevels() {
    const std::string text = readWholeFile(kStage + "levels1.xui");
    static const std::regex kMission(R"re(<qz:mission[\s>])re");
    std::vector<std::vector<StageRow>> missions;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), kMission); it != std::sregex_iterator(); ++it) {
        const size_t from = size_t(it->position()), to = text.find("</qz:mission>", from);
        missions.push_back(rowsIn(text.substr(from, to - from), "qz:level"));
    }
    return missions;
}

int midwayFinalMission() {
    const std::string text = readWholeFile(kStage + "levels1.xui");
    static const std::regex kMission(R"re(<qz:mission(\s[^>]*)?>)re");
    int number = 0;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), kMission); it != std::sregex_iterator(); ++it) {
        ++number;
        // Match 0 is the whole opening tag; a mission without attributes gives an empty map but
        // still counts.
        const StageRow mission = attributesOf((*it)[0]);
        if (mission.count("ismidwayfinal") && mission.at("ismidwayfinal") == "true") return number;
    }
    return 0;
}
