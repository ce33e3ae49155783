// A small XML table the generators write beside the art: one root element
// with attributes and one empty element per row, so that documents can be made
// from where the art put things.
#pragma once
#include <string>
#include <utility>
#include <vector>

class XmlTable {
public:
    using Attributes = std::vector<std::pair<std::string, std::string>>;

    XmlTable(std::string root, Attributes attributes) : root_(std::move(root)), attributes_(std::move(attributes)) {}

    void addRow(const std::string &element, Attributes attributes);
    // The whole table as text, rows in the order they were added.
    std::string text() const;
    bool save(const std::string &path) const;

private:
    std::string root_;
    Attributes attributes_;
    std::vector<std::pair<std::string, Attributes>> rows_;
};
