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
#include <string>
#include <vector>

#include "LabelFit.h"
#include "MiniGameFixtures.h"
#include "NewPlayerApplication.h"
#include "PackedArchiveTest.h"
#include "RecordingAudio.h"
#include "ScreenRect.h"
#include "StageFiles.h"
#include "osText.h"
#include "qelClock.h"
#include "qelDialogInterface.h"
#include "qelDialogRegistry.h"
#include "qelFloatingPoints.h"
#include "qelHScoreRow.h"
#include "qelHScoreTable.h"
#include "qelKind.h"
#include "qelMainMenu.h"
#include "qelQuenthira.h"
#include "qelSceneButton.h"
#include "qelScore.h"
#include "xuiButton.h"
#include "xuiContainer.h"
#include "xuiDeleteLater.h"
#include "xuiDialog.h"
#include "xuiFrame.h"
#include "xuiImage.h"
#include "xuiLabel.h"
#include "xuiNodeSearchTraversal.h"
#include "xuiTexture.h"
#include "zeb.h"

namespace {

constexpr double kLeastContrast = 4.5;
constexpr int32_t kScreenWidth = 1024;
// The share of a text's glyph pixels that may stand on a weaker background (a stray pixel of a
// busy picture does not fail a text; a tenth of its glyphs does).
constexpr double kWorstShare = 0.1;
// A button's caption keeps this far from either side of the button.
constexpr int32_t kButtonMargin = 8;

// The texts the game writes at run time, at their longest: a twelve-letter name (the most the
// name box takes), a score of 999,999, the longest rank, level time and place.
const std::map<std::u16string, std::u16string> kLongestTexts = {
    {u"mm_playername", u"Welcome, WWWWWWWWWWWW!"},
    {u"mapplayerinfo_playername", u"WWWWWWWWWWWW"},
    {u"mapplayerinfo_playermissions", u"Missions completed: 22"},
    {u"mapplayerinfo_playerbestscore", u"Best score: 999,999"},
    {u"mapplayerinfo_playerrank", u"Cartographer"},
    {u"endmissionplayername", u"WWWWWWWWWWWW"},
    {u"deletedialogplayername", u"WWWWWWWWWWWW"},
    {u"lbl_location", u"Travel to Chalet"},
    {u"lbl_nextlocation", u"Chalet"},
    {u"lbl_beginmission1", u"Mission 22"},
    {u"lbl_missionstartlocation", u"First stop: By night"},
    {u"levelscore", u"999,999"},
    {u"timebonus", u"999,999"},
    {u"perfectwin", u"999,999"},
    {u"totallevelscore", u"999,999"},
    {u"totalscore", u"999,999"},
    {u"leveltime", u"00:15:00"},
};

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
            std::filesystem::create_directories(std::string(QUENTHIRA_BIN_DIR) + "/screens");
            zebSaveTexture(image, osToUtf16(std::string(QUENTHIRA_BIN_DIR) + "/screens/" + m_shot + ".png").c_str());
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
            if (text.label && text.label->caption().empty())
                if (auto longest = kLongestTexts.find(node->id()); longest != kLongestTexts.end())
                    text.label->setCaption(longest->second);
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
        int32_t strongest = 0;
        for (size_t i = 0; i < shown.size(); ++i) strongest = std::max(strongest, difference(shown[i], behind[i]));
        std::vector<double> ratios;
        // The glyphs' cores: the pixels the text changes most, where its colour is nearly whole.
        for (size_t i = 0; i < shown.size(); ++i)
            if (strongest > 0 && difference(shown[i], behind[i]) * 4 >= strongest * 3)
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
    const auto texts = check(map, "map");
    // No text of the map runs under a medallion but the medallion's own caption and count.
    for (const Medallion &medallion : medallions())
        for (const auto &[text, m] : texts) {
            const std::u16string own = u"sb_" + osToUtf16(medallion.scene) + u"_labels";
            bool ofIt = false;
            for (const xuiNode *up = text.node; up; up = up->parent()) ofIt = ofIt || up->id() == own;
            EXPECT_TRUE(ofIt || !meets(m.ink, medallion.rect))
                << nameOf(text.node, map) << " \"" << osToUtf8(text.caption()) << "\" runs under " << medallion.scene;
        }
    check(qelFindFirstNode(kKindPda, root));
    check(qelFindFirstNode(kKindJournal, root));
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

// The dialogs that name a place stand clear of its button on the map, for every mission of the
// campaign: the first look at the map (the first place), the next mission's dialog (the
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
    expectClear(D::kHowToPlayGameDlg, missions.front().front().at("location"), 1);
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

}  // namespace
