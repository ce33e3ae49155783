#include "xmlTable.h"

#include "writeWholeFile.h"

namespace {

std::string escaped(const std::string &text) {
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

std::string element(const std::string &name, const XmlTable::Attributes &attributes, bool empty) {
    std::string text = "<" + name;
    for (const auto &[key, value] : attributes) text += " " + key + "=\"" + escaped(value) + "\"";
    return text + (empty ? "/>" : ">");
}

}  // namespace

void XmlTable::addRow(const std::string &name, Attributes attributes) {
    rows_.emplace_back(name, std::move(attributes));
}

std::string XmlTable::text() const {
    std::string text = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n" + element(root_, attributes_, false) + "\n";
    for (const auto &[name, attributes] : rows_) text += "  " + element(name, attributes, true) + "\n";
    return text + "</" + root_ + ">\n";
}

bool XmlTable::save(const std::string &path) const { return writeWholeFile(path, text()); }
