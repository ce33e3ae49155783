// The demo scenes played through the scene controller of the main document, over the real
// platform library and the packed archive: each scene file put in the area's place as the scene
// loader puts it, its list filled as a fresh scene's, then every thing of the shown list clicked
// on its paint where the scene file puts it (the interactive item carried to its end item) until
// the scene ends; each find recorded once.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "AlphaPoints.h"
#include "PackedArchiveTest.h"
#include "osText.h"
#include "qelEyeSpyArea.h"
#include "qelEyeSpyImage.h"
#include "qelEyeSpyPlaylist.h"
#include "qelEyeSpySet.h"
#include "qelHintInterface.h"
#include "qelInteractiveEndItem.h"
#include "qelInteractiveStartItem.h"
#include "qelKind.h"
#include "qelPlayerProfile.h"
#include "qelShell.h"
#include "qelXMLExtension.h"
#include "xmlStringParser.h"
#include "xuiDocument.h"
#include "xuiEvent.h"
#include "xuiEventTraversal.h"
#include "xuiNodeSearchTraversal.h"
#include "xuiUpdateTraversal.h"
#include "xuiXMLParser.h"
#include "xuicmnXMLExtension.h"

namespace {

// The application as the scene tells it of its end.
class SceneApplication : public qelShell {
public:
    void allObjectsPicked() override { ++allPicked; }
    int allPicked = 0;
};

class StillHint : public qelHintInterface {
public:
    void reset() override {}
    void resetRechargeTime() override {}
};

class DemoScenePlayTest : public PackedArchiveTest {
protected:
    static xuiDocument *read(const std::u16string &name, const xmlStringTable &strings) {
        xuiXMLParser parser;
        parser.setStringTable(&strings);
        parser.addExtension(new xuicmnXMLExtension());
        parser.addExtension(qelXMLExtension::make());
        return parser.load(name);
    }
    // The main document with the scene in the area's place, the area bound as for a fresh visit
    // and its list shown.
    void enter(const std::u16string &scene) {
        xmlStringTable mainStrings, sceneStrings;
        ASSERT_TRUE(xmlStringParser(mainStrings).load(u"main", u"strings.xml"));
        ASSERT_TRUE(xmlStringParser(sceneStrings).load(u"scene_" + scene, u"scene_" + scene + u".xml"));
        main.reset(read(u"envs.kqe", mainStrings));
        sceneDocument.reset(read(u"scene_" + scene + u".kql", sceneStrings));
        ASSERT_TRUE(main && sceneDocument);
        area = xuiNodeSearchTraversal::findFirst<qelEyeSpyArea>(main.get());
        ASSERT_NE(area, nullptr);
        // The main document's placeholders stand aside while the scene's nodes take their place, as
        // the application keeps them for the scene's unload.
        placeholders.clear();
        for (int32_t kind : {kKindEyeSpyObjects, kKindEyeSpyPlaylist}) {
            xuiNode *placeholder = xuiNodeSearchTraversal::findFirst(main.get(), kind);
            qelReplaceNode(placeholder, qelDetachFirstNodeOfKind(sceneDocument.get(), kind));
            placeholders.emplace_back(placeholder);
        }
        playlist = xuiNodeSearchTraversal::findFirst<qelEyeSpyPlaylist>(main.get());
        ASSERT_NE(playlist, nullptr);
        area->setFlag(xuiNode::kNodeFlagsUpdateRenderEvents, true);
        area->setOwner(&app);
        area->setHintButton(&hint);
        area->setPlaylist(playlist);
        area->findAnimationTemplates();
        area->buildObjectIndex();
        area->setName(scene, false);
        area->setProfile(&profile);
        area->resetScene();
        area->restoreFindRecords(false);
        area->refillList();
        area->resetFoundImages();
        area->setState(qelEyeSpySetArea::kListFadingIn);
        for (int frame = 0; frame < 100 && area->state() != qelEyeSpySetArea::kPlaying; ++frame) frames(1);
        ASSERT_EQ(area->state(), qelEyeSpySetArea::kPlaying);
    }
    void frames(int count) {
        for (int frame = 0; frame < count; ++frame) xuiUpdateTraversal(0.033f).apply(main.get());
    }
    void send(xuiEventType type, std::pair<int32_t, int32_t> at) {
        xuiEvent event;
        event.type = type;
        event.button = type == xuiEventMouseButtonDown ? 1 : 0;
        event.x = uint16_t(at.first);
        event.y = uint16_t(at.second);
        xuiEventTraversal(event).apply(main.get());
    }
    void click(std::pair<int32_t, int32_t> at) {
        send(xuiEventMouseButtonDown, at);
        send(xuiEventMouseButtonUp, at);
    }

    SceneApplication app;
    StillHint hint;
    qelPlayerProfile profile;
    std::unique_ptr<xuiDocument> main, sceneDocument;
    std::vector<std::unique_ptr<xuiNode>> placeholders;
    qelEyeSpyArea *area = nullptr;
    qelEyeSpyPlaylist *playlist = nullptr;
};

TEST_F(DemoScenePlayTest, EveryShownThingFoundOnItsPaintEndsTheScene) {
    for (const char16_t *scene : {u"chalet", u"souk", u"chaletdusk", u"soukdusk", u"chaletnight", u"souknight"}) {
        SCOPED_TRACE(osToUtf8(scene));
        enter(scene);
        if (HasFatalFailure()) return;
        // Points on each thing's paint that no other thing covers, taken before anything moves.
        std::vector<const xuiImage *> layer;
        const auto *objects = xuiCast<xuiContainer>(xuiNodeSearchTraversal::findFirst(main.get(), kKindEyeSpyObjects));
        for (int32_t i = 1; i < objects->childCount(); ++i)
            if (const auto *image = xuiCast<xuiImage>(objects->childAt(i))) layer.push_back(image);
        std::map<const xuiImage *, std::pair<int32_t, int32_t>> paint;
        for (size_t i = 0; i < layer.size(); ++i)
            if (auto point = alphaPointOf(layer, i, true)) paint[layer[i]] = *point;

        std::set<std::u16string> shown;
        for (qelEyeSpySet *set : playlist->shown()) {
            ASSERT_NE(set, nullptr);
            EXPECT_TRUE(shown.insert(set->id()).second) << "each set shown once: " << osToUtf8(set->id());
            for (qelEyeSpyImage *image : set->images()) {
                SCOPED_TRACE(osToUtf8(image->id()));
                ASSERT_TRUE(paint.count(image));
                click(paint[image]);
                if (auto *start = xuiCast<qelInteractiveStartItem>(image); start && start->endItem()) {
                    EXPECT_EQ(area->state(), qelEyeSpySetArea::kItemHeld) << "picked up";
                    const xuiRect end = start->endItem()->rect();
                    const std::pair<int32_t, int32_t> target{end.x + end.w / 2, end.y + end.h / 2};
                    frames(2);
                    send(xuiEventMouseMotion, target);
                    click(target);
                    EXPECT_EQ(area->state(), qelEyeSpySetArea::kPlaying) << "used on its end item";
                }
                EXPECT_TRUE(image->found());
                frames(2);
            }
        }
        EXPECT_EQ(shown.size(), 10u);
        for (int frame = 0; frame < 300 && app.allPicked == 0; ++frame) frames(1);
        EXPECT_EQ(app.allPicked, 1);
        size_t listed = 0;
        for (const qelEyeSpySet *set : playlist->shown()) listed += set->images().size();
        const std::vector<std::u16string> records = area->getFindRecords(false);
        EXPECT_EQ(records.size(), listed);
        EXPECT_EQ(listed, 10u) << "the interactive item and nine sets of one thing each";
        for (const std::u16string &record : records)
            EXPECT_EQ(record.rfind(u"(" + std::u16string(scene) + u":", 0), 0u) << osToUtf8(record);
        app.allPicked = 0;
    }
}

}  // namespace
