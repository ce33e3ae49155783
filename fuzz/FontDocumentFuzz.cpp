// Arbitrary bytes read as a font document: once straight through xuiFont::load,
// once through a referring document whose font names it by "uri"; the font that
// results then lays out and draws text (the platform library is not bound, so the
// drawing calls do nothing) with whatever metrics and tables it holds. The document
// is "font.xui" in a scratch folder that is the current directory and the default
// mount, so that it can name itself ("font.xui", "./font.xui", "std:font.xui", ...).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Exception.h"
#include "osText.h"
#include "xuiDocument.h"
#include "xuiDrawContext.h"
#include "xuiFont.h"
#include "xuiLabel.h"
#include "xuiNodeSearchTraversal.h"
#include "xuiTexture.h"
#include "xuiXMLParser.h"
#include "xuicmnXMLExtension.h"
#include "zebvfs.h"

namespace {

// The scratch folder is the current directory while one input runs (libFuzzer reads and
// writes its own files relative to the directory it was started in); the default mount is a
// directory mount, which opens names below the current directory. An input that crashes is
// written into the scratch folder, which then stays.
class InScratchFolder {
public:
    InScratchFolder() : m_back(open(".", O_RDONLY | O_DIRECTORY)) {
        static const bool made = [] {
            mkdir(folder().c_str(), 0700);
            std::atexit([] { rmdir(folder().c_str()); });  // empty again after every input
            zebvfsAddMount(zebvfsCreateDirectoryMount(u"std"));
            zebvfsSetDefaultMount(u"std");
            return true;
        }();
        m_entered = made && m_back >= 0 && chdir(folder().c_str()) == 0;
    }
    ~InScratchFolder() {
        if (m_back >= 0 && fchdir(m_back) != 0) std::abort();
        if (m_back >= 0) close(m_back);
    }
    bool entered() const { return m_entered; }

private:
    static const std::string &folder() {
        static const std::string name = "/tmp/quenthira-font-fuzz-" + std::to_string(getpid());
        return name;
    }

    int m_back;
    bool m_entered = false;
};

bool writeFile(const std::string &path, const void *data, size_t size) {
    FILE *file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    std::fwrite(data, 1, size, file);
    std::fclose(file);
    return true;
}

void layOut(xuiFont &font) {
    const std::u16string text = u"AV To\\nWa\\h12 ?\u00e9\u00ff j";
    xuiDrawContext context(nullptr);
    context.setClipRect({0, 0, 1024, 768});
    context.setFont(&font);
    int32_t width = 0, height = 0;
    context.measureText(text, width, height);
    context.textWidth(text);
    for (int32_t align = 0; align < 3; ++align) {
        context.setHAlign(align);
        context.setVAlign(align);
        context.drawText(text, 500, 300);
        context.drawString(text, 500, 300);
    }
    xuiLabel label;
    label.setRect(0, 0, 300, 40, false);
    label.setFont(&font);
    label.setCaption(text);
    label.setHAlign(1);
    label.render(context);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const InScratchFolder scratch;
    if (!scratch.entered()) return 0;
    const std::string fontPath = "font.xui";
    const std::string mainPath = "main.xui";
    if (!writeFile(fontPath, data, size)) return 0;
    const std::string referring = "<xui><texture id=\"t\"/><font id=\"main\" tex=\"t\" uri=\"font.xui\"/></xui>";
    if (!writeFile(mainPath, referring.data(), referring.size())) return 0;
    try {
        xuiTexture texture;
        xuiFont font;
        font.setTexture(&texture);
        font.load(osToUtf16(fontPath));
        layOut(font);

        xuiXMLParser parser;
        parser.addExtension(new xuicmnXMLExtension);
        std::unique_ptr<xuiDocument> document(parser.load(osToUtf16(mainPath)));
        if (document) {
            auto *loaded = xuiNodeSearchTraversal::findById<xuiFont>(document.get(), u"main");
            if (loaded) layOut(*loaded);
        }
    } catch (const Exception &) {
        // A reader's error is a clear failure, not a crash.
    }
    std::remove(fontPath.c_str());
    std::remove(mainPath.c_str());
    return 0;
}
