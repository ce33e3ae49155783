// Reading a 1 MB XML document through xmlParser (XmlParserRead), against expat alone on the same
// bytes with empty handlers (ExpatRaw). XmlParserRead parses with expat alone too after each of its
// reads, untimed, and its counter "ratio_to_expat" is its CPU time over expat's in the same run.
#include <cstdio>
#include <string>

#include <benchmark/benchmark.h>
#include <expat.h>

#include "BenchShare.h"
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

void XMLCALL startNothing(void *, const XML_Char *, const XML_Char **) {}
void XMLCALL endNothing(void *, const XML_Char *) {}

// The bytes parsed by expat alone; false when they are not well formed.
bool expatParse(const std::string &text) {
    XML_Parser parser = XML_ParserCreate(nullptr);
    XML_SetElementHandler(parser, startNothing, endNothing);
    const bool parsed = XML_Parse(parser, text.data(), static_cast<int>(text.size()), XML_TRUE) == XML_STATUS_OK;
    XML_ParserFree(parser);
    return parsed;
}

// The file read through xmlParser, its parser made and dropped; false when it failed.
bool xmlParserRead(const std::u16string &path) {
    xmlParser parser;
    return parser.parseFile(path, false);
}

void BM_XmlParserRead(benchmark::State &state) {
    Fixture &f = fixture();
    const std::u16string path(f.path.begin(), f.path.end());
    double seconds = 0, expatSeconds = 0;
    for (auto _ : state) {
        const double start = benchCpuSeconds();
        if (!xmlParserRead(path)) state.SkipWithError("parse failed");
        seconds += benchCpuSeconds() - start;
        state.PauseTiming();
        const double expatStart = benchCpuSeconds();
        if (!expatParse(f.text)) state.SkipWithError("expat parse failed");
        expatSeconds += benchCpuSeconds() - expatStart;
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.text.size()));
    state.counters["ratio_to_expat"] = seconds / expatSeconds;
}

void BM_ExpatRaw(benchmark::State &state) {
    Fixture &f = fixture();
    for (auto _ : state) {
        if (!expatParse(f.text)) state.SkipWithError("parse failed");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.text.size()));
}

BENCHMARK(BM_XmlParserRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExpatRaw)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
