/*
 * Reads and edits a save file's text by string and regex search, without parsing it as a document.
 * Replacing a value first reads the old one, and copying values from another file repeats that for
 * each name, so a replacement touches the first match alone.
 */
#include "SaveFileText.h"

#include <regex>

std::string attribute(const std::string &file, const std::string &name) {
    std::smatch match;
    const std::regex pattern(" " + name + "=\"([^\"]*)\"");
    return std::regex_search(file, match, pattern) ? match[1].str() : std::string("(none)");
}

std::string withAttribute(std::string file, const std::string &name, const std::string &value) {
    // The old value is part of the searched text, and the leading space keeps a name from matching
    // the tail of a longer one. A missing attribute makes this search for "(none)", which is
    // normally not found, so the text comes back unchanged.
    const std::string from = " " + name + "=\"" + attribute(file, name) + "\"";
    const size_t at = file.find(from);
    if (at != std::string::npos) file.replace(at, from.size(), " " + name + "=\"" + value + "\"");
    return file;
}

std::string withValuesOf(std::string file, const std::string &other, std::initializer_list<const char *> names) {
    for (const char *name : names) file = withAttribute(file, name, attribute(other, name));
    return file;
}

std::vector<std::string> findRecords(const std::string &file, const std::string &scene, const std::string &list) {
    const size_t from = file.find("<qz:container id=\"" + list + "\">");
    const size_t to = file.find("</qz:container>", from);
    std::vector<std::string> ids;
    if (from == std::string::npos || to == std::string::npos) return ids;
    const std::string records = file.substr(from, to - from);
    // For the scene chalet, a caption such as (chalet:1,2,3):0['lamp'], its quotes written as XML
    // entities, yields lamp, the one captured group.
    const std::regex record("<label caption=\"\\(" + scene +
                            R"re(:[0-9]+,[0-9]+,[0-9]+\):[0-9]\[&apos;([^&]+)&apos;\]"/>)re");
    for (auto it = std::sregex_iterator(records.begin(), records.end(), record); it != std::sregex_iterator(); ++it)
        ids.push_back((*it)[1]);
    return ids;
}
