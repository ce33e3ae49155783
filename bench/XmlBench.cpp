// Reading a 1 MB XML document through xmlParser (XmlParserRead), against expat alone on the same
// bytes with empty handlers (ExpatRaw).
#include <cstdio>
#include <string>

#include <benchmark/benchmark.h>
#include <expat.h>

#include "xmlParser.h"

namespace {

std::string documentText() {
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<xui>\n";
    for (int i = 0; text.size() < (1 << 20); ++i) {
        text += "  <container id=\"panel" + std::to_string(i) + "\" x=\"" + std::to_string(i % 1024) + "\" y=\"" +
                std::to_string(i % 768) + "\" alpha=\"0.5\">\n    <image id=\"img" + std::to_string(i) +
                "\" uri=\"art/panel.png\" w=\"64\" h=\"32\"/>\n    <label text=\"@title\" font=\"main\">Score</label>\n"
                "  </container>\n";
    }
    text += "</xui>\n";
    return text;
}

struct Fixture {
    std::string text = documentText();
    std::string path = "/tmp/quenthira-xml-bench.xml";
    Fixture() {
        FILE *file = std::fopen(path.c_str(), "wb");
        if (!file || std::fwrite(text.data(), 1, text.size(), file) != text.size()) std::abort();
        std::fclose(file);
    }
    ~Fixture() { std::remove(path.c_str()); }
};

Fixture &fixture() {
    static Fixture theFixture;
    return theFixture;
}

void BM_XmlParserRead(benchmark::State &state) {
    Fixture &f = fixture();
    const std::u16string path(f.path.begin(), f.path.end());
    for (auto _ : state) {
        xmlParser parser;
        if (!parser.parseFile(path, false)) state.SkipWithError("parse failed");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.text.size()));
}

void XMLCALL startNothing(void *, const XML_Char *, const XML_Char **) {}
void XMLCALL endNothing(void *, const XML_Char *) {}

void BM_ExpatRaw(benchmark::State &state) {
    Fixture &f = fixture();
    for (auto _ : state) {
        XML_Parser parser = XML_ParserCreate(nullptr);
        XML_SetElementHandler(parser, startNothing, endNothing);
        if (XML_Parse(parser, f.text.data(), static_cast<int>(f.text.size()), XML_TRUE) != XML_STATUS_OK) {
            state.SkipWithError("parse failed");
        }
        XML_ParserFree(parser);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.text.size()));
}

BENCHMARK(BM_XmlParserRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExpatRaw)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
