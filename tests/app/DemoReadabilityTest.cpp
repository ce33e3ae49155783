// Every text of the demo's main document reads: each screen (the main menu, the map, the device
// panel, the journal and every dialog) drawn alone through the real platform library, each of its
// texts fits its box with its longest text, and its glyphs stand out from the pixels drawn behind
// them by a contrast of at least 4.5:1 (relative luminance). A failure names the node. The texts
// that nodes draw themselves (the score, the clock, the scene buttons' captions and counts, the
// score pop-ups) are measured the same way, and no dialog covers the place it names nor does a
// text on the map run under a place's medallion. The frames of a few screens are written beside
// the build (screens/) for the README's pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "LabelFit.h"
#include "MiniGameFixtures.h"
#include "NewPlayerApplication.h"
#include "PackedArchiveTest.h"
#include "RecordingAudio.h"
#include "ScopedEnv.h"
#include "ScreenRect.h"
#include "StageFiles.h"
#include "osText.h"
#include "qelClickTwoGameInterface.h"
#include "qelClickTwoNumbers.h"
#include "qelClock.h"
#include "qelDataFormat.h"
#include "qelDialogInterface.h"
#include "qelDialogRegistry.h"
#include "qelEyeSpyArea.h"
#include "qelEyeSpySet.h"
#include "qelEyeSpySetArea.h"
#include "qelFloatingPoints.h"
#include "qelHScoreRow.h"
#include "qelHScoreTable.h"
#include "qelKind.h"
#include "qelMainMenu.h"
#include "qelMap.h"
#include "qelPdaInterface.h"
#include "qelQuenthira.h"
#include "qelSceneButton.h"
#include "qelScore.h"
#include "qelWordSearchRules.h"
#include "xmlStringParser.h"
#include "xuiButton.h"
#include "xuiContainer.h"
#include "xuiDeleteLater.h"
#include "xuiDialog.h"
#include "xuiFrame.h"
#include "xuiImage.h"
#include "xuiLabel.h"
#include "xuiNodeSearchTraversal.h"
#include "xuiTexture.h"
#include "xuiUpdateTraversal.h"
#include "zeb.h"

namespace {

constexpr double kLeastContrast = 4.5;
constexpr int32_t kScreenWidth = 1024;
// The share of a text's glyph pixels that may stand on a weaker background (a stray pixel of a
// busy picture does not fail a text; a tenth of its glyphs does).
constexpr double kWorstShare = 0.1;
// A button's caption keeps this far from either side of the button.
constexpr int32_t kButtonMargin = 8;
// The width of the strips of columns in which a text's glyph cores are found.
constexpr int32_t kStrip = 16;

// A twelve-letter name: the most the name box takes.
constexpr const char16_t *kLongestName = u"WWWWWWWWWWWW";
constexpr const char16_t *kLargestScore = u"999,999";

double channel(uint32_t value) {
    const double c = double(value & 0xffu) / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(uint32_t rgb) {
    return 0.2126 * channel(rgb >> 16) + 0.7152 * channel(rgb >> 8) + 0.0722 * channel(rgb);
}

double contrast(uint32_t a, uint32_t b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

int32_t difference(uint32_t a, uint32_t b) {
    int32_t sum = 0;
    for (int shift : {0, 8, 16}) sum += std::abs(int32_t((a >> shift) & 0xffu) - int32_t((b >> shift) & 0xffu));
    return sum;
}

// The screens the README shows, besides every scene.
const std::set<std::string> kReadmeShots = {"mainmenu", "map", "journal", "beginmission", "missionsummary"};

using Pixels = std::vector<uint32_t>;

// One text node: a label or a button's caption.
struct Text {
    xuiControl *node = nullptr;
    xuiLabel *label = nullptr;
    xuiButton *button = nullptr;
    std::u16string caption() const { return label ? label->caption() : button->caption(); }
    xuiFont *font() const { return label ? label->font() : button->font(); }
    void show(bool shown) const {
        if (label) label->setTextAlpha(shown ? 1.0f : 0.0f);
        if (button) button->setCaptionAlpha(shown ? 1.0f : 0.0f);
    }
};

// What one text measured: its contrast over the pixels behind it (the worst tenth), and whether
// it fits.
struct Measure {
    double contrast = 0;
    int32_t glyphs = 0;
    int32_t width = 0;
    int32_t room = 0;
    xuiRect ink;  // the pixels the text changes, as one box
};

bool meets(const xuiRect &a, const xuiRect &b) {
    return a.w > 0 && a.h > 0 && b.w > 0 && b.h > 0 && a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h &&
           b.y < a.y + a.h;
}

xuiRect rectOf(const ScreenRect &r) { return xuiRect(r.x, r.y, r.w, r.h); }

// A place's medallion on the map (its button's picture without the caption below it), from the
// map's layout table.
struct Medallion {
    std::string scene;
    xuiRect rect;
};

std::vector<Medallion> medallions() {
    std::vector<Medallion> all;
    for (const StageRow &row : tableRows("art/map/layout.xml", "scenebutton"))
        all.push_back({row.at("id"), xuiRect(std::stoi(row.at("hx")), std::stoi(row.at("hy")), std::stoi(row.at("hw")),
                                             std::stoi(row.at("hh")))});
    return all;
}

class DemoReadabilityTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        PackedArchive::mount();
        zebStart();
    }
    static void TearDownTestSuite() { PackedArchive::unmount(); }
    void SetUp() override {
        app.loadStrings();
        ASSERT_NE(app.mainDocumentRoot(), nullptr);
    }
    void TearDown() override {
        app.unloadDocuments();
        xuiDeleteDeferred();
    }

    Pixels frame() {
        std::unique_ptr<xuiTexture> screen = drawScreen(app.rootDocument());
        zebImage *image = screen->image();
        zebSetRenderTarget(zebSetRenderTarget(image));
        Pixels pixels(size_t(image->w) * size_t(image->h));
        for (int y = 0; y < image->h; ++y)
            for (int x = 0; x < image->w; ++x)
                pixels[size_t(y * image->w + x)] =
                    static_cast<const uint32_t *>(image->pixels)[y * image->pitch / 4 + x] & 0xffffffu;
        if (!m_shot.empty()) {
            const std::string folder = std::string(QUENTHIRA_BIN_DIR) + "/screens/";
            std::filesystem::create_directories(folder + "readme");
            zebSaveTexture(image, osToUtf16(folder + m_shot + ".png").c_str());
            // The README's copy at half size, kept small for the repository (tools/screens).
            if (kReadmeShots.count(m_shot) || m_shot.starts_with("scene_")) {
                zebImage *half = zebScaleTexture(image, 0.5, 0.5);
                zebSaveTexture(half, osToUtf16(folder + "readme/" + m_shot + ".png").c_str());
                zebFreeTexture(half);
            }
            m_shot.clear();
        }
        return pixels;
    }

    // Only the screen and the nodes above it are drawn: every node beside them is hidden.
    void showAlone(xuiNode *screen) {
        for (xuiNode *node = screen; node && node->parent(); node = node->parent()) {
            node->setFlag(xuiNode::kNodeFlagRender, true);
            auto *parent = xuiCast<xuiContainer>(node->parent());
            for (int i = 0; parent && i < parent->childCount(); ++i)
                if (parent->childAt(i) != node) parent->childAt(i)->setFlag(xuiNode::kNodeFlagRender, false);
        }
    }

    // Every text the game can write into each label it fills at run time: the longest name the
    // name box takes, a score of 999,999, every rank, place, mission line, level time and page.
    const std::map<std::u16string, std::vector<std::u16string>> &runTimeTexts() {
        if (!m_runTimeTexts.empty()) return m_runTimeTexts;
        auto *map = dynamic_cast<qelMap *>(qelFindFirstNode(kKindMap, app.mainDocumentRoot()));
        EXPECT_NE(map, nullptr);
        if (!map) return m_runTimeTexts;
        const auto format = [&](int32_t line, const std::u16string &value) {
            return qelDataFormat(map->text(line), {value}, 256);
        };
        std::vector<std::u16string> places, travels, firstStops, ranks, missionLines, pages;
        for (const Medallion &medallion : medallions()) {
            const std::u16string place = map->sceneButtonCaption(false, osToUtf16(medallion.scene));
            places.push_back(place);
            travels.push_back(format(qelMap::kMapLocation, place));
            firstStops.push_back(format(qelMap::kMissionStart, place));
        }
        std::vector<std::u16string> rankTitles;
        for (int32_t rank = 0; !map->rankTitle(rank).empty(); ++rank) {
            rankTitles.push_back(map->rankTitle(rank));
            ranks.push_back(std::u16string(kLargestScore) + u" - " + map->rankTitle(rank));
        }
        // The last mission has a line of its own instead of its number.
        const int32_t missions = int32_t(missionLevels().size());
        for (int32_t mission = 1; mission < missions; ++mission)
            missionLines.push_back(qelDataFormat(map->text(qelMap::kBeginMission1), {mission}, 256));
        missionLines.push_back(map->text(qelMap::kBeginMission3));
        for (int32_t page = 1; page <= missions; ++page) pages.push_back(qelDataFormat(u"Page %d", {page}, 256));
        // A bonus level won before the last: its number of the bonus game's levels.
        std::vector<std::u16string> bonusLevels;
        auto *clickTwo =
            dynamic_cast<qelClickTwoGameInterface *>(qelFindFirstNode(kKindClickTwoGame, app.mainDocumentRoot()));
        auto *bonusFormat = xuiCast<xuiLabel>(qelFindNode(u"bonusgameleveltext", kKindLabel, app.mainDocumentRoot()));
        EXPECT_TRUE(clickTwo && bonusFormat);
        for (int32_t level = 1; clickTwo && bonusFormat && level < clickTwo->bonusLevelCount(); ++level)
            bonusLevels.push_back(qelDataFormat(bonusFormat->caption(), {level, clickTwo->bonusLevelCount()}, 256));
        m_runTimeTexts = {
            {u"mm_playername", {u"Welcome, " + std::u16string(kLongestName) + u"!"}},
            {u"mapplayerinfo_playername", {kLongestName}},
            {u"mapplayerinfo_playermissions", {qelDataFormat(u"Missions completed: %d", {missions}, 256)}},
            {u"mapplayerinfo_playerbestscore", {u"Best score: " + std::u16string(kLargestScore)}},
            {u"mapplayerinfo_playerrank", rankTitles},
            {u"endmissionplayername", {kLongestName}},
            {u"deletedialogplayername", {kLongestName}},
            {u"missionplayername", {kLongestName}},
            {u"lbl_location", travels},
            {u"lbl_nextlocation", places},
            {u"lbl_beginmission1", missionLines},
            {u"lbl_beginmission2", {map->text(qelMap::kBeginMission2), map->text(qelMap::kBeginMission4)}},
            {u"lbl_missionstartlocation", firstStops},
            {u"lblrank1", ranks},
            {u"journalitemdata", pages},
            {u"bonusgamelevellabel", bonusLevels},
            // A story level leaves at most its 10 objects, a free-play visit its 15 sets.
            {u"scenebuttoncount", {u"10", u"15"}},
            {u"levelscore", {kLargestScore}},
            {u"timebonus", {kLargestScore}},
            {u"perfectwin", {kLargestScore}},
            {u"totallevelscore", {kLargestScore}},
            {u"totalscore", {kLargestScore}},
            {u"leveltime", {u"00:15:00"}},
        };
        addMiniGameTexts();
        return m_runTimeTexts;
    }

    // The mini-games' run-time labels: any word of every word-search list in any of the list's
    // labels, the match-two counts at their largest (all pairs of the largest level found, and
    // a three-digit number of tries).
    void addMiniGameTexts() {
        xmlStringTable lists;
        EXPECT_TRUE(xmlStringParser(lists).load(u"wordsearch", app.dataFilePath(u"strings.xml", true)));
        std::vector<std::u16string> words;
        for (const auto &[id, list] : lists)
            for (const std::u16string &word : qelWordSearchRules::candidates(list)) words.push_back(word);
        EXPECT_FALSE(words.empty()) << "no word-search list";
        m_runTimeTexts[u"wordsearchlabel"] = words;
        int32_t pairs = 0;
        for (const char *level : {"levels/matchtwo1.m2g", "levels/matchtwo2.m2g"}) {
            const StageRow board = elementById(level, "matchtwolevelboard");
            EXPECT_TRUE(board.count("pairscount")) << level;
            if (board.count("pairscount")) pairs = std::max(pairs, std::stoi(board.at("pairscount")));
        }
        xuiNode *root = app.mainDocumentRoot();
        auto *matchOf = xuiCast<xuiLabel>(qelFindNode(u"m2_labelmatchof", kKindLabel, root));
        auto *matchedIn = xuiCast<xuiLabel>(qelFindNode(u"m2_labelmatchedin", kKindLabel, root));
        ASSERT_TRUE(matchOf && matchedIn);
        m_runTimeTexts[u"m2_labelmatch"] = {qelDataFormat(matchOf->caption(), {pairs}, 256)};
        m_runTimeTexts[u"m2_labelend"] = {qelDataFormat(matchedIn->caption(), {999}, 256)};
    }

    // The key of a label the game fills at run time: its id, for a place button's count on the
    // map what it shows, for a word-search label the list's.
    static std::u16string runTimeKey(const xuiNode *label) {
        const xuiNode *group = label->parent();
        if (group && group->id().ends_with(u"_labels") && label->id().ends_with(u"_count")) return u"scenebuttoncount";
        // The word search's list: any of its labels may show any word.
        if (label->id().starts_with(u"wordsearchlabel")) return u"wordsearchlabel";
        return label->id();
    }

    // A place button shows its caption in one of two labels, the second when the caption is too
    // wide for the first: the one it hides is not drawn.
    static bool hiddenCaption(const xuiNode *label) {
        const xuiNode *captions = label->parent();
        const xuiNode *group = captions ? captions->parent() : nullptr;
        return group && group->id().ends_with(u"_labels") && !label->hasFlags(xuiNode::kNodeFlagRender);
    }

    static std::u16string widest(xuiFont *font, const std::vector<std::u16string> &texts) {
        std::u16string widestText;
        for (const std::u16string &text : texts)
            if (widestText.empty() || widestLine(font, text) > widestLine(font, widestText)) widestText = text;
        return widestText;
    }

    // The texts of a screen, each shown with its ancestors up to the screen (a text the game
    // shows in one state only is measured too); run-time texts get their longest.
    std::vector<Text> textsOf(xuiNode *screen) {
        std::vector<Text> texts;
        for (xuiNode *node : xuiNodeSearchTraversal::findAll(screen, kKindControl)) {
            Text text;
            text.node = xuiCast<xuiControl>(node);
            text.label = node->isKindOf(kKindLabel) ? xuiCast<xuiLabel>(node) : nullptr;
            text.button = node->isKindOf(kKindButton) ? xuiCast<xuiButton>(node) : nullptr;
            if (!text.label && !text.button) continue;
            if (hiddenCaption(node)) continue;
            // A label that holds its format in the data until the game fills it is measured with
            // its longest run-time text too.
            const auto runTime = text.label ? runTimeTexts().find(runTimeKey(node)) : runTimeTexts().end();
            if (text.label && (text.label->caption().empty() || runTime != runTimeTexts().end())) {
                const auto texts = runTime;
                if (texts == runTimeTexts().end()) {
                    ADD_FAILURE() << nameOf(node, screen) << " is written at run time and has no longest text";
                    continue;
                }
                text.label->setCaption(widest(text.font(), texts->second));
            }
            if (text.caption().empty() || !text.font()) continue;
            for (xuiNode *up = node; up && up != screen->parent(); up = up->parent()) {
                up->setFlag(xuiNode::kNodeFlagRender, true);
                if (auto *container = xuiCast<xuiContainer>(up); container && up != node) container->setAlpha(1.0f);
            }
            if (text.button) text.button->setAlpha(1.0f);
            texts.push_back(text);
        }
        return texts;
    }

    // The contrast of a text's glyphs over the pixels behind them (the worst tenth).
    static void glyphContrast(const Pixels &shown, const Pixels &behind, Measure &m) {
        // The strongest change in each strip of columns: a text over a light and a dark part of a
        // picture has its cores found over both, not only where it changes the picture most.
        std::vector<int32_t> strongest(kScreenWidth / kStrip + 1, 0);
        for (size_t i = 0; i < shown.size(); ++i) {
            int32_t &strip = strongest[i % kScreenWidth / kStrip];
            strip = std::max(strip, difference(shown[i], behind[i]));
        }
        std::vector<double> ratios;
        // The glyphs' cores: the pixels the text changes most, where its colour is nearly whole.
        for (size_t i = 0; i < shown.size(); ++i)
            if (const int32_t most = strongest[i % kScreenWidth / kStrip];
                most > 0 && difference(shown[i], behind[i]) * 4 >= most * 3)
                ratios.push_back(contrast(shown[i], behind[i]));
        std::sort(ratios.begin(), ratios.end());
        int32_t left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
        for (size_t i = 0; i < shown.size(); ++i) {
            if (shown[i] == behind[i]) continue;
            const int32_t x = int32_t(i % kScreenWidth), y = int32_t(i / kScreenWidth);
            left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
        }
        m.ink = right < 0 ? xuiRect() : xuiRect(left, top, right - left + 1, bottom - top + 1);
        m.glyphs = int32_t(ratios.size());
        m.contrast = ratios.empty() ? 0.0 : ratios[size_t(double(ratios.size()) * kWorstShare)];
    }

    Measure measure(const Text &text, const Pixels &behind) {
        Measure m;
        text.show(true);
        const Pixels shown = frame();
        text.show(false);
        glyphContrast(shown, behind, m);
        m.width = widestLine(text.font(), text.caption());
        m.room = text.label ? text.label->rect().w : text.button->rect().w - 2 * kButtonMargin;
        return m;
    }

    // The path of ids from the screen down to the node, for a failure's message.
    static std::string nameOf(const xuiNode *node, const xuiNode *screen) {
        std::string name;
        for (const xuiNode *up = node; up && up != screen->parent(); up = up->parent())
            name = (up->id().empty() ? std::string("?") : osToUtf8(up->id())) + (name.empty() ? "" : "/") + name;
        return name;
    }

    // Measures every text of the screen and writes one line of figures per screen; answers each
    // text with its figures.
    // The nodes under are drawn behind the screen, as the player sees it there.
    std::vector<std::pair<Text, Measure>> check(xuiNode *screen, const std::string &shot = {},
                                                const std::vector<xuiNode *> &under = {}) {
        std::vector<std::pair<Text, Measure>> measured;
        EXPECT_NE(screen, nullptr);
        if (!screen) return measured;
        showAlone(screen);
        for (xuiNode *node : under) node->setFlag(xuiNode::kNodeFlagRender, true);
        const std::vector<Text> texts = textsOf(screen);
        for (const Text &text : texts) text.show(false);
        const Pixels behind = frame();
        double worst = 1e9;
        int32_t fits = 0;
        for (const Text &text : texts) {
            const Measure m = measure(text, behind);
            const std::string name = nameOf(text.node, screen);
            if (m.glyphs > 0) {
                EXPECT_GE(m.contrast, kLeastContrast) << name << " \"" << osToUtf8(text.caption()) << "\"";
                worst = std::min(worst, m.contrast);
            }
            EXPECT_LE(m.width, m.room) << name << " \"" << osToUtf8(text.caption()) << "\" is cut";
            if (text.label) expectFits(*text.label, text.caption());
            fits += m.width <= m.room;
            measured.emplace_back(text, m);
        }
        std::printf("readability %s: %zu texts, least contrast %.2f:1, %d of %zu fit\n", nameOf(screen, screen).c_str(),
                    texts.size(), texts.empty() ? 0.0 : worst, fits, texts.size());
        if (!shot.empty()) {
            // The picture shows one text of those the game shows in turn at one place: the one
            // drawn last, over the others' faces.
            std::vector<xuiRect> places;
            for (auto it = texts.rbegin(); it != texts.rend(); ++it) {
                const Text &text = *it;
                const xuiRect place = text.node->rect();
                const bool taken = std::any_of(places.begin(), places.end(), [&](const xuiRect &r) {
                    return r.x == place.x && r.y == place.y && r.w == place.w && r.h == place.h;
                });
                text.show(!taken);
                places.push_back(place);
            }
            m_shot = shot;
            frame();
        }
        screen->setFlag(xuiNode::kNodeFlagRender, false);
        return measured;
    }

    // A text a node draws itself: the screen as it stands with the node drawn and without it.
    Measure drawnBy(xuiNode *node, xuiFont *font, const std::u16string &text, int32_t room) {
        node->setFlag(xuiNode::kNodeFlagRender, false);
        const Pixels behind = frame();
        node->setFlag(xuiNode::kNodeFlagRender, true);
        const Pixels shown = frame();
        Measure m;
        glyphContrast(shown, behind, m);
        m.width = font ? widestLine(font, text) : 0;
        m.room = room;
        return m;
    }

    static void expectReads(const Measure &m, const std::string &name, const std::u16string &text) {
        EXPECT_GT(m.glyphs, 0) << name << " draws nothing";
        EXPECT_GE(m.contrast, kLeastContrast) << name << " \"" << osToUtf8(text) << "\"";
        EXPECT_LE(m.width, m.room) << name << " \"" << osToUtf8(text) << "\" is cut";
        std::printf("readability %s \"%s\": contrast %.2f:1, %d of %d px\n", name.c_str(), osToUtf8(text).c_str(),
                    m.contrast, m.width, m.room);
    }

    RecordingAudio audio;
    NewPlayerApplication<qelQuenthira> app;
    std::string m_shot;
    std::map<std::u16string, std::vector<std::u16string>> m_runTimeTexts;
};

TEST_F(DemoReadabilityTest, TheMainMenuMapPanelAndJournalRead) {
    xuiNode *root = app.mainDocumentRoot();
    // The main menu once its board has slid away: no edge of the board stays on the screen.
    auto *menu = dynamic_cast<qelMainMenu *>(qelFindFirstNode(kKindMainMenu, root));
    ASSERT_NE(menu, nullptr);
    menu->startIntro();
    for (int frame = 0; frame < 1000 && menu->introState() == qelMainMenu::kIntroBoardSliding; ++frame)
        menu->update(0.033f);
    const xuiRect board = xuiCast<xuiImage>(qelFindNode(u"mm_surfboard", kKindImage, root))->getRect(true);
    EXPECT_LE(board.x + board.w, 0) << "the board's right edge stays on the screen";
    check(menu, "mainmenu");
    // The map with the picture of its first place.
    auto *backgrounds = xuiCast<xuiContainer>(qelFindNode(u"mapbackgrounds", kKindContainer, root));
    ASSERT_TRUE(backgrounds && backgrounds->childCount() > 0);
    backgrounds->childAt(0)->setFlag(xuiNode::kNodeFlagRender, true);
    // Every place's button with its caption and count, as the map shows the places of a mission.
    xuiNode *places = qelFindNode(u"seekandfind", kKindContainer, root);
    ASSERT_NE(places, nullptr);
    for (xuiNode *node : xuiNodeSearchTraversal::findAll(places, kKindSceneButton)) {
        auto *button = dynamic_cast<qelSceneButton *>(node);
        ASSERT_NE(button, nullptr);
        qelSetSceneButtonEnabled(true, button, false);
        button->setCount(10);
    }
    xuiNode *map = qelFindFirstNode(kKindMap, root);
    const auto texts = check(map);
    // No text of the map runs under a medallion but the medallion's own caption and count.
    for (const Medallion &medallion : medallions())
        for (const auto &[text, m] : texts) {
            // The story map's button and the free-play map's.
            const std::u16string own = u"sb_" + osToUtf16(medallion.scene) + u"_labels";
            bool ofIt = false;
            for (const xuiNode *up = text.node; up; up = up->parent())
                ofIt = ofIt || up->id() == own || up->id() == u"u" + own;
            EXPECT_TRUE(ofIt || !meets(m.ink, medallion.rect))
                << nameOf(text.node, map) << " \"" << osToUtf8(text.caption()) << "\" runs under " << medallion.scene;
        }
    // The picture: the map of a mission (the free-play page and its call hidden) for a player
    // of an ordinary name.
    showAlone(map);
    for (const auto &[text, m] : texts) text.show(true);
    for (const char16_t *id : {u"unlimited", u"map_unlimitedtext"})
        qelFindNode(id, kKindControl, map)->setFlag(xuiNode::kNodeFlagRender, false);
    xuiCast<xuiLabel>(qelFindNode(u"mapplayerinfo_playername", kKindLabel, map))->setCaption(u"Mira");
    m_shot = "map";
    frame();
    map->setFlag(xuiNode::kNodeFlagRender, false);
    check(qelFindFirstNode(kKindPda, root));
    check(qelFindFirstNode(kKindJournal, root), "journal");
}

TEST_F(DemoReadabilityTest, EveryDialogReads) {
    const std::vector<xuiNode *> dialogs = xuiNodeSearchTraversal::findAll(app.mainDocumentRoot(), kKindDialog);
    EXPECT_GT(dialogs.size(), 50u);
    for (xuiNode *dialog : dialogs) {
        SCOPED_TRACE(osToUtf8(dialog->id()));
        auto *panel = dynamic_cast<qelDialogInterface *>(dialog);
        ASSERT_TRUE(panel && panel->overlay());
        // The dialogs over the map are measured over the map of the place (the summary's, where
        // the mission ended), under their shade, as the player sees them.
        const std::map<std::u16string, std::string> overTheMap = {
            {u"missionSummaryDlg", "missionsummary"}, {u"beginMissionDlg", "beginmission"}, {u"nextLocationDlg", ""}};
        const auto onMap = overTheMap.find(dialog->id());
        if (onMap == overTheMap.end()) {
            check(panel->overlay());
            continue;
        }
        xuiNode *root = app.mainDocumentRoot();
        check(panel->overlay(), onMap->second,
              {qelFindFirstNode(kKindMap, root), qelFindNode(u"switzerland", kKindImage, root), panel->frame()});
    }
}

// Every mini-game's screen of the main document, its run-time labels filled with their longest
// texts (the words of the word-search lists, the match-two counts); the frames are written
// beside the build (screens/minigame_<id>.png).
TEST_F(DemoReadabilityTest, EveryMiniGameScreenReads) {
    const char16_t *const screens[] = {
        u"spotdiffgame",          u"placegame",         u"tilegame",       u"tilerotgame",
        u"tileswapandrotategame", u"matchtwogame",      u"wordsearchgame", u"mahjonggame",
        u"clicktwogame",          u"matchthreegame",    u"simonsaysgame",  u"matchonegame",
        u"blockpuzzlegame",       u"jswgame",           u"finaljswgame",   u"finalpuzzle",
        u"finalsilhouettepuzzle", u"midwayfinalpuzzle",
    };
    for (const char16_t *id : screens) {
        SCOPED_TRACE(osToUtf8(id));
        xuiNode *screen = qelFindNode(id, kKindContainer, app.mainDocumentRoot());
        ASSERT_NE(screen, nullptr);
        check(screen, "minigame_" + osToUtf8(id));
    }
}

// The dialogs that name a place stand clear of its button on the map, for every mission of the
// campaign: the first look at the map (every place), the next mission's dialog (the
// mission's first place) and the next place's dialog (each place).
TEST_F(DemoReadabilityTest, NoDialogCoversThePlaceItNames) {
    using D = qelDialogRegistry;
    const auto panelOf = [&](int32_t slot) {
        auto *panel = dynamic_cast<qelDialogInterface *>(app.dialog(slot));
        return panel && panel->overlay() ? xuiContainer::asChild(panel->overlay())->rect() : xuiRect();
    };
    const auto missions = missionLevels();
    ASSERT_GT(missions.size(), 1u);
    const auto expectClear = [&](int32_t slot, const std::string &place, size_t mission) {
        const xuiRect dialog = panelOf(slot);
        const xuiRect button = rectOf(sceneButton(place));
        ASSERT_GT(dialog.w, 0) << osToUtf8(std::u16string(D::kIds[slot]));
        ASSERT_GT(button.w, 0) << place;
        EXPECT_FALSE(meets(dialog, button))
            << osToUtf8(std::u16string(D::kIds[slot])) << " covers " << place << " in mission " << mission;
    };
    // The first look asks the player to click a place: it covers none.
    for (const Medallion &medallion : medallions()) expectClear(D::kHowToPlayGameDlg, medallion.scene, 1);
    for (size_t mission = 0; mission < missions.size(); ++mission) {
        if (mission > 0) expectClear(D::kBeginMissionDlg, missions[mission].front().at("location"), mission + 1);
        for (const StageRow &level : missions[mission])
            expectClear(D::kNextLocationDlg, level.at("location"), mission + 1);
    }
}

// The score plate holds the largest score the demo reaches, readable on the plate.
TEST_F(DemoReadabilityTest, TheScoreReadsOnItsPlate) {
    xuiNode *root = app.mainDocumentRoot();
    auto *score = xuiCast<qelScore>(qelFindFirstNode(kKindScore, root));
    ASSERT_NE(score, nullptr);
    showAlone(qelFindFirstNode(kKindPda, root));
    score->setScore(999999, false);
    Measure m = drawnBy(score, nullptr, {}, score->rect().w);
    const std::u16string drawn = score->label().caption();
    ASSERT_NE(score->label().font(), nullptr);
    EXPECT_EQ(drawn.find(u"999,999") != std::u16string::npos, true) << osToUtf8(drawn);
    m.width = widestLine(score->label().font(), drawn);
    expectReads(m, "scorekeeper", drawn);
}

// A score pop-up reads over the lightest and the darkest things a scene has behind it (a white
// tablecloth, dark wood), and one started at the screen's right edge is moved in whole.
TEST_F(DemoReadabilityTest, TheScorePopupsReadOverLightAndDark) {
    xuiNode *root = app.mainDocumentRoot();
    auto *points = xuiCast<qelFloatingPoints>(qelFindFirstNode(kKindFloatingPoints, root));
    auto *backdrop = xuiCast<xuiFrame>(qelFindNode(u"missionsummarydlgshade", kKindFrame, root));
    ASSERT_TRUE(points && backdrop && points->line(0).font());
    const struct {
        const char *name;
        int32_t red, green, blue;
        const char16_t *text;
        int32_t x;
        const char *shot;
    } rows[] = {
        {"white tablecloth", 255, 255, 255, u"+ 100", 400, "popup-light"},
        {"dark wood", 0x3a, 0x24, 0x14, u"+ 100", 400, "popup-dark"},
        {"at the right edge", 0x3a, 0x24, 0x14, u"+ 1,000", 1000, "popup-edge"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        backdrop->setColor(row.red, row.green, row.blue);
        backdrop->setAlpha(255);
        showAlone(backdrop);
        points->setLineText(0, row.text);
        points->placeLine(0, row.x, 300, qelScore::kPopupWidth);
        points->start(3.0f, 1);
        const std::vector<xuiNode *> running = xuiNodeSearchTraversal::findAll(root, kKindFloatingPoints);
        ASSERT_GT(running.size(), 1u);
        xuiNode *copy = running.back();
        ASSERT_NE(copy, points);
        const Measure m = drawnBy(copy, points->line(0).font(), row.text, kScreenWidth);
        expectReads(m, std::string("scorepoints over ") + row.name, row.text);
        // Whole: the drawn text is as wide as its glyphs, and ends inside the screen.
        EXPECT_GE(m.ink.w, m.width - 2) << "cut to " << m.ink.w << " of " << m.width << " px";
        EXPECT_LE(m.ink.x + m.ink.w, kScreenWidth);
        m_shot = row.shot;
        frame();
        copy->setFlag(xuiNode::kNodeFlagRender, false);
    }
}

// The device panel's clock draws its own text: its digits stand on the plate's plain face (none
// on the plate's hourglass), read on it, and fit their box.
TEST_F(DemoReadabilityTest, TheClockReadsBesideItsHourglass) {
    xuiNode *root = app.mainDocumentRoot();
    auto *clock = xuiCast<qelClock>(qelFindFirstNode(kKindClock, root));
    ASSERT_TRUE(clock && clock->label().font());
    showAlone(qelFindFirstNode(kKindPda, root));
    clock->setFlag(xuiNode::kNodeFlagRender, false);
    const Pixels behind = frame();
    clock->setFlag(xuiNode::kNodeFlagRender, true);
    const Pixels shown = frame();
    Measure m;
    glyphContrast(shown, behind, m);
    EXPECT_GE(m.contrast, kLeastContrast);
    // The face: the colour most of the drawn pixels stand on.
    std::vector<uint32_t> under;
    for (size_t i = 0; i < shown.size(); ++i)
        if (shown[i] != behind[i]) under.push_back(behind[i]);
    ASSERT_FALSE(under.empty());
    std::vector<uint32_t> sorted = under;
    std::nth_element(sorted.begin(), sorted.begin() + long(sorted.size() / 2), sorted.end());
    const uint32_t face = sorted[sorted.size() / 2];
    const auto offFace =
        std::count_if(under.begin(), under.end(), [&](uint32_t c) { return difference(c, face) > 60; });
    EXPECT_EQ(offFace, 0) << "pixels of the clock's digits stand off the plate's face";
    EXPECT_LE(widestLine(clock->label().font(), qelClock::timeText({}, 15 * 60)), clock->rect().w);
}

// Every name a scene's list shows fits its cell of the device panel, in the font the list draws
// it in: the area's first font, or its second for a name too wide in the first.
TEST_F(DemoReadabilityTest, ListedNamesFitTheirCells) {
    auto *area = dynamic_cast<qelEyeSpyArea *>(qelFindFirstNode(kKindEyeSpyArea, app.mainDocumentRoot()));
    ASSERT_TRUE(area && area->font1() && area->font2());
    for (const std::string scene : {"chalet", "souk", "chaletdusk", "soukdusk", "chaletnight", "souknight"}) {
        const StageRow playlist = elementById("scene_" + scene + ".kql", "playlist_" + scene);
        ASSERT_TRUE(playlist.count("pw")) << scene;
        const int32_t cell = std::stoi(playlist.at("pw"));
        int32_t widest = 0;
        std::string widestName;
        for (const StageRow &row : tableRows("art/" + scene + "/objects.xml", "object")) {
            if (row.at("role") != "eyespyimage" && row.at("role") != "interactivestart") continue;
            const std::u16string name = osToUtf16(row.at("name"));
            xuiFont *font = qelEyeSpySet::nameFont(widestLine(area->font1(), name), area->font1(), area->font2());
            const int32_t width = widestLine(font, name);
            EXPECT_LE(width, cell) << scene << ": " << row.at("id") << " \"" << row.at("name") << "\" is cut";
            if (width > widest) widest = width, widestName = row.at("name");
        }
        std::printf("readability list of %s: widest name \"%s\" %d of %d px\n", scene.c_str(), widestName.c_str(),
                    widest, cell);
    }
}

// Each scene as the player first sees it: its picture under the raised device panel with the
// list faded in. The list's names read on the panel's parchment; the frame is written beside the
// build (screens/scene_<id>.png). The list is dealt from a fixed seed, so the pictures are the
// same on every run.
TEST_F(DemoReadabilityTest, EverySceneReadsWithItsList) {
    const ScopedEnv seed("XUI_RANDOM_SEED", "29");
    xuiNode *root = app.mainDocumentRoot();
    qelPlayerProfile &player = app.newPlayer();
    for (const std::string scene : {"chalet", "souk", "chaletdusk", "soukdusk", "chaletnight", "souknight"}) {
        SCOPED_TRACE(scene);
        app.loadScene(osToUtf16(scene));
        auto *area = dynamic_cast<qelEyeSpyArea *>(qelFindFirstNode(kKindEyeSpyArea, root));
        auto *panel = app.devicePanel();
        ASSERT_TRUE(area && panel);
        area->setFlag(xuiNode::kNodeFlagsUpdateRenderEvents, true);
        area->setProfile(&player);
        area->resetScene();
        area->refillList();
        area->resetFoundImages();
        area->setState(qelEyeSpySetArea::kListFadingIn);
        panel->raisePanel(0, 0.0f);
        xuiNode *pda = qelFindFirstNode(kKindPda, root);
        for (int step = 0; step < 100 && area->state() != qelEyeSpySetArea::kPlaying; ++step) {
            xuiUpdateTraversal(0.033f).apply(area);
            xuiUpdateTraversal(0.033f).apply(pda);
        }
        ASSERT_EQ(area->state(), qelEyeSpySetArea::kPlaying);
        // Only the scene and the panel: the first visit's help dialog and its shade wait.
        showAlone(area);
        for (xuiNode *node : xuiNodeSearchTraversal::findAll(root, kKindFrame))
            node->setFlag(xuiNode::kNodeFlagRender, false);
        pda->setFlag(xuiNode::kNodeFlagRender, true);
        xuiNode *list = qelFindFirstNode(kKindEyeSpyPlaylist, area);
        ASSERT_NE(list, nullptr);
        const Measure m = drawnBy(list, nullptr, {}, 0);
        EXPECT_GT(m.glyphs, 0) << "the list draws nothing";
        EXPECT_GE(m.contrast, kLeastContrast) << "the list of " << scene;
        std::printf("readability scene %s: list contrast %.2f:1\n", scene.c_str(), m.contrast);
        m_shot = "scene_" + scene;
        frame();
        app.loadScene({});
    }
}

// The high-score rows draw their cells in the places of the column heads: each column holds its
// longest cell, and no column runs into the next. The frame shows a row of the longest cells
// (screens/highscores.png).
TEST_F(DemoReadabilityTest, HighScoreCellsFitTheirColumns) {
    auto *table = xuiCast<qelHScoreTable>(qelFindFirstNode(kKindHScoreTable, app.mainDocumentRoot()));
    ASSERT_TRUE(table && table->font() && table->genderColumn());
    std::vector<std::u16string> ranks;
    for (int32_t rank = 0; rank < 15; ++rank) ranks.push_back(table->rankTitle(rank));
    ASSERT_FALSE(ranks.front().empty());
    constexpr float kLongestTime = 99 * 3600 + 59 * 60 + 59;
    const std::pair<int, std::vector<std::u16string>> columns[] = {
        {qelHScoreTable::kColumnName, {kLongestName}},
        {qelHScoreTable::kColumnScore, {kLargestScore}},
        {qelHScoreTable::kColumnRank, ranks},
        {qelHScoreTable::kColumnTime, {qelHScoreRow::formatTime(kLongestTime)}},
    };
    xuiRect previous = table->genderColumn()->rect();
    for (const auto &[index, cells] : columns) {
        const xuiLabel *column = table->column(index);
        ASSERT_NE(column, nullptr) << index;
        EXPECT_LE(previous.x + previous.w, column->rect().x) << osToUtf8(column->id());
        for (const std::u16string &cell : cells)
            EXPECT_LE(widestLine(table->font(), cell), column->rect().w)
                << osToUtf8(column->id()) << " cuts \"" << osToUtf8(cell) << "\"";
        previous = column->rect();
    }
    EXPECT_LE(previous.x + previous.w, table->rect().w) << "the last column runs out of the table";
    const auto longestRank = std::max_element(ranks.begin(), ranks.end(), [&](const auto &a, const auto &b) {
        return widestLine(table->font(), a) < widestLine(table->font(), b);
    });
    for (int32_t row = 0; row < 3; ++row)
        table->appendRow({.name = kLongestName,
                          .score = 999999,
                          .rank = int32_t(longestRank - ranks.begin()),
                          .time = kLongestTime,
                          .gender = row});
    table->scroll(0);
    showAlone(table->parent());
    m_shot = "highscores";
    frame();
}

}  // namespace
