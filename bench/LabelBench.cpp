// Laying out and drawing a 200-character label in the baked demo font through the
// real platform library into a 1024 x 768 target (LabelDraw), against drawing one
// full-screen opaque picture into the same target (FullScreenPicture), the largest
// single draw a frame makes. The target is the platform's current render target, as
// the screen is while the game draws a frame. The frame budget is 33 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "osText.h"
#include "xuiDocument.h"
#include "xuiDrawContext.h"
#include "xuiFont.h"
#include "xuiLabel.h"
#include "xuiNodeSearchTraversal.h"
#include "xuiTexture.h"
#include "xuiXMLParser.h"
#include "xuicmnXMLExtension.h"
#include "zeb.h"
#include "zebvfs.h"

namespace {

struct Fixture {
    std::unique_ptr<xuiDocument> document;
    xuiTexture target;
    xuiFont *font = nullptr;
    xuiTexture *picture = nullptr;

    Fixture() {
        // The game's bin folder holds the platform library and the packed data.
        const std::filesystem::path bin = std::filesystem::read_symlink("/proc/self/exe").parent_path() / ".." / "bin";
        zebBindLibrary((bin / "libzeb.so").string());
        zebStart();
        zebvfsMountArchive(u"archive", osToUtf16((bin / "data" / "Quenthira5.z").string()));
        zebvfsSetDefaultMount(u"archive");
        const std::string path = (std::filesystem::temp_directory_path() / "quenthira-label-bench.xui").string();
        std::FILE *file = std::fopen(path.c_str(), "w");
        std::fputs(
            "<xui><texture id=\"t\" uri=\"fonts/sans16_brown.png\"/>"
            "<font id=\"f\" tex=\"t\" uri=\"fonts/sans16.xui\"/>"
            "<texture id=\"bg\" uri=\"art/background_forest.png\"/></xui>",
            file);
        std::fclose(file);
        xuiXMLParser parser;
        parser.addExtension(new xuicmnXMLExtension());
        document.reset(parser.load(osToUtf16(path)));
        std::remove(path.c_str());
        if (!document) std::abort();
        font = xuiNodeSearchTraversal::findById<xuiFont>(document.get(), u"f");
        picture = xuiNodeSearchTraversal::findById<xuiTexture>(document.get(), u"bg");
        target.create(1024, 768);
        if (!font || !font->texture() || !picture || !picture->image() || !target.image()) std::abort();
    }
};

Fixture &fixture() {
    static Fixture theFixture;
    return theFixture;
}

std::u16string caption200() {
    const std::u16string words = u"The quick brown fox jumps over the lazy dog, AVA Wa Ty! ";
    std::u16string text;
    while (text.size() < 200) text += words;
    text.resize(200);
    return text;
}

void BM_LabelDraw(benchmark::State &state) {
    Fixture &f = fixture();
    xuiLabel label;
    label.setRect(12, 300, 1000, 40, false);
    label.setFont(f.font);
    label.setHAlign(1);
    label.setCaption(caption200());
    zebImage *previous = zebSetRenderTarget(f.target.image());
    xuiDrawContext context(&f.target);
    context.setClipRect(xuiRect(0, 0, 1024, 768));
    for (auto _ : state) label.render(context);
    zebSetRenderTarget(previous);
    state.SetItemsProcessed(int64_t(state.iterations()) * 200);
}

void BM_FullScreenPicture(benchmark::State &state) {
    Fixture &f = fixture();
    zebImage *previous = zebSetRenderTarget(f.target.image());
    xuiDrawContext context(&f.target);
    context.setClipRect(xuiRect(0, 0, 1024, 768));
    for (auto _ : state) context.drawTexture(xuiRect(0, 0, 1024, 768), f.picture, 0, 0);
    zebSetRenderTarget(previous);
}

}  // namespace

BENCHMARK(BM_LabelDraw)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FullScreenPicture)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
