// The scene controller over the real platform library, the packed demo art and the game's
// element factory: which click it takes and what a find does, the hint's recharge after finds,
// the end of a scene once its last animation has ended, hints, and a scene resumed from its
// find records.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AlphaPoints.h"
#include "ArgumentException.h"
#include "PackedArchiveTest.h"
#include "TempDir.h"
#include "osText.h"
#include "qelEyeSpyAnimation.h"
#include "qelEyeSpyArea.h"
#include "qelEyeSpyImage.h"
#include "qelEyeSpyPlaylist.h"
#include "qelEyeSpySet.h"
#include "qelHintInterface.h"
#include "qelInteractiveSet.h"
#include "qelInteractiveStartItem.h"
#include "qelPda.h"
#include "qelPlayerProfile.h"
#include "qelScore.h"
#include "qelShell.h"
#include "qelXMLExtension.h"
#include "xuiDocument.h"
#include "xuiEvent.h"
#include "xuiNodeSearchTraversal.h"
#include "xuiUpdateTraversal.h"
#include "xuiXMLParser.h"
#include "xuicmnXMLExtension.h"

namespace {

// The application as the scene sees it: what it is told.
class SceneApplication : public qelShell {
public:
    void allObjectsPicked() override { ++allPicked; }
    void eyeSpySetFound(qelEyeSpySet *set) override { setsFound.push_back(set); }
    void unlockAchievement(int32_t achievement) override { achievements.push_back(achievement); }
    void setDialogTransition(int32_t state) { m_dialogTransition = state; }

    int allPicked = 0;
    std::vector<qelEyeSpySet *> setsFound;
    std::vector<int32_t> achievements;
};

class CountingHint : public qelHintInterface {
public:
    void reset() override {}
    void resetRechargeTime() override { ++recharges; }
    int recharges = 0;
};

// One findable object of the chalet: its picture and where it stands in the test scene.
struct Object {
    const char *id;
    int32_t x, y;
};

// The sets of a scene, each the objects it lists.
using Sets = std::vector<std::vector<const char *>>;

class EyeSpyAreaTest : public PackedArchiveTest {
protected:
    // A main document with the area (play rectangle 0, 0, 1024 x 600), its two intermediate
    // containers, the object layer with the objects, the five animation templates on a two-frame
    // strip and the ten strike-through lines; then a playlist of the sets, attached to the area
    // as a scene's is.
    // Elements of the object layer and sets of the playlist beyond the plain ones may be added.
    void load(const std::vector<Object> &objects, const Sets &sets, bool index = true,
              const std::string &moreObjects = {}, const std::string &moreSets = {}, const std::string &moreBody = {}) {
        std::string body = R"(<texture id="strip" uri="art/chalet/obj_key.png"/>
            <qz:score id="score"/>)" +
                           moreBody;
        for (const Object &o : objects)
            body += std::string("<texture id=\"t_") + o.id + "\" uri=\"art/chalet/" + o.id + ".png\"/>";
        body += R"(<qz:eyespyarea id="area" px="0" py="0" pw="1024" ph="600" scorekeeper="score">
            <container id="scene"><container id="layers"><qz:eyespyobjects id="objects">)";
        for (const Object &o : objects)
            body += std::string("<qz:eyespyimage id=\"") + o.id + "\" tex=\"t_" + o.id + "\" x=\"" +
                    std::to_string(o.x) + "\" y=\"" + std::to_string(o.y) + "\"/>";
        body += moreObjects + "</qz:eyespyobjects></container>";
        for (const char *id :
             {"eyespyanimhint", "eyespyanimsucess", "eyespyanimminisucess", "eyespyanimwrong", "eyespyanimpda"})
            body += std::string("<qz:eyespyanimation id=\"") + id +
                    "\" tex=\"strip\" framew=\"20\" frameh=\"31\" flags=\"traverse\"/>";
        for (int slot = 0; slot < 10; ++slot)
            body += "<qz:ubimage id=\"scroll_line" + std::to_string(slot) + "\" tex=\"strip\" flags=\"traverse\"/>";
        body += R"(</container></qz:eyespyarea><qz:eyespyplaylist id="playlist" px="100" py="620" pw="160" ph="50">)";
        for (size_t s = 0; s < sets.size(); ++s) {
            std::string ids;
            for (const char *id : sets[s]) ids += std::string(ids.empty() ? "" : ",") + id;
            body += "<qz:eyespyset id=\"set" + std::to_string(s) + "\" objects=\"" + ids + "\" itemnamelist=\"" + ids +
                    "\"/>";
        }
        body += moreSets + "</qz:eyespyplaylist>";
        xuiXMLParser parser;
        parser.addExtension(new xuicmnXMLExtension());
        parser.addExtension(qelXMLExtension::make());
        document.reset(parser.load(osToUtf16(dir.write("scene.xui", "<xui>" + body + "</xui>"))));
        ASSERT_TRUE(document);
        area = find<qelEyeSpyArea>(u"area");
        playlist = find<qelEyeSpyPlaylist>(u"playlist");
        score = find<qelScore>(u"score");
        ASSERT_TRUE(area && playlist && score);
        score->loadScoring(u"scoring.xml");
        area->setOwner(&app);
        area->setHintButton(&hint);
        area->setPlaylist(playlist);
        area->findAnimationTemplates();
        if (index) area->buildObjectIndex();
        area->setName(u"chalet", false);
        area->setProfile(&profile);
    }
    // The list as a resumed scene gives it: each entry names its set's first object and slot.
    void show(const std::vector<std::u16string> &entries) {
        area->resetScene();
        area->restoreFindRecords(false);
        area->restoreListEntries(entries, false);
        area->setState(qelEyeSpySetArea::kPlaying);
    }
    template <class T>
    T *find(const std::u16string &id) {
        return xuiNodeSearchTraversal::findById<T>(document.get(), id);
    }
    qelEyeSpyImage *image(const std::u16string &id) { return find<qelEyeSpyImage>(id); }
    static xuiEvent button(int32_t x, int32_t y, uint8_t which = 1, xuiEventType type = xuiEventMouseButtonDown) {
        xuiEvent event;
        event.type = type;
        event.button = which;
        event.x = uint16_t(x);
        event.y = uint16_t(y);
        return event;
    }
    bool click(std::pair<int32_t, int32_t> point) { return area->handleEvent(button(point.first, point.second)); }
    // Frames of the game's tick over the whole document.
    void frames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            xuiUpdateTraversal update(0.033f);
            update.apply(document.get());
        }
    }
    std::vector<const xuiImage *> images(const std::vector<const char16_t *> &ids) {
        std::vector<const xuiImage *> list;
        for (const char16_t *id : ids) list.push_back(image(id));
        return list;
    }

    TempDir dir;
    std::unique_ptr<xuiDocument> document;
    SceneApplication app;
    CountingHint hint;
    qelPlayerProfile profile;
    qelEyeSpyArea *area = nullptr;
    qelEyeSpyPlaylist *playlist = nullptr;
    qelScore *score = nullptr;
};

// On the real alpha pictures: a point in an object's hole misses it, a point of its outline hits
// it. Where a later drawn object covers an earlier one, the slot order decides, and within a set
// the list order, not the drawing order.
TEST_F(EyeSpyAreaTest, TheAlphaAndThenSlotAndListOrderDecideTheClick) {
    // The key is drawn over the lantern and the heart; the key's set stands in slot 1.
    load({{"obj_lantern", 300, 300}, {"obj_heart", 300, 300}, {"obj_key", 300, 300}, {"obj_horseshoe", 600, 100}},
         {{"obj_lantern", "obj_heart"}, {"obj_key"}, {"obj_horseshoe"}});
    show({u"obj_lantern:0", u"obj_key:1", u"obj_horseshoe:2"});

    const auto hole = alphaPointOf(images({u"obj_horseshoe"}), 0, false);
    ASSERT_TRUE(hole) << "the horseshoe has a gap inside its outline";
    EXPECT_TRUE(click(*hole)) << "a miss is consumed";
    EXPECT_FALSE(image(u"obj_horseshoe")->found());
    EXPECT_EQ(area->liveAnimationCount(), 1u) << "the wrong animation";
    const auto outline = alphaPointOf(images({u"obj_horseshoe"}), 0, true);
    EXPECT_TRUE(click(*outline));
    EXPECT_TRUE(image(u"obj_horseshoe")->found());

    // A point opaque in the key and in both pictures of the first set.
    qelEyeSpyImage *key = image(u"obj_key"), *lantern = image(u"obj_lantern"), *heart = image(u"obj_heart");
    std::pair<int32_t, int32_t> shared{-1, -1};
    const xuiRect keyRect = key->rect();
    for (int32_t y = keyRect.y; y < keyRect.y + keyRect.h && shared.first < 0; ++y)
        for (int32_t x = keyRect.x; x < keyRect.x + keyRect.w && shared.first < 0; ++x)
            if (key->containsPoint(x, y) && lantern->containsPoint(x, y) && heart->containsPoint(x, y)) shared = {x, y};
    ASSERT_GE(shared.first, 0);
    EXPECT_TRUE(click(shared));
    EXPECT_TRUE(lantern->found()) << "slot 0 before slot 1, first in its set's list";
    EXPECT_FALSE(heart->found());
    EXPECT_FALSE(key->found());
    EXPECT_TRUE(click(shared));
    EXPECT_TRUE(heart->found()) << "the set's next image before the later slot";
    EXPECT_TRUE(click(shared));
    EXPECT_TRUE(key->found());
    EXPECT_EQ(area->getFindRecords(false),
              (std::vector<std::u16string>{u"(chalet:0,1,1):2['obj_horseshoe']", u"(chalet:0,1,1):0['obj_lantern']",
                                           u"(chalet:0,1,1):0['obj_heart']", u"(chalet:0,1,1):1['obj_key']"}));
    EXPECT_EQ(score->score(), 400) << "four finds";
    // The found picture flies toward its entry's centre: slot 1 of the grid at (100, 620), 160 x 50.
    EXPECT_EQ(key->parent(), area);
}

// Only a left button pressed inside the play rectangle while playing is the scene's.
TEST_F(EyeSpyAreaTest, ClicksThatAreNotTheScenes) {
    load({{"obj_key", 300, 300}}, {{"obj_key"}});
    show({u"obj_key:0"});
    const auto outline = *alphaPointOf(images({u"obj_key"}), 0, true);
    struct Case {
        const char *name;
        qelEyeSpySetArea::State state;
        xuiEvent event;
    };
    const Case cases[] = {
        {"right button", qelEyeSpySetArea::kPlaying, button(outline.first, outline.second, 3)},
        {"button up", qelEyeSpySetArea::kPlaying, button(outline.first, outline.second, 1, xuiEventMouseButtonUp)},
        {"motion", qelEyeSpySetArea::kPlaying, button(outline.first, outline.second, 0, xuiEventMouseMotion)},
        {"below the play rectangle", qelEyeSpySetArea::kPlaying, button(500, 600)},
        {"not started", qelEyeSpySetArea::kNotStarted, button(outline.first, outline.second)},
        {"waiting for the panel", qelEyeSpySetArea::kWaitingForPanel, button(outline.first, outline.second)},
        {"list fading in", qelEyeSpySetArea::kListFadingIn, button(outline.first, outline.second)},
        {"item held", qelEyeSpySetArea::kItemHeld, button(outline.first, outline.second)},
    };
    for (const Case &c : cases) {
        area->setState(c.state);
        EXPECT_FALSE(area->handleEvent(c.event)) << c.name;
    }
    EXPECT_FALSE(image(u"obj_key")->found());
    EXPECT_FALSE(area->idleNoticeSent());
    EXPECT_EQ(area->liveAnimationCount(), 0u);
    area->setState(qelEyeSpySetArea::kPlaying);
    EXPECT_TRUE(area->handleEvent(button(500, 599))) << "the last row inside; a miss";
    EXPECT_TRUE(area->idleNoticeSent());
}

// Every second find restarts the hint's recharge time: once for two finds, not for one.
TEST_F(EyeSpyAreaTest, TwoFindsRestartTheHintRechargeOnce) {
    load({{"obj_key", 100, 100}, {"obj_cup", 300, 100}, {"obj_star", 500, 100}, {"obj_pretzel", 700, 100}},
         {{"obj_key"}, {"obj_cup"}, {"obj_star"}, {"obj_pretzel"}});
    show({u"obj_key:0", u"obj_cup:1", u"obj_star:2", u"obj_pretzel:3"});
    const std::vector<const xuiImage *> all = images({u"obj_key", u"obj_cup", u"obj_star", u"obj_pretzel"});
    const int expected[] = {0, 1, 1, 2};
    for (size_t find = 0; find < all.size(); ++find) {
        ASSERT_TRUE(click(*alphaPointOf(all, find, true)));
        EXPECT_EQ(hint.recharges, expected[find]) << "after find " << find + 1;
    }
}

// A scene played to its end: every entry found, flown, dimmed, struck through and retired; the
// application hears of each set and, once, that every object was picked, after the last
// animation and not while a dialog fades.
TEST_F(EyeSpyAreaTest, TheSceneEndsOnceAfterItsLastAnimation) {
    const char *ids[] = {"obj_key",   "obj_cup",    "obj_star",  "obj_pretzel", "obj_cowbell",
                         "obj_heart", "obj_candle", "obj_watch", "obj_lantern", "obj_mitten"};
    std::vector<Object> objects;
    Sets sets;
    std::vector<std::u16string> entries;
    for (int i = 0; i < 10; ++i) {
        objects.push_back({ids[i], 60 + 90 * i, 200});
        sets.push_back({ids[i]});
        entries.push_back(osToUtf16(ids[i]) + u":" + osToUtf16(std::to_string(i)));
    }
    load(objects, sets);
    show(entries);
    std::vector<const xuiImage *> all;
    for (const char *id : ids) all.push_back(image(osToUtf16(id)));
    app.setDialogTransition(1);
    for (size_t i = 0; i < all.size(); ++i) ASSERT_TRUE(click(*alphaPointOf(all, i, true))) << i;
    frames(150);
    EXPECT_EQ(app.setsFound.size(), 10u);
    EXPECT_TRUE(playlist->allEntriesRetired());
    EXPECT_EQ(area->liveAnimationCount(), 0u);
    EXPECT_EQ(app.allPicked, 0) << "not while a dialog fades";
    app.setDialogTransition(0);
    frames(1);
    EXPECT_EQ(app.allPicked, 1);
    frames(10);
    EXPECT_EQ(app.allPicked, 1) << "once";
    EXPECT_EQ(profile.totalPickedItems, 10);
}

// The images a hint may point at, by the set's rule.
TEST(EyeSpyHintRuleTest, TheImageOfEachKindOfSet) {
    using Rule = qelEyeSpyArea::HintRule;
    struct Case {
        Rule rule;
        std::vector<bool> found;
        std::vector<int32_t> draws;
        int32_t index;
    };
    const Case cases[] = {
        {Rule::anyUnfound, {false}, {7}, 0},
        {Rule::anyUnfound, {true, false, true}, {0, 3, 5, 7}, 1},  // 0 and 3 are found: drawn again
        {Rule::anyUnfound, {true, true}, {}, -1},
        {Rule::firstUnfound, {true, true, false, false}, {}, 2},
        {Rule::firstUnfound, {false, false}, {}, 0},
        {Rule::multiStep, {false, false}, {}, 0},
        {Rule::multiStep, {true, false}, {}, 1},
        {Rule::multiStep, {true}, {}, -1},
        {Rule::anyUnfound, {}, {}, -1},
    };
    for (const Case &c : cases) {
        size_t next = 0;
        const auto draw = [&] { return next < c.draws.size() ? c.draws[next++] : 0; };
        EXPECT_EQ(qelEyeSpyArea::hintImageIndex(c.rule, c.found, draw), c.index)
            << int(c.rule) << " with " << c.found.size() << " images";
    }
}

// A hint sparkles on an unfound object of the list and charges its penalty once; with the list
// found it does neither. Either way the idle notice is no longer due.
TEST_F(EyeSpyAreaTest, AHintPointsAtAnUnfoundObject) {
    load({{"obj_key", 100, 100}, {"obj_cup", 300, 100}}, {{"obj_key"}, {"obj_cup"}});
    show({u"obj_key:0", u"obj_cup:1"});
    score->setScore(1000, false);
    image(u"obj_key")->setFound(true);
    area->showHint();
    EXPECT_EQ(score->score(), 800);
    ASSERT_EQ(area->liveAnimationCount(), 1u);
    const qelEyeSpyAnimation *hintTemplate = area->animationTemplate(qelEyeSpyArea::kHintTemplate);
    const xuiRect cup = image(u"obj_cup")->rect();
    EXPECT_EQ(hintTemplate->rect().x, cup.x + cup.w / 2 - hintTemplate->rect().w / 2);
    EXPECT_TRUE(area->hintUsed());
    EXPECT_TRUE(area->idleNoticeSent());

    image(u"obj_cup")->setFound(true);
    area->showHint();
    EXPECT_EQ(score->score(), 800);
    EXPECT_EQ(area->liveAnimationCount(), 1u);
}

// Resuming: this visit's finds come back found and hidden in their slots; an earlier visit's
// sets leave a scene that keeps more than nine, else their records are erased.
TEST_F(EyeSpyAreaTest, TheFindRecordsRestoreTheScene) {
    const char *ids[] = {"obj_key",    "obj_cup",     "obj_star",    "obj_cheese",  "obj_acorn",
                         "obj_heart",  "obj_candle",  "obj_watch",   "obj_padlock", "obj_mushroom",
                         "obj_teapot", "obj_cowbell", "obj_lantern", "obj_pretzel", "obj_scissors"};
    for (const size_t count : {14u, 15u}) {
        SCOPED_TRACE(count);
        std::vector<Object> objects;
        Sets sets;
        for (size_t i = 0; i < count; ++i)
            objects.push_back({ids[i], int32_t(30 + 60 * i), 100}), sets.push_back({ids[i]});
        load(objects, sets);
        profile.gamesPlayed = 3;
        profile.missions = 1;
        profile.mission = 2;
        // Five sets an earlier visit found objects of (obj_cup twice).
        std::vector<std::u16string> records = {u"(chalet:3,1,2):4['obj_key']", u"(souk:3,1,2):1['obj_star']",
                                               u"(chalet:3,1,2):12['obj_star']"};
        for (const char16_t *earlier :
             {u"obj_cup", u"obj_cheese", u"obj_acorn", u"obj_cup", u"obj_heart", u"obj_candle"})
            records.push_back(u"(chalet:2,1,1):0['" + std::u16string(earlier) + u"']");
        area->replaceFindRecords(false, records);
        area->restoreFindRecords(false);
        qelEyeSpyImage *key = image(u"obj_key");
        EXPECT_TRUE(key->found());
        EXPECT_TRUE(key->done());
        EXPECT_FALSE(key->hasFlags(xuiNode::kNodeFlagRender));
        EXPECT_EQ(playlist->entry(4), find<qelEyeSpySet>(u"set0"));
        EXPECT_FALSE(image(u"obj_star")->found()) << "another scene's record, and a slot outside the list";
        if (count == 14) {
            // 14 - 5 leaves nine: the records go, their objects can be found again.
            EXPECT_EQ(area->getFindRecords(false), std::vector<std::u16string>(records.begin(), records.begin() + 3));
            EXPECT_NE(area->findSet(u"obj_cup"), nullptr);
            EXPECT_EQ(playlist->childCount(), 14);
        } else {
            EXPECT_EQ(area->getFindRecords(false), records);
            EXPECT_EQ(area->findSet(u"obj_cup"), nullptr) << "the set left the scene and its index";
            EXPECT_EQ(find<qelEyeSpySet>(u"set1"), nullptr);
            EXPECT_EQ(playlist->childCount(), 10);
            area->restoreListEntries({u"obj_cup:3"}, false);
            EXPECT_EQ(playlist->entry(3), nullptr);
        }
    }
}

// A resumed multi-step entry whose first step was used shows its second; an interactive entry
// of an earlier visit leaves the scene with its items gone.
TEST_F(EyeSpyAreaTest, ResumedInteractiveEntries) {
    const char *ids[] = {"obj_key",    "obj_cup",   "obj_star",    "obj_cheese",   "obj_acorn", "obj_heart",
                         "obj_candle", "obj_watch", "obj_padlock", "obj_mushroom", "obj_teapot"};
    std::vector<Object> objects;
    Sets sets;
    for (const char *id : ids) objects.push_back({id, 100, 100}), sets.push_back({id});
    load(objects, sets, true,
         R"(<qz:interactivestart id="obj_step1" tex="t_obj_key"/><qz:interactivestart id="obj_step2" tex="t_obj_key"/>
            <qz:interactivestart id="obj_old" tex="t_obj_key"/>)",
         R"(<qz:interactiveset id="steps" ismultistep="true" objects="obj_step1,obj_step2" itemnamelist="a,b"/>
            <qz:interactiveset id="old" objects="obj_old" itemnamelist="c"/>)");
    const auto item = [&](const std::u16string &id) { return find<qelInteractiveStartItem>(id); };
    qelEyeSpyImage *second = item(u"obj_step2");
    ASSERT_TRUE(second && item(u"obj_old"));
    second->setFlag(xuiNode::kNodeFlagRender, false);
    area->replaceFindRecords(false, {u"(chalet:0,1,1):3['obj_step1']", u"(chalet:0,0,0):1['obj_old']"});
    area->restoreFindRecords(false);
    EXPECT_TRUE(item(u"obj_step1")->found());
    EXPECT_TRUE(second->hasFlags(xuiNode::kNodeFlagsUpdateRender));
    EXPECT_EQ(playlist->entry(3), find<qelInteractiveSet>(u"steps"));
    // 13 sets, one of an earlier visit: 12 stay, so it leaves.
    EXPECT_EQ(find<qelInteractiveSet>(u"old"), nullptr);
    EXPECT_EQ(area->findSet(u"obj_old"), nullptr);
    EXPECT_FALSE(item(u"obj_old")->hasFlags(xuiNode::kNodeFlagRender)) << "its used look";
}

// A started scene waits for the device panel's bar: nothing of the scene runs until the bar stands
// at its raised height; then its list fades in.
TEST_F(EyeSpyAreaTest, TheSceneWaitsForThePanelsBar) {
    load({{"obj_key", 100, 100}}, {{"obj_key"}}, true, {}, {},
         R"(<qz:ubimage id="bar0" x="0" y="700"/>
            <qz:pda id="pda" slidebar0="bar0" slidebaryup0="500" slidebarydown="700"/>)");
    qelPda *panel = find<qelPda>(u"pda");
    ASSERT_TRUE(panel);
    area->setDevicePanel(panel);
    show({u"obj_key:0"});
    area->setState(qelEyeSpySetArea::kWaitingForPanel);
    frames(40);
    EXPECT_EQ(area->state(), qelEyeSpySetArea::kWaitingForPanel);
    EXPECT_FLOAT_EQ(area->idleTimer(), qelEyeSpyArea::kIdleTime) << "the idle time does not run yet";
    panel->raisePanel(0, 0.5f);
    int waited = 0;
    while (area->state() == qelEyeSpySetArea::kWaitingForPanel && waited < 100) frames(1), ++waited;
    EXPECT_EQ(area->state(), qelEyeSpySetArea::kListFadingIn);
    EXPECT_GE(waited * 0.033f, 0.5f) << "once the bar has arrived";
}

// A scene whose objects repeat an id is refused while it loads; the index it began is dropped
// with the playlist.
TEST_F(EyeSpyAreaTest, ARepeatedObjectIdIsRefused) {
    load({{"obj_key", 100, 100}}, {{"obj_key"}, {"obj_key"}}, false);
    try {
        area->buildObjectIndex();
        ADD_FAILURE() << "no exception";
    } catch (const ArgumentException &error) {
        EXPECT_EQ(error.message, u"non unique object id found");
        EXPECT_EQ(error.line, 326);
    }
    area->setPlaylist(nullptr);
    EXPECT_EQ(area->findSet(u"obj_key"), nullptr);
}

}  // namespace
