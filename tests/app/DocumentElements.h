// Reading a document as a plain list of its elements with their attributes, for tests that
// check what the demo data's documents name and where.
#pragma once
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "osText.h"
#include "xmlAttributes.h"
#include "xmlParser.h"

// Every element of a document with its attributes, in document order.
class ElementList : public xmlParser {
public:
    struct Element {
        std::u16string name;
        std::vector<std::pair<std::u16string, std::u16string>> attributes;
        int32_t parent = -1;  // the index of the enclosing element; -1 for the root
        // The name without its prefix ("eyespyimage" of "qz:eyespyimage").
        std::u16string localName() const { return name.substr(name.find(u':') + 1); }
    };
    void startElement(const std::u16string &name, const xmlAttributes &attributes) override {
        Element element{name, {}, m_open.empty() ? -1 : m_open.back()};
        for (int32_t i = 0; i < attributes.count(); ++i)
            element.attributes.emplace_back(attributes.nameAt(i), attributes.valueAt(i));
        m_open.push_back(static_cast<int32_t>(elements.size()));
        elements.push_back(std::move(element));
    }
    void endElement(const std::u16string &) override {
        if (!m_open.empty()) m_open.pop_back();
    }
    std::vector<Element> elements;

private:
    std::vector<int32_t> m_open;
};

// The elements of a document of the default mount, in document order (none when it does not parse).
inline std::vector<ElementList::Element> elementsOf(const std::u16string &name) {
    ElementList list;
    EXPECT_TRUE(list.parseFile(name, false)) << osToUtf8(name);
    return list.elements;
}

inline std::map<std::u16string, std::u16string> attributesOf(const ElementList::Element &element) {
    return {element.attributes.begin(), element.attributes.end()};
}

inline int32_t number(const std::map<std::u16string, std::u16string> &attributes, const std::u16string &name) {
    const auto found = attributes.find(name);
    return found == attributes.end() ? -1 : std::stoi(osToUtf8(found->second));
}
