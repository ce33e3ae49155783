/*
 * Treats a save as plain text and finds its parts by pattern, without an XML parser. The changing
 * functions work on a copy and return it, so the caller's text stays as it was. findRecords
 * narrows down what containerCaptions collects.
 */
#include "SaveFileText.h"

#include <regex>

std::string attribute(const std::string &file, const std::string &name) {
    std::smatch match;
    // The leading space keeps "level" from matching the end of "bonusgamelevel". The name goes
    // into the pattern as it is, so it must hold no regex characters.
    const std::regex pattern(" " + name + "=\"([^\"]*)\"");
    return std::regex_search(file, match, pattern) ? match[1].str() : std::string("(none)");
}

std::string withAttribute(std::string file, const std::string &name, const std::string &value) {
    // For a missing attribute this text holds "(none)" and is found nowhere, which leaves the file
    // unchanged.
    const std::string from = " " + name + "=\"" + attribute(file, name) + "\"";
    const size_t at = file.find(from);
    if (at != std::string::npos) file.replace(at, from.size(), " " + name + "=\"" + value + "\"");
    return file;
}

std::string withValuesOf(std::string file, const std::string &other, std::initializer_list<const char *> names) {
    for (const char *name : names) file = withAttribute(file, name, attribute(other, name));
    return file;
}

std::vector<std::string> containerCaptions(const std::string &file, const std::string &id) {
    const size_t from = file.find("<qz:container id=\"" + id + "\">");
    const size_t to = file.find("</qz:container>", from);
    std::vector<std::string> captions;
    if (from == std::string::npos || to == std::string::npos) return captions;
    const std::string labels = file.substr(from, to - from);
    static const std::regex kLabel(R"re(<label caption="([^"]*)"/>)re");
    for (auto it = std::sregex_iterator(labels.begin(), labels.end(), kLabel); it != std::sregex_iterator(); ++it)
        captions.push_back((*it)[1]);
    return captions;
}

std::vector<std::string> findRecords(const std::string &file, const std::string &scene, const std::string &list) {
    // A caption such as (souk:1,20,30):0[&apos;obj_lantern&apos;] gives obj_lantern. The whole
    // caption must match, so records of other scenes are left out.
    const std::regex record("\\(" + scene + R"re(:[0-9]+,[0-9]+,[0-9]+\):[0-9]\[&apos;([^&]+)&apos;\])re");
    std::vector<std::string> ids;
    std::smatch match;
    for (const std::string &caption : containerCaptions(file, list))
        if (std::regex_match(caption, match, record)) ids.push_back(match[1]);
    return ids;
}
