// A test that loads small documents through the common vocabulary and a game element factory
// (the program's, or a game's FolderElements), as the game loads its own, and finds their nodes
// by class and id. Header-only.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "RecordingPlatform.h"
#include "TempDir.h"
#include "osText.h"
#include "xuiDocument.h"
#include "xuiNodeSearchTraversal.h"
#include "xuiXMLParser.h"
#include "xuicmnXMLExtension.h"

template <class Factory>
class GameFactoryTest : public ::testing::Test {
protected:
    // The body goes inside the root element "xui".
    void load(const std::string &body) {
        xuiXMLParser parser;
        parser.addExtension(new xuicmnXMLExtension());
        parser.addExtension(Factory::make());
        document.reset(parser.load(osToUtf16(dir.write("doc.xui", "<xui>" + body + "</xui>"))));
        ASSERT_TRUE(document);
    }
    template <class T>
    T *find(const std::u16string &id) {
        return xuiNodeSearchTraversal::findById<T>(document.get(), id);
    }

    RecordingPlatform platform;
    TempDir dir;
    std::unique_ptr<xuiDocument> document;
};
