// fontbake <font.ttf> <pixels>[/<outline>] <font id> <document.xui> [<texture.png> <colour>]...
//
// Bakes the printable Latin-1 characters of a TrueType font at one pixel size
// into a font document and one glyph texture per colour. A colour is "rrggbb",
// or "rrggbb:rrggbb" for a gradient from the ascender down to the descender.
// With an outline width after the size ("30/2"), every glyph is ringed that
// many pixels wide, in the colour after a slash ("ffffff/3a1e08"; black
// without one).
// The texture's glyph positions do not depend on the colour, so every texture
// of one size shares the one document.
#include "fontDocument.h"
#include "glyphAtlas.h"
#include "glyphSet.h"

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

std::vector<char16_t> latin1Printable() {
    std::vector<char16_t> codes;
    for (char16_t c = 32; c <= 126; ++c) codes.push_back(c);
    for (char16_t c = 160; c <= 255; ++c) codes.push_back(c);
    return codes;
}

std::optional<Colour> parseHex(std::string_view text) {
    std::uint32_t rgb = 0;
    if (text.size() != 6) return std::nullopt;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), rgb, 16);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return Colour::hex(rgb);
}

bool parseColours(std::string_view text, Colour &top, Colour &bottom, Colour &ring) {
    const std::size_t slash = text.find('/');
    ring = Colour::hex(0);
    if (slash != std::string_view::npos) {
        const auto around = parseHex(text.substr(slash + 1));
        if (!around) return false;
        ring = *around;
        text = text.substr(0, slash);
    }
    const std::size_t colon = text.find(':');
    const auto first = parseHex(text.substr(0, colon));
    const auto second = colon == std::string_view::npos ? first : parseHex(text.substr(colon + 1));
    if (!first || !second) return false;
    top = *first;
    bottom = *second;
    return true;
}

std::optional<int> parseNumber(std::string_view text, int least, int most) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < least || value > most) return std::nullopt;
    return value;
}

// "30" or "30/2": the pixel size and the outline's width (0 without one).
bool parseSize(std::string_view text, int &pixels, int &outline) {
    const std::size_t slash = text.find('/');
    const auto size = parseNumber(text.substr(0, slash), 4, 200);
    const auto ring =
        slash == std::string_view::npos ? std::optional<int>(0) : parseNumber(text.substr(slash + 1), 1, 8);
    if (!size || !ring) return false;
    pixels = *size;
    outline = *ring;
    return true;
}

void makeParent(const std::string &path) {
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent);
}

int usage() {
    std::fprintf(
        stderr,
        "usage: fontbake <font.ttf> <pixels>[/<outline>] <font id> <document.xui> [<texture.png> <colour>]...\n");
    return 2;
}

}  // namespace

int main(int argc, char **argv) {
    if (argc < 5 || (argc - 5) % 2 != 0) return usage();
    int pixels = 0, outline = 0;
    if (!parseSize(argv[2], pixels, outline)) return usage();
    struct Texture {
        std::string path;
        Colour top, bottom, ring;
    };
    std::vector<Texture> textures;
    for (int i = 5; i < argc; i += 2) {
        Texture texture{argv[i], {}, {}, {}};
        if (!parseColours(argv[i + 1], texture.top, texture.bottom, texture.ring)) return usage();
        textures.push_back(texture);
    }
    try {
        GlyphSet glyphs(argv[1], pixels, latin1Printable(), outline);
        GlyphAtlas atlas(glyphs);
        const std::string description = std::filesystem::path(argv[1]).stem().string() + " at " +
                                        std::to_string(pixels) + " px" +
                                        (outline ? ", outline " + std::to_string(outline) + " px" : "") + ", texture " +
                                        std::to_string(atlas.width()) + " x " + std::to_string(atlas.height());
        makeParent(argv[4]);
        if (!FontDocument(glyphs, argv[3], description).save(argv[4])) return 1;
        for (const Texture &texture : textures) {
            makeParent(texture.path);
            if (!atlas.paint(glyphs, texture.top, texture.bottom, texture.ring).savePng(texture.path)) return 1;
        }
    } catch (const std::exception &error) {
        std::fprintf(stderr, "fontbake: %s\n", error.what());
        return 1;
    }
    return 0;
}
