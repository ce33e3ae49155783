// A small XML table the generators write beside the art: one root element
// with attributes and one empty element per row, so that documents can be made
// from where the art put things. It reads back only what it writes.
#pragma once
#include <string>
#include <utility>
#include <vector>

class XmlTable {
public:
    using Attributes = std::vector<std::pair<std::string, std::string>>;

    struct Row {
        std::string element;
        Attributes attributes;
        // The attribute's value; empty when the row has none of that name.
        std::string value(const std::string &name) const;
    };

    XmlTable(std::string root, Attributes attributes) : root_(std::move(root)), attributes_(std::move(attributes)) {}
    // Reads a table that save() wrote; false (with a message on standard error) when the file
    // cannot be read or is not such a table.
    static bool load(const std::string &path, XmlTable &table);
    // The text with & < > and " as entities, for an attribute or element text.
    static std::string escaped(const std::string &text);

    void addRow(const std::string &element, Attributes attributes);
    // The whole table as text, rows in the order they were added.
    std::string text() const;
    bool save(const std::string &path) const;

    const Attributes &attributes() const { return attributes_; }
    const std::vector<Row> &rows() const { return rows_; }

private:
    std::string root_;
    Attributes attributes_;
    std::vector<Row> rows_;
};
