// The game's element factory: the names it creates and their kinds, the adventure's readers
// reached through it, and the pause-overlay rule for plain containers.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "GameFactoryTest.h"
#include "RecordingPlatform.h"
#include "TempDir.h"
#include "osText.h"
#include "qelAllButton.h"
#include "qelPauseButton.h"
#include "qelXMLExtension.h"
#include "xuiContainer.h"
#include "xuiDocument.h"
#include "xuiNodeSearchTraversal.h"
#include "xuiXMLParser.h"
#include "xuicmnXMLExtension.h"

namespace {

TEST(QelXMLExtensionTest, NamesAndKinds) {
    qelXMLExtension factory;
    std::unique_ptr<xuiNode> button(factory.createElement(u"allbutton"));
    ASSERT_TRUE(button);
    EXPECT_TRUE(button->isKindOf(kKindAllButton));
    std::unique_ptr<xuiNode> container(factory.createElement(u"container"));
    ASSERT_TRUE(container);
    EXPECT_TRUE(container->isKindOf(kKindContainer));
    EXPECT_EQ(factory.createElement(u"ImageFader"), nullptr);
    EXPECT_EQ(factory.createElement(u"imagefader "), nullptr);
    EXPECT_EQ(factory.kindOfElement(u"imagefader"), kKindImageFader);
    EXPECT_EQ(factory.kindOfElement(u"mainmenu"), 0);
    EXPECT_EQ(factory.kindOfElement(u"ImageFader"), 0);
}

using QelXMLExtensionLoadTest = GameFactoryTest;

TEST_F(QelXMLExtensionLoadTest, APauseOverlayGoesToThePauseButtonReadLastBeforeIt) {
    load(R"(<qz:container id="pauseoverlay"/>
      <qz:pausebutton id="first"/><qz:pausebutton id="second"/>
      <qz:container id="eyespypauseoverlay"/>
      <qz:container id="mainoverlaydlg"/>
      <qz:pausebutton id="third"/>
      <qz:allbutton id="pauseoverlay" value="x"/>)");
    EXPECT_EQ(find<qelPauseButton>(u"first")->overlay(), nullptr);
    EXPECT_EQ(find<qelPauseButton>(u"second")->overlay(), find<xuiContainer>(u"eyespypauseoverlay"));
    EXPECT_EQ(find<qelPauseButton>(u"third")->overlay(), nullptr)
        << "another id, or a node of a game kind, changes nothing";
    EXPECT_EQ(find<qelAllButton>(u"pauseoverlay")->value(), u"x") << "a game node reaches its own reader";
}

}  // namespace
