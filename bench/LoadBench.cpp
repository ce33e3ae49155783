// Loading documents through the real loader: D containers nested in one another, each holding a
// frame, at depths up to the loader's nesting limit (DocumentLoadNested/D), against the same
// number of containers side by side (DocumentLoadFlat/D). Both report nodes per second.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "osText.h"
#include "xuiDocument.h"
#include "xuiXMLParser.h"
#include "xuicmnXMLExtension.h"

namespace {
std::string writeDocument(int64_t count, bool nested) {
    std::string text = "<xui>";
    for (int64_t i = 0; i < count; ++i) {
        text += "<container x=\"1\" y=\"1\"><frame x=\"2\" y=\"2\" w=\"8\" h=\"8\"/>";
        if (!nested) text += "</container>";
    }
    if (nested)
        for (int64_t i = 0; i < count; ++i) text += "</container>";
    text += "</xui>";
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("quenthira-load-bench-" + std::to_string(count) + (nested ? "n" : "f") + ".xui"))
                                 .string();
    std::FILE *file = std::fopen(path.c_str(), "w");
    std::fputs(text.c_str(), file);
    std::fclose(file);
    return path;
}

void load(benchmark::State &state, bool nested) {
    const std::string path = writeDocument(state.range(0), nested);
    for (auto _ : state) {
        xuiXMLParser parser;
        parser.addExtension(new xuicmnXMLExtension());
        std::unique_ptr<xuiDocument> document(parser.load(osToUtf16(path)));
        if (!document) state.SkipWithError("the document did not load");
        benchmark::DoNotOptimize(document.get());
    }
    std::remove(path.c_str());
    state.SetItemsProcessed(state.iterations() * state.range(0) * 2);
}

void DocumentLoadNested(benchmark::State &state) { load(state, true); }
void DocumentLoadFlat(benchmark::State &state) { load(state, false); }

BENCHMARK(DocumentLoadNested)->Arg(32)->Arg(64)->Arg(128)->Arg(250)->Unit(benchmark::kMicrosecond);
BENCHMARK(DocumentLoadFlat)->Arg(32)->Arg(64)->Arg(128)->Arg(250)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
