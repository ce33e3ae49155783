// The vocabulary of an element factory as one table: a row per element gives its name, the kind
// its nodes answer, how to create one, and the reader of its attributes with that reader's load
// phase. Creation, the kind of a name and the attribute dispatch all come from the rows, so an
// element is added in one place. The rows stand in dispatch order: a node's attributes go to the
// first row whose kind the node answers (the order matters for a node answering two kinds).
#pragma once
#include <cstdint>
#include <span>
#include <string_view>

#include "xuiNode.h"

class xmlAttributes;
class xuiXMLNodeCache;

// Creates a node of class T with its default state.
template <class T>
xuiNode *xuiCreateNode() {
    return new T;
}

template <class Extension>
struct xuiElement {
    // (parent, node, attributes, cache): reads the node's attributes.
    using Reader = void (Extension::*)(xuiNode *, xuiNode *, const xmlAttributes &, const xuiXMLNodeCache &);

    std::u16string_view name;
    int32_t kind;
    xuiNode *(*create)();  // null: the name creates nothing
    int32_t phase;         // the load phase the reader works in
    Reader read;           // null: a node of this kind ends the dispatch with nothing read
    bool kindByName;       // whether the factory's kindOfElement answers the kind for the name
};

template <class Extension>
class xuiElementTable {
public:
    using Row = xuiElement<Extension>;

    constexpr explicit xuiElementTable(std::span<const Row> rows) : m_rows(rows) {}

    // True when no two rows share a name (for a static_assert beside the rows).
    constexpr bool namesUnique() const {
        for (size_t i = 0; i < m_rows.size(); ++i)
            for (size_t j = i + 1; j < m_rows.size(); ++j)
                if (m_rows[i].name == m_rows[j].name) return false;
        return true;
    }

    // A new node for the name, or null (unknown name, or a row that creates nothing).
    xuiNode *create(std::u16string_view name) const {
        const Row *row = find(name);
        return row && row->create ? row->create() : nullptr;
    }

    // The kind kindOfElement answers for the name: 0 unless its row says so.
    int32_t kindOf(std::u16string_view name) const {
        const Row *row = find(name);
        return row && row->kindByName ? row->kind : 0;
    }

    // Runs the reader of the first row whose kind the node answers, when it has one and the
    // phase is its own; a node answering no row's kind is left alone. Answers whether a row took
    // the node, so that a factory made of several tables asks the next one only when none did.
    bool readAttributes(Extension &extension, xuiNode *parent, xuiNode *node, const xmlAttributes &attributes,
                        const xuiXMLNodeCache &cache, int32_t phase) const {
        for (const Row &row : m_rows) {
            if (!node->isKindOf(row.kind)) continue;
            if (row.read && row.phase == phase) (extension.*row.read)(parent, node, attributes, cache);
            return true;
        }
        return false;
    }

private:
    const Row *find(std::u16string_view name) const {
        for (const Row &row : m_rows)
            if (row.name == name) return &row;
        return nullptr;
    }

    std::span<const Row> m_rows;
};
