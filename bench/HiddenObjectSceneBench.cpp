// The hidden-object scene of the demo data, drawn into the screen of a headless display with the
// game's own art: the chalet's picture and things, the device panel, the list's parchment, the
// score keeper, the level clock, the pop-up template and a dialog with its dimming frame.
//
// BusiestFrame: a frame in which everything moves at once, as in the busiest moment of a scene:
// five found things pulsing and flying to the list, three score pop-ups rising, the score counting
// up, the clock ticking, a hint's sparkle playing and the dialog fading in or out over the whole
// screen; against FullRedraw, the same screen redrawn whole with nothing moving. The counter
// "percent_of_tick" is the frame's CPU time in percent of the game's 33 ms tick.
//
// SceneEntry: entering the scene: its file read from the archive with its string table through
// the game's element factory (every picture decoded), its object layer put in place and the first
// frame drawn; against PictureEntry, the same for a file holding only the scene's picture. The
// counter "percent_of_500ms" is the entry's CPU time in percent of half a second.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "BenchScene.h"
#include "BenchShare.h"
#include "TempDir.h"
#include "osText.h"
#include "qelApplication.h"
#include "qelEyeSpyAnimation.h"
#include "qelEyeSpyImage.h"
#include "qelEyeSpyObjects.h"
#include "qelScore.h"
#include "qelXMLExtension.h"
#include "xmlStringParser.h"
#include "xuiContainer.h"
#include "xuiNodeSearchTraversal.h"
#include "xuiXMLParser.h"
#include "xuicmnXMLExtension.h"

namespace {

constexpr float kTick = 0.033f;
constexpr int kFlights = 5;
constexpr int kPopups = 3;
// Frames between two rounds of effects: a find's pulses and flight take about 1.3 s.
constexpr int kRoundFrames = 40;
// The list's first cell, where the flights end.
constexpr int kCellX = 196, kCellY = 616, kCellW = 124, kCellH = 62;

// The screen around the scene, in the main document's places (art/hud/layout.xml).
const char *const kScreen = R"xui(<xui>
  <texture id="tex_panel" uri="art/hud/panel.png"/>
  <texture id="tex_listback" uri="art/hud/listback.png"/>
  <texture id="tex_hint" uri="art/hud/anim_hint.png"/>
  <texture id="tex_popup" uri="fonts/popup24_gold.png"/>
  <font id="fnt_popup" tex="tex_popup" uri="fonts/popup24.xui"/>
  <texture id="tex_plate" uri="fonts/bold24_white.png"/>
  <font id="fnt_plate" tex="tex_plate" uri="fonts/bold24.xui"/>
  <texture id="diag_tleft" uri="art/dialog_tleft.png"/>
  <texture id="diag_tmid" uri="art/dialog_tmid.png"/>
  <texture id="diag_tright" uri="art/dialog_tright.png"/>
  <texture id="diag_left" uri="art/dialog_left.png"/>
  <texture id="diag_mid" uri="art/dialog_mid.png"/>
  <texture id="diag_overlay" uri="art/dialog_overlay.png"/>
  <texture id="diag_right" uri="art/dialog_right.png"/>
  <texture id="diag_bleft" uri="art/dialog_bleft.png"/>
  <texture id="diag_bmid" uri="art/dialog_bmid.png"/>
  <texture id="diag_bright" uri="art/dialog_bright.png"/>
  <container id="scene">
    <container id="picture"/>
    <qz:eyespyanimation id="hint" tex="tex_hint" w="128" h="128" framew="128" frameh="128" framedur="0.1075" playtype="singleshot" flags="traverse"/>
    <image id="listback" x="188" y="610" tex="tex_listback"/>
  </container>
  <image id="panel" x="0" y="468" tex="tex_panel"/>
  <qz:floatingpoints id="points" font="fnt_popup"/>
  <qz:score id="score" x="840" y="614" w="164" h="64" font1="fnt_plate" font2="fnt_plate" points="points" caption="Score: " updatetime="0.75" halign="center" valign="middle"/>
  <qz:clock id="clock" x="840" y="692" w="164" h="48" font="fnt_plate" caption="Time: "/>
  <container id="dialog" alpha="0">
    <frame id="shade" x="0" y="0" w="1024" h="768" color="rgba(0, 0, 0, 128)"/>
    <container id="dialogpanel" x="252" y="234" w="520" h="300">
      <qz:dialogimg id="dialogframe" x="0" y="0" w="520" h="300"/>
    </container>
  </container>
</xui>)xui";

// A document read through the game's element factory, with the string table when one is given.
xuiDocument *readDocument(const std::u16string &name, const xmlStringTable *strings = nullptr) {
    xuiXMLParser parser;
    if (strings) parser.setStringTable(strings);
    parser.addExtension(new xuicmnXMLExtension());
    parser.addExtension(qelXMLExtension::make());
    return parser.load(name);
}

template <class T>
T *nodeOf(xuiNode *root, const std::u16string &id) {
    return xuiNodeSearchTraversal::findById<T>(root, id);
}

struct SceneScreen {
    SceneScreen() : display(benchDisplay()), target(zebGetRenderTarget()), context(&target) {
        benchMountArchive();
        strings = std::make_unique<xmlStringTable>();
        xmlStringParser(*strings).load(u"scene_chalet", u"scene_chalet.xml");
        screen.reset(readDocument(osToUtf16(folder.write("screen.xui", kScreen))));
        scene = nodeOf<xuiContainer>(screen.get(), u"scene");
        picture = nodeOf<xuiContainer>(screen.get(), u"picture");
        hint = nodeOf<qelEyeSpyAnimation>(screen.get(), u"hint");
        score = nodeOf<qelScore>(screen.get(), u"score");
        dialog = nodeOf<xuiContainer>(screen.get(), u"dialog");
        score->loadScoring(u"scoring.xml");
        context.applyClip();
    }

    // Enters the scene: reads its file and puts its object layer into the picture.
    void enter(const std::u16string &file) {
        leave();
        sceneDocument.reset(readDocument(file, strings.get()));
        layer = xuiCast<qelEyeSpyObjects>(qelDetachFirstNodeOfKind(sceneDocument.get(), kKindEyeSpyObjects));
        if (!layer) return;
        picture->addChild(layer);
        things.clear();
        for (int32_t i = 0; i < layer->childCount(); ++i)
            if (auto *thing = xuiCast<qelEyeSpyImage>(layer->childAt(i)))
                if (thing->isKindOf(kKindEyeSpyImage)) things.push_back(thing);
        screen->invalidateAll();
        frame();
    }
    void leave() {
        for (qelEyeSpyImage *thing : things) thing->resetFound();
        if (layer) picture->removeChild(layer);
        delete layer;
        layer = nullptr;
        things.clear();
        sceneDocument.reset();
    }

    // Starts every effect of the busiest frame again.
    void startRound(int round) {
        for (int i = 0; i < kFlights && !things.empty(); ++i) {
            qelEyeSpyImage *thing = things[(round * kFlights + i) % things.size()];
            thing->resetFound();
            thing->onFound(scene);
            thing->setFlightTarget(kCellX + kCellW / 2, kCellY + kCellH / 2, kCellW, kCellH);
        }
        for (int i = 0; i < kPopups; ++i) score->addObjectPicked(200 + 240 * i, 200 + 60 * i);
        sparkles.erase(std::remove_if(sparkles.begin(), sparkles.end(),
                                      [&](qelEyeSpyAnimation *s) {
                                          if (!s->cycleEnded()) return false;
                                          scene->removeChild(s);
                                          delete s;
                                          return true;
                                      }),
                       sparkles.end());
        std::unique_ptr<qelEyeSpyAnimation> sparkle = hint->clone();
        sparkle->setRect(300 + 40 * (round % 5), 200, 128, 128, false);
        sparkle->setFlag(xuiNode::kNodeFlagUpdate | xuiNode::kNodeFlagRender, true);
        sparkles.push_back(sparkle.get());
        scene->addChild(sparkle.release());
        dialog->fadeTo(round % 2 == 0 ? 1.0f : 0.0f, kRoundFrames * kTick, 0.0f);
    }
    void frame() {
        benchFrame(*screen, context, kTick);
        zebFlip(display);
    }

    TempDir folder;
    zebDisplay *display;
    xuiTexture target;
    xuiDrawContext context;
    std::unique_ptr<xmlStringTable> strings;
    std::unique_ptr<xuiDocument> screen, sceneDocument;
    xuiContainer *scene = nullptr, *picture = nullptr, *dialog = nullptr;
    qelEyeSpyObjects *layer = nullptr;
    qelEyeSpyAnimation *hint = nullptr;
    qelScore *score = nullptr;
    std::vector<qelEyeSpyImage *> things;
    std::vector<qelEyeSpyAnimation *> sparkles;
};

SceneScreen &screen() {
    static SceneScreen theScreen;
    return theScreen;
}

void BusiestFrame(benchmark::State &state) {
    SceneScreen &s = screen();
    s.enter(u"scene_chalet.kql");
    int frame = 0;
    const double before = benchCpuSeconds();
    for (auto _ : state) {
        if (frame % kRoundFrames == 0) s.startRound(frame / kRoundFrames);
        s.frame();
        ++frame;
    }
    benchPercentOf(state, "percent_of_tick", benchCpuSeconds() - before, kTick);
    s.leave();
}

void FullRedraw(benchmark::State &state) {
    SceneScreen &s = screen();
    s.enter(u"scene_chalet.kql");
    const double before = benchCpuSeconds();
    for (auto _ : state) {
        s.screen->invalidateAll();
        s.frame();
    }
    benchPercentOf(state, "percent_of_tick", benchCpuSeconds() - before, kTick);
    s.leave();
}

void entry(benchmark::State &state, const std::u16string &file) {
    SceneScreen &s = screen();
    const double before = benchCpuSeconds();
    for (auto _ : state) s.enter(file);
    benchPercentOf(state, "percent_of_500ms", benchCpuSeconds() - before, 0.5);
    s.leave();
}

void SceneEntry(benchmark::State &state) { entry(state, u"scene_chalet.kql"); }

// The scene's picture alone, in the same place.
void PictureEntry(benchmark::State &state) {
    const std::string file = screen().folder.write("picture.xui", R"(<xui>
        <texture id="tex_background" uri="art/chalet/background.jpg"/>
        <qz:eyespyobjects id="objects"><image id="background" tex="tex_background"/></qz:eyespyobjects>
      </xui>)");
    entry(state, osToUtf16(file));
}

}  // namespace

BENCHMARK(BusiestFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(FullRedraw)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(SceneEntry)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(PictureEntry)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK_MAIN();
