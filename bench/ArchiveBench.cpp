// Opening a packed entry of about 1 MB through the virtual file system (ArchiveOpen), against
// liblzma alone decoding the same stream into a buffer (LzmaRaw).
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <lzma.h>

#include "zebvfs.h"
#include "zpackWriter.h"

namespace {

// About 1 MB of document text, as the game's documents look.
std::vector<uint8_t> documentBytes() {
    std::string text = "<xui>\n";
    // The size is tested before each append, so the text ends past 1,048,576 bytes by less than
    // one image line, plus the closing tag.
    for (int i = 0; text.size() < (1 << 20); ++i) {
        // The numbers vary from line to line so the text isn't one repeated string: i = 28 gives x
        // = 1036 % 1024 = 12, while the picture names recur every 97 lines.
        text += "  <image id=\"object" + std::to_string(i) + "\" x=\"" + std::to_string(i * 37 % 1024) + "\" y=\"" +
                std::to_string(i * 91 % 768) + "\" uri=\"scenes/harbour/obj" + std::to_string(i % 97) + ".png\"/>\n";
    }
    text += "</xui>\n";
    return {text.begin(), text.end()};
}

struct Fixture {
    std::vector<uint8_t> plain = documentBytes();
    // Initialised from plain, so it must stay declared after it.
    std::vector<uint8_t> packed = zpackCompress(plain);
    std::string path = "/tmp/quenthira-archive-bench.z";

    Fixture() {
        zpackWriter writer;
        writer.add(u"levels/big.xui", plain, zpackWriter::Packing::kPacked);
        if (!writer.write(path)) std::abort();
        zebvfsMountArchive(u"bench", std::u16string(path.begin(), path.end()));
    }
    // Runs at program exit, as the fixture is a function's static; the mount goes before the file
    // behind it.
    ~Fixture() {
        zebvfsUnmount(u"bench");
        std::remove(path.c_str());
    }
};

// Built on the first call, which both benchmarks make ahead of their timed loops, so compressing
// and writing are not measured.
Fixture &fixture() {
    static Fixture theFixture;
    return theFixture;
}

void BM_ArchiveOpen(benchmark::State &state) {
    Fixture &f = fixture();
    for (auto _ : state) {
        zebvfsHandle *handle = zebvfsOpen(u"bench:levels/big.xui", u"rb");
        if (zebvfsSize(handle) != static_cast<int32_t>(f.plain.size())) state.SkipWithError("wrong size");
        benchmark::DoNotOptimize(zebvfsData(handle));
        zebvfsClose(handle);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.plain.size()));
}

void BM_LzmaRaw(benchmark::State &state) {
    Fixture &f = fixture();
    for (auto _ : state) {
        // new[] without an initialiser leaves the bytes unset, so no zero fill is timed.
        std::unique_ptr<uint8_t[]> out(new uint8_t[f.plain.size()]);
        lzma_stream decoder = LZMA_STREAM_INIT;
        if (lzma_alone_decoder(&decoder, UINT64_MAX) != LZMA_OK) state.SkipWithError("no decoder");
        decoder.next_in = f.packed.data();
        decoder.avail_in = f.packed.size();
        decoder.next_out = out.get();
        decoder.avail_out = f.plain.size();
        // One call suffices: all the input is present and the output has room for the whole text.
        if (lzma_code(&decoder, LZMA_FINISH) != LZMA_STREAM_END) state.SkipWithError("decoding failed");
        lzma_end(&decoder);
        benchmark::DoNotOptimize(out.get());
    }
    // Counts unpacked bytes, as BM_ArchiveOpen does, so the two rates compare directly.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.plain.size()));
}

BENCHMARK(BM_ArchiveOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LzmaRaw)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
