/*
 * Holds a root element and its rows in memory, turns them into text for saving, and rebuilds them
 * from such text with regular expressions instead of a full XML parser. Writing passes values
 * through escaped() and reading passes them through unescaped(), so the two must know the same
 * four entities. Names are written as they are, and the reading patterns accept just letters,
 * digits and underscores in them.
 */
#include "xmlTable.h"

#include "writeWholeFile.h"

#include <cstdio>
#include <fstream>
#include <regex>
#include <sstream>

// Works character by character, so the & of an entity it has just written is not escaped again:
// a<b&c becomes a&lt;b&amp;c.
std::string XmlTable::escaped(const std::string &text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

namespace {

std::string element(const std::string &name, const XmlTable::Attributes &attributes, bool empty) {
    std::string text = "<" + name;
    for (const auto &[key, value] : attributes) text += " " + key + "=\"" + XmlTable::escaped(value) + "\"";
    return text + (empty ? "/>" : ">");
}

// A single pass from left to right, so decoded text is not decoded twice: &amp;lt; gives &lt; and
// not a bare <. An & that starts none of the four entities is kept as it is.
std::string unescaped(const std::string &text) {
    static const std::pair<const char *, char> kEntities[] = {
        {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}};
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        bool replaced = false;
        if (text[i] == '&')
            for (const auto &[entity, c] : kEntities)
                if (text.compare(i, std::char_traits<char>::length(entity), entity) == 0) {
                    out += c;
                    // One less than the entity's length, since the loop's own ++i steps over the
                    // last character.
                    i += std::char_traits<char>::length(entity) - 1;
                    replaced = true;
                    break;
                }
        if (!replaced) out += text[i];
    }
    return out;
}

// A value ends at the next double quote, which works because escaped() leaves no bare quote inside
// one.
XmlTable::Attributes attributesOf(const std::string &text) {
    static const std::regex kAttribute(R"re(([A-Za-z0-9_]+)="([^"]*)")re");
    XmlTable::Attributes attributes;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), kAttribute); it != std::sregex_iterator(); ++it)
        attributes.emplace_back((*it)[1], unescaped((*it)[2]));
    return attributes;
}

}  // namespace

// With duplicate names the first one wins. An absent attribute and one with an empty value look
// the same to the caller.
std::string XmlTable::Row::value(const std::string &name) const {
    for (const auto &[key, value] : attributes)
        if (key == name) return value;
    return {};
}

// The declaration and the closing tag do not match the element pattern, because ? or / follows
// their opening bracket.
bool XmlTable::load(const std::string &path, XmlTable &table) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in) {
        std::fprintf(stderr, "cannot read %s\n", path.c_str());
        return false;
    }
    const std::string whole = text.str();
    // The root element, then one empty element per row (the declaration is passed over).
    static const std::regex kElement(R"re(<([A-Za-z0-9_]+)((?:\s+[A-Za-z0-9_]+="[^"]*")*)\s*(/?)>)re");
    bool rooted = false;
    for (auto it = std::sregex_iterator(whole.begin(), whole.end(), kElement); it != std::sregex_iterator(); ++it) {
        const Attributes attributes = attributesOf((*it)[2]);
        // The root must be an opening tag without a slash. Until one is found, each match replaces
        // the table, so the caller's old content can be gone even when the result is false.
        if (!rooted) {
            table = XmlTable((*it)[1], attributes);
            rooted = (*it)[3].length() == 0;
            continue;
        }
        table.addRow((*it)[1], attributes);
    }
    if (!rooted) std::fprintf(stderr, "%s holds no table\n", path.c_str());
    return rooted;
}

void XmlTable::addRow(const std::string &name, Attributes attributes) {
    rows_.push_back({name, std::move(attributes)});
}

// The root is written as an opening tag even when there are no rows, so load() still recognises an
// empty table.
std::string XmlTable::text() const {
    std::string text = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n" + element(root_, attributes_, false) + "\n";
    for (const Row &row : rows_) text += "  " + element(row.element, row.attributes, true) + "\n";
    return text + "</" + root_ + ">\n";
}

bool XmlTable::save(const std::string &path) const { return writeWholeFile(path, text()); }
