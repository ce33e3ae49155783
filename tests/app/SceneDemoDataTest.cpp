// The hidden-object demo data as packed into the archive: each scene's file and string table bind
// (every id a set, item or image names is there, of the element it must be) and put the things
// where the scene's object table says; the files read through the game's element factory; the
// main document's area holds the object layer, the effect templates and the list's lines where
// the scene controller looks for them; the campaign's levels are these scenes.
#include "DocumentElements.h"
#include "MainDocument.h"
#include "PackedArchiveTest.h"

#include "osText.h"
#include "qelEyeSpyAnimation.h"
#include "qelEyeSpyArea.h"
#include "qelEyeSpyImage.h"
#include "qelEyeSpyObjects.h"
#include "qelEyeSpyPlaylist.h"
#include "qelEyeSpySet.h"
#include "qelHiddenItem.h"
#include "qelImage.h"
#include "qelInteractiveEndItem.h"
#include "qelInteractiveSet.h"
#include "qelInteractiveStartItem.h"
#include "qelLevel.h"
#include "qelMission.h"
#include "qelMissions.h"
#include "qelSpecialItem1.h"
#include "qelXMLExtension.h"
#include "xmlStringParser.h"
#include "xuiDocument.h"
#include "xuiNodeSearchTraversal.h"
#include "xuiTexture.h"
#include "xuiXMLParser.h"
#include "xuicmnXMLExtension.h"
#include "zebvfs.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using Element = ElementList::Element;
using Attributes = std::map<std::u16string, std::u16string>;

const char16_t *const kScenes[] = {u"chalet", u"souk", u"chaletdusk", u"soukdusk", u"chaletnight", u"souknight"};
// The first visit of each place: free play, the two-picture games.
const char16_t *const kPlaces[] = {u"chalet", u"souk"};

// A document's elements with their attributes and an index by id.
struct Document {
    explicit Document(const std::u16string &name) : elements(elementsOf(name)) {
        for (size_t i = 0; i < elements.size(); ++i) {
            const Attributes a = attributesOf(elements[i]);
            if (a.count(u"id") && !byId.emplace(a.at(u"id"), i).second) repeated.insert(a.at(u"id"));
        }
    }
    // The element of that id, or null.
    const Element *find(const std::u16string &id) const {
        const auto found = byId.find(id);
        return found == byId.end() ? nullptr : &elements[found->second];
    }
    Attributes attributes(const std::u16string &id) const {
        const Element *element = find(id);
        return element ? attributesOf(*element) : Attributes{};
    }
    // Whether the id names an element of that local name.
    bool names(const std::u16string &id, const std::u16string &localName) const {
        const Element *element = find(id);
        return element && element->localName() == localName;
    }
    std::vector<size_t> all(const std::u16string &localName) const {
        std::vector<size_t> found;
        for (size_t i = 0; i < elements.size(); ++i)
            if (elements[i].localName() == localName) found.push_back(i);
        return found;
    }
    std::vector<size_t> children(int32_t parent) const {
        std::vector<size_t> found;
        for (size_t i = 0; i < elements.size(); ++i)
            if (elements[i].parent == parent) found.push_back(i);
        return found;
    }
    // Whether the element stands somewhere under the ancestor.
    bool under(size_t element, size_t ancestor) const {
        for (int32_t at = elements[element].parent; at >= 0; at = elements[at].parent)
            if (static_cast<size_t>(at) == ancestor) return true;
        return false;
    }

    std::vector<Element> elements;
    std::map<std::u16string, size_t> byId;  // the first element of each id
    std::set<std::u16string> repeated;      // ids that stand more than once
};

std::vector<std::u16string> commaList(const std::u16string &text) {
    std::vector<std::u16string> parts;
    size_t from = 0;
    for (size_t comma; (comma = text.find(u',', from)) != std::u16string::npos; from = comma + 1)
        parts.push_back(text.substr(from, comma - from));
    parts.push_back(text.substr(from));
    return parts;
}

// The rows of the device panel's table by element and id.
std::map<std::u16string, Attributes> hudLayout() {
    std::map<std::u16string, Attributes> rows;
    for (const Element &element : elementsOf(u"art/hud/layout.xml")) {
        const Attributes row = attributesOf(element);
        if (row.count(u"id")) rows[element.name + u"/" + row.at(u"id")] = row;
    }
    return rows;
}

class SceneDemoDataTest : public PackedArchiveTest {
protected:
    // The texture's picture, through the document's "tex" reference.
    static std::u16string pictureOf(const Document &document, const Attributes &element) {
        if (!element.count(u"tex") || !document.names(element.at(u"tex"), u"texture")) return {};
        return document.attributes(element.at(u"tex"))[u"uri"];
    }
    // A levels document read through the game's factory, as the campaign reads it.
    static std::unique_ptr<xuiDocument> loadLevels(const std::u16string &name) {
        xuiXMLParser parser;
        parser.addExtension(new xuicmnXMLExtension());
        parser.addExtension(qelXMLExtension::make());
        return std::unique_ptr<xuiDocument>(parser.load(name));
    }
    static xmlStringTable sceneStrings(const std::u16string &scene) {
        xmlStringTable strings;
        EXPECT_TRUE(xmlStringParser(strings).load(u"scene_" + scene, u"scene_" + scene + u".xml")) << osToUtf8(scene);
        return strings;
    }
};

// Each thing of the object table stands in the object layer as the element of its role, at the
// table's place and with the table's picture; the picture lies first, under them all. Each set
// names objects of its own kind, each object stands in one set, and its names, from the scene's
// string table, are the table's names of its objects in order; the interactive sets come first;
// a start item refers to its partner, an end item.
TEST_F(SceneDemoDataTest, SceneFilesBindEveryIdToAnElementOfTheRightKind) {
    const auto layout = hudLayout();
    const Attributes list = layout.at(u"spot/list");
    for (const char16_t *scene : kScenes) {
        SCOPED_TRACE(osToUtf8(scene));
        const std::u16string name(scene);
        const Document document(u"scene_" + name + u".kql");
        const std::vector<Element> table = elementsOf(u"art/" + name + u"/objects.xml");
        ASSERT_FALSE(table.empty());
        const xmlStringTable strings = sceneStrings(name);
        EXPECT_TRUE(document.repeated.empty());

        for (const Element &element : document.elements) {
            const Attributes a = attributesOf(element);
            if (!a.count(u"tex")) continue;
            ASSERT_TRUE(document.names(a.at(u"tex"), u"texture")) << osToUtf8(a.at(u"tex"));
            EXPECT_TRUE(inArchive(pictureOf(document, a))) << osToUtf8(a.at(u"tex"));
        }
        const std::vector<size_t> layers = document.all(u"eyespyobjects");
        ASSERT_EQ(layers.size(), 1u);
        const std::vector<size_t> inLayer = document.children(static_cast<int32_t>(layers[0]));
        ASSERT_FALSE(inLayer.empty());
        EXPECT_EQ(document.elements[inLayer[0]].localName(), u"image");
        EXPECT_EQ(pictureOf(document, attributesOf(document.elements[inLayer[0]])),
                  attributesOf(table[0]).at(u"background"));

        std::map<std::u16string, std::u16string> nameOf, roleOf;
        for (size_t i = 1; i < table.size(); ++i) {
            const Attributes row = attributesOf(table[i]);
            const std::u16string &id = row.at(u"id");
            if (table[i].name == u"scenery") {
                // The scenery stands in front of every thing of the layer.
                const Element *scenery = document.find(id + u"_" + name);
                ASSERT_NE(scenery, nullptr);
                EXPECT_EQ(scenery, &document.elements[inLayer.back()]);
                EXPECT_EQ(pictureOf(document, attributesOf(*scenery)), row.at(u"picture"));
                continue;
            }
            SCOPED_TRACE(osToUtf8(id));
            const Element *element = document.find(id);
            ASSERT_NE(element, nullptr);
            EXPECT_EQ(element->localName(), row.at(u"role"));
            EXPECT_EQ(element->parent, static_cast<int32_t>(layers[0]));
            const Attributes a = attributesOf(*element);
            EXPECT_EQ(a.at(u"x"), row.at(u"x"));
            EXPECT_EQ(a.at(u"y"), row.at(u"y"));
            EXPECT_EQ(pictureOf(document, a), row.at(u"picture"));
            if (row.at(u"role") == u"interactivestart") {
                EXPECT_TRUE(document.names(a.at(u"refers"), u"interactiveend"));
                EXPECT_EQ(a.at(u"refers"), row.at(u"partner"));
            }
            nameOf[id] = row.at(u"name");
            roleOf[id] = row.at(u"role");
        }

        const std::vector<size_t> playlists = document.all(u"eyespyplaylist");
        ASSERT_EQ(playlists.size(), 1u);
        EXPECT_GT(playlists[0], layers[0]) << "sets name only images made before them";
        const Attributes playlist = attributesOf(document.elements[playlists[0]]);
        for (const auto &[ours, theirs] : {std::pair{u"px", u"x"}, {u"py", u"y"}, {u"pw", u"w"}, {u"ph", u"h"}})
            EXPECT_EQ(playlist.at(ours), list.at(theirs)) << osToUtf8(ours);
        std::map<std::u16string, int> listed;
        bool plainSeen = false;
        int sets = 0;
        for (size_t index : document.children(static_cast<int32_t>(playlists[0]))) {
            const Element &set = document.elements[index];
            const Attributes a = attributesOf(set);
            SCOPED_TRACE(osToUtf8(a.at(u"id")));
            ++sets;
            const bool interactive = set.localName() == u"interactiveset";
            ASSERT_TRUE(interactive || set.localName() == u"eyespyset");
            EXPECT_FALSE(interactive && plainSeen) << "interactive sets first";
            plainSeen = plainSeen || !interactive;
            const std::vector<std::u16string> objects = commaList(a.at(u"objects"));
            const std::u16string key = a.at(u"itemnamelist").substr(1);
            ASSERT_EQ(a.at(u"itemnamelist")[0], u'@');
            ASSERT_TRUE(strings.count(key)) << osToUtf8(key);
            const std::vector<std::u16string> names = commaList(strings.at(key));
            ASSERT_EQ(names.size(), objects.size());
            EXPECT_EQ(objects.size(), 1u) << "each entry of the list is one named thing";
            for (size_t i = 0; i < objects.size(); ++i) {
                EXPECT_TRUE(document.names(objects[i], interactive ? u"interactivestart" : u"eyespyimage"))
                    << osToUtf8(objects[i]);
                EXPECT_EQ(names[i], nameOf[objects[i]]);
                ++listed[objects[i]];
            }
        }
        // More sets than the list shows, so that each visit lists its own ten.
        EXPECT_GT(sets, 10);
        for (const auto &[id, role] : roleOf)
            if (role == u"eyespyimage" || role == u"interactivestart") {
                EXPECT_EQ(listed[id], 1) << osToUtf8(id);
            }
    }
}

// The scene files read through the game's factory with their string tables: every plain set
// holds its images, each knowing its set, with a name for each; every image has its picture at
// the table's size; the playlist holds one set per listed thing, each of one image and one name, more than
// the list shows; the interactive set holds its start item, which knows its end
// item, hidden until the use shows it; the special and hidden items are of their kinds.
TEST_F(SceneDemoDataTest, SceneFilesReadThroughTheGameFactory) {
    for (const char16_t *scene : kScenes) {
        SCOPED_TRACE(osToUtf8(scene));
        const std::u16string name(scene);
        const xmlStringTable strings = sceneStrings(name);
        xuiXMLParser parser;
        parser.setStringTable(&strings);
        parser.addExtension(new xuicmnXMLExtension());
        parser.addExtension(qelXMLExtension::make());
        const std::unique_ptr<xuiDocument> document(parser.load(u"scene_" + name + u".kql"));
        ASSERT_NE(document, nullptr);
        ASSERT_NE(xuiNodeSearchTraversal::findFirst<qelEyeSpyObjects>(document.get()), nullptr);
        const qelEyeSpyPlaylist *playlist = xuiNodeSearchTraversal::findFirst<qelEyeSpyPlaylist>(document.get());
        ASSERT_NE(playlist, nullptr);
        EXPECT_GT(playlist->childCount(), 10);
        std::map<std::u16string, Attributes> rows;
        for (const Element &element : elementsOf(u"art/" + name + u"/objects.xml"))
            if (element.name == u"object") rows[attributesOf(element).at(u"id")] = attributesOf(element);
        int plainSets = 0;
        size_t images = 0;
        for (const Element &element : Document(u"scene_" + name + u".kql").elements) {
            if (element.localName() != u"eyespyset") continue;
            const std::u16string id = attributesOf(element).at(u"id");
            SCOPED_TRACE(osToUtf8(id));
            const qelEyeSpySet *set = xuiNodeSearchTraversal::findById<qelEyeSpySet>(document.get(), id);
            ASSERT_NE(set, nullptr);
            ++plainSets;
            EXPECT_EQ(set->names().size(), set->images().size());
            EXPECT_EQ(set->images().size(), 1u);
            for (const qelEyeSpyImage *image : set->images()) {
                EXPECT_EQ(image->set(), set);
                const Attributes &row = rows[image->id()];
                ASSERT_NE(image->texture(), nullptr);
                EXPECT_EQ(image->texture()->width(), number(row, u"w")) << osToUtf8(image->id());
                EXPECT_EQ(image->rect().w, number(row, u"w"));
                EXPECT_EQ(image->rect().h, number(row, u"h"));
                EXPECT_EQ(image->rect().x, number(row, u"x"));
            }
            images += set->images().size();
        }
        EXPECT_EQ(playlist->childCount(), plainSets + 1);
        EXPECT_EQ(images, size_t(plainSets));

        for (const auto &[id, row] : rows) {
            SCOPED_TRACE(osToUtf8(id));
            const std::u16string &role = row.at(u"role");
            if (role == u"interactivestart") {
                const auto *start = xuiNodeSearchTraversal::findById<qelInteractiveStartItem>(document.get(), id);
                ASSERT_NE(start, nullptr);
                const auto *set = xuiCast<qelInteractiveSet>(start->set());
                ASSERT_NE(set, nullptr);
                EXPECT_EQ(set->images(), std::vector<qelEyeSpyImage *>{const_cast<qelInteractiveStartItem *>(start)});
                ASSERT_NE(start->endItem(), nullptr);
                EXPECT_EQ(start->endItem()->id(), row.at(u"partner"));
                EXPECT_TRUE(start->endItem()->displayOnActive());
                EXPECT_FALSE(start->endItem()->hasFlags(xuiNode::kNodeFlagRender)) << "the used look waits";
            }
            if (role == u"specialitem1") {
                EXPECT_NE(xuiNodeSearchTraversal::findById<qelSpecialItem1>(document.get(), id), nullptr);
            }
            if (role == u"hiddenitem") {
                EXPECT_NE(xuiNodeSearchTraversal::findById<qelHiddenItem>(document.get(), id), nullptr);
            }
        }
    }
}

// The main document's area: its sounds and fonts, its play rectangle over the picture above the
// panel, the object layer two containers down, the five effect templates under its first child at
// their frame size, the playlist's place and the ten list lines at the panel's cells, the list's
// parchment in the panel's window.
TEST_F(SceneDemoDataTest, TheMainDocumentsAreaHoldsItsLayerTemplatesAndListLines) {
    const Document document(u"envs.kqe");
    const auto layout = hudLayout();
    const std::vector<size_t> areas = document.all(u"eyespyarea");
    ASSERT_EQ(areas.size(), 1u);
    const size_t areaIndex = areas[0];
    const Attributes area = attributesOf(document.elements[areaIndex]);
    for (const char16_t *sound :
         {u"foundsfx", u"notfoundsfx", u"interactivepickupsfx", u"cluerevealsfx", u"itemfillsfx"})
        EXPECT_TRUE(document.names(area.at(sound), u"sfx")) << osToUtf8(sound);
    for (const char16_t *font : {u"font1", u"font2"}) EXPECT_TRUE(document.names(area.at(font), u"font"));
    EXPECT_TRUE(document.names(area.at(u"scorekeeper"), u"score"));
    EXPECT_TRUE(document.names(area.at(u"clockeyespy"), u"clock"));
    const Attributes play = layout.at(u"spot/playarea");
    for (const auto &[ours, theirs] : {std::pair{u"px", u"x"}, {u"py", u"y"}, {u"pw", u"w"}, {u"ph", u"h"}})
        EXPECT_EQ(area.at(ours), play.at(theirs)) << osToUtf8(ours);

    const std::vector<size_t> first = document.children(static_cast<int32_t>(areaIndex));
    ASSERT_FALSE(first.empty());
    ASSERT_EQ(document.elements[first[0]].localName(), u"container");
    const std::vector<size_t> second = document.children(static_cast<int32_t>(first[0]));
    ASSERT_FALSE(second.empty());
    ASSERT_EQ(document.elements[second[0]].localName(), u"container");
    const std::vector<size_t> third = document.children(static_cast<int32_t>(second[0]));
    ASSERT_FALSE(third.empty());
    EXPECT_EQ(document.elements[third[0]].localName(), u"eyespyobjects");

    for (const char16_t *id :
         {u"eyespyanimhint", u"eyespyanimsucess", u"eyespyanimminisucess", u"eyespyanimwrong", u"eyespyanimpda"}) {
        SCOPED_TRACE(osToUtf8(id));
        ASSERT_TRUE(document.names(id, u"eyespyanimation"));
        EXPECT_TRUE(document.under(document.byId.at(id), first[0]));
        const Attributes a = document.attributes(id), strip = layout.at(u"animation/" + std::u16string(id));
        EXPECT_EQ(pictureOf(document, a), strip.at(u"picture"));
        for (const char16_t *side : {u"w", u"framew"}) EXPECT_EQ(a.at(side), strip.at(u"framew"));
        for (const char16_t *side : {u"h", u"frameh"}) EXPECT_EQ(a.at(side), strip.at(u"frameh"));
    }
    const std::vector<size_t> playlists = document.all(u"eyespyplaylist");
    ASSERT_EQ(playlists.size(), 1u);
    EXPECT_TRUE(document.under(playlists[0], areaIndex));
    for (int line = 0; line < 10; ++line) {
        const std::u16string id = u"scroll_line" + osToUtf16(std::to_string(line));
        SCOPED_TRACE(osToUtf8(id));
        ASSERT_TRUE(document.names(id, u"ubimage"));
        EXPECT_TRUE(document.under(document.byId.at(id), areaIndex));
        const Attributes a = document.attributes(id), spot = layout.at(u"spot/" + id);
        EXPECT_EQ(a.at(u"x"), spot.at(u"x"));
        EXPECT_EQ(a.at(u"y"), spot.at(u"y"));
        EXPECT_EQ(pictureOf(document, a), spot.at(u"picture"));
    }
    const Attributes back = document.attributes(u"eyespylistback"), spot = layout.at(u"spot/listback");
    EXPECT_EQ(back.at(u"x"), spot.at(u"x"));
    EXPECT_EQ(back.at(u"y"), spot.at(u"y"));
    EXPECT_EQ(pictureOf(document, back), spot.at(u"picture"));
}

// The main document read through the game's factory: the area takes its five sounds, its two
// fonts, the panel's score keeper and clock and its play rectangle, finds its five effect templates once it has a
// playlist, and its ten list lines are the game's images under it.
TEST_F(SceneDemoDataTest, TheMainDocumentsAreaBindsThroughTheGameFactory) {
    const std::unique_ptr<xuiDocument> document = loadMainDocument();
    ASSERT_NE(document, nullptr);
    qelEyeSpyArea *area = xuiNodeSearchTraversal::findFirst<qelEyeSpyArea>(document.get());
    ASSERT_NE(area, nullptr);
    for (int32_t sound = 0; sound < qelEyeSpyArea::kSoundCount; ++sound)
        EXPECT_NE(area->sound(sound), nullptr) << sound;
    EXPECT_NE(area->font1(), nullptr);
    EXPECT_NE(area->font2(), nullptr);
    EXPECT_NE(area->scoreKeeper(), nullptr);
    EXPECT_NE(area->clock(), nullptr);
    EXPECT_EQ(area->playRect(), xuiRect(0, 0, 1024, 596));
    qelEyeSpyPlaylist *playlist = xuiNodeSearchTraversal::findFirst<qelEyeSpyPlaylist>(area);
    ASSERT_NE(playlist, nullptr);
    area->setPlaylist(playlist);
    area->findAnimationTemplates();
    for (int32_t index = 0; index < qelEyeSpyArea::kTemplateCount; ++index)
        EXPECT_NE(area->animationTemplate(index), nullptr) << index;
    for (int line = 0; line < 10; ++line)
        EXPECT_NE(xuiNodeSearchTraversal::findById<qelImage>(area, u"scroll_line" + osToUtf16(std::to_string(line))),
                  nullptr)
            << line;
}

// The campaign: 22 missions of two levels, a visit to the chalet then one to the souk in an odd
// mission and the souk then the chalet in an even one, the visits by day, at dusk and by night in
// turn, so that no mission plays a scene of the mission before it; each scene of the archive with
// its scene button on the map
// in the level's region. The second level is the final one: it names the mission's mini-game,
// the eleven kinds in order with their first levels and then with their second, a file of the
// archive; an odd mission ends with its scene's spot the difference, an even one with its place
// game; each wins the journal page of its number. The midway final puzzle comes halfway: the
// first mission of the second round of kinds is the one that calls it when it becomes current.
TEST_F(SceneDemoDataTest, TheCampaignPlaysEachMiniGameKindTwiceOverTheDemoScenes) {
    std::map<std::u16string, std::u16string> buttonRegion;
    for (const Element &element : elementsOf(u"art/map/layout.xml"))
        if (element.name == u"scenebutton")
            buttonRegion[attributesOf(element).at(u"id")] = attributesOf(element).at(u"location");
    const char16_t *const kinds[] = {u"tileswap%d.tgl",    u"matchtwo%d.m2g", u"wordsearch%d.wsg", u"tilerot%d.trg",
                                     u"matchthree%d.mtg",  u"jigsaw%d.jsw",   u"simon%d.ssg",      u"mahjong%d.msg",
                                     u"tileswaprot%d.tsr", u"clicktwo%d.c2g", u"blocks%d.bpg"};
    constexpr int32_t kKinds = int32_t(std::size(kinds));
    const std::unique_ptr<xuiDocument> document = loadLevels(u"levels1.xui");
    ASSERT_NE(document, nullptr);
    const qelMissions *missions = xuiNodeSearchTraversal::findFirst<qelMissions>(document.get());
    ASSERT_NE(missions, nullptr);
    EXPECT_EQ(missions->mode, qelMissions::kModeSeekFind);
    ASSERT_EQ(missions->childCount(), 2 * kKinds);
    std::set<std::u16string> playedBefore;
    for (int32_t number = 1; number <= 2 * kKinds; ++number) {
        SCOPED_TRACE(number);
        const qelMission *mission = missions->missionAt(number - 1);
        ASSERT_NE(mission, nullptr);
        ASSERT_EQ(mission->childCount(), 2);
        EXPECT_EQ(mission->isMidwayFinal, number == kKinds + 1);
        const bool odd = number % 2 == 1;
        const std::u16string visit[] = {u"", u"dusk", u"night"};
        const std::u16string chalet = u"chalet" + visit[(number - 1) % 3], souk = u"souk" + visit[(number - 1) % 3];
        const std::u16string scenes[] = {odd ? chalet : souk, odd ? souk : chalet};
        std::set<std::u16string> played;
        for (int32_t index = 0; index < 2; ++index) {
            const qelLevel *level = xuiCast<qelLevel>(mission->levelAt(index));
            ASSERT_NE(level, nullptr);
            EXPECT_EQ(level->location, scenes[index]);
            EXPECT_FALSE(playedBefore.count(level->location)) << "the mission before played it";
            played.insert(level->location);
            EXPECT_TRUE(inArchive(u"scene_" + level->location + u".kql"));
            EXPECT_EQ(buttonRegion[level->location], level->map);
            EXPECT_GT(level->time, 0);
            EXPECT_EQ(level->objects, 10);
            EXPECT_EQ(level->isFinalLevel, index == 1);
        }
        playedBefore = played;
        const qelLevel *last = xuiCast<qelLevel>(mission->levelAt(1));
        const std::u16string kind = kinds[(number - 1) % kKinds];
        const size_t mark = kind.find(u"%d");
        const std::u16string file =
            u"levels/" + kind.substr(0, mark) + (number <= kKinds ? u"1" : u"2") + kind.substr(mark + 2);
        EXPECT_EQ(last->minigame, file);
        EXPECT_TRUE(inArchive(last->minigame)) << osToUtf8(last->minigame);
        EXPECT_EQ(last->journalObject, number);
        if (odd) {
            EXPECT_EQ(last->spotDifference, u"souk");
            EXPECT_TRUE(last->placeGame.empty());
            EXPECT_TRUE(inArchive(u"spot_" + last->spotDifference + u".std"));
            EXPECT_GE(last->stdObjects, 5);
        } else {
            EXPECT_TRUE(last->spotDifference.empty());
            EXPECT_EQ(last->placeGame, u"chalet");
            EXPECT_TRUE(inArchive(u"place_" + last->placeGame + u".pog"));
            EXPECT_GT(last->pogObjects, 0);
        }
    }
}

// The free-play run: unlimited.xui lists the first visit of each place once, in its region, with its count of
// sets the scene's playlist holds and a spot the difference of differences its level has; the
// map's free-play page of the region holds the scene's button, drawn as free play draws it.
TEST_F(SceneDemoDataTest, TheFreePlayRunListsEachSceneWithItsButtonOnItsRegionsPage) {
    const std::unique_ptr<xuiDocument> document = loadLevels(u"unlimited.xui");
    ASSERT_NE(document, nullptr);
    const qelMissions *missions = xuiNodeSearchTraversal::findFirst<qelMissions>(document.get());
    ASSERT_NE(missions, nullptr);
    EXPECT_EQ(missions->mode, qelMissions::kModeUnlimited);
    const auto *levels = xuiCast<xuiContainer>(missions->childAt(0));
    ASSERT_NE(levels, nullptr);
    const Document main(u"envs.kqe");
    std::set<std::u16string> listed;
    for (xuiControl *child : levels->children()) {
        const qelLevel *level = xuiCast<qelLevel>(child);
        ASSERT_NE(level, nullptr);
        SCOPED_TRACE(osToUtf8(level->location));
        EXPECT_TRUE(listed.insert(level->location).second);
        const Document scene(u"scene_" + level->location + u".kql");
        ASSERT_EQ(scene.all(u"eyespyplaylist").size(), 1u);
        EXPECT_EQ(level->sets, int32_t(scene.children(int32_t(scene.all(u"eyespyplaylist")[0])).size()));
        EXPECT_GT(level->stdObjects, 0);
        EXPECT_TRUE(inArchive(u"spot_" + level->location + u".std"));
        const std::u16string button = u"usb_" + level->location;
        ASSERT_TRUE(main.names(button, u"scenebutton"));
        const Attributes a = main.attributes(button);
        EXPECT_EQ(a.at(u"name"), level->location);
        // In free play the button wears its looks itself; its label group starts with the count.
        for (const char16_t *look : {u"texnormal", u"texhover", u"texpushed", u"texdisabled"})
            EXPECT_TRUE(a.count(look) && main.names(a.at(look), u"texture")) << osToUtf8(look);
        ASSERT_TRUE(main.find(a.at(u"scenelabel")));
        const std::vector<size_t> labels = main.children(int32_t(main.byId.at(a.at(u"scenelabel"))));
        ASSERT_FALSE(labels.empty());
        EXPECT_EQ(main.elements[labels[0]].localName(), u"label");
        const size_t page = size_t(main.elements[main.byId.at(button)].parent);
        EXPECT_EQ(attributesOf(main.elements[page]).at(u"id"), level->map);
        EXPECT_EQ(attributesOf(main.elements[size_t(main.elements[page].parent)]).at(u"id"), u"unlimited");
    }
    EXPECT_EQ(listed, (std::set<std::u16string>(std::begin(kPlaces), std::end(kPlaces))));
}

}  // namespace
