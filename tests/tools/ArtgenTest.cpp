// The generated art: every file the demo documents name is there at its size, with the
// transparency its control relies on (clear corners, hit masks inside the visible face,
// opaque backgrounds, separate animation frames), and the same bytes on every run.
#include <gtest/gtest.h>

#include <zlib.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "GeneratorRun.h"
#include "TempDir.h"

namespace {

const std::string kSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const std::string kBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

class ArtgenTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir = new TempDir();
        const TestProcessResult run = runGenerator("artgen", {dir->file("art"), kSans, kBold});
        ASSERT_TRUE(run.exitedWith(0)) << run.err;
    }
    static void TearDownTestSuite() {
        delete dir;
        dir = nullptr;
    }
    static std::string path(const std::string &name) { return dir->file("art/" + name); }
    static RgbaPixels image(const std::string &name) { return loadPng(path(name)); }

    static TempDir *dir;
};

TempDir *ArtgenTest::dir = nullptr;

// Whether the image is transparent at the corners (the arrow's tip stands in the top-left one)
// and opaque at the point.
void expectClearCornersAndSolid(const RgbaPixels &p, bool tipTopLeft, int x, int y) {
    if (!tipTopLeft) {
        EXPECT_EQ(p.alpha(0, 0), 0);
    }
    EXPECT_EQ(p.alpha(p.width - 1, 0), 0);
    EXPECT_EQ(p.alpha(0, p.height - 1), 0);
    EXPECT_EQ(p.alpha(p.width - 1, p.height - 1), 0);
    EXPECT_EQ(p.alpha(x, y), 255);
}

TEST_F(ArtgenTest, EveryPieceHasItsSizeAndClearCorners) {
    struct Piece {
        const char *name;
        int width, height;
        int solidX, solidY;  // a point that must be opaque
    };
    const Piece pieces[] = {
        {"button_normal.png", 200, 48, 100, 22},
        {"button_hover.png", 200, 48, 100, 22},
        {"button_pushed.png", 200, 48, 100, 24},
        {"button_disabled.png", 200, 48, 100, 22},
        {"round_normal.png", 64, 64, 32, 31},
        {"round_hover.png", 64, 64, 32, 31},
        {"round_pushed.png", 64, 64, 32, 32},
        {"round_disabled.png", 64, 64, 32, 31},
        {"round_mask.png", 64, 64, 32, 31},
        {"checkbox_off.png", 32, 32, 16, 16},
        {"checkbox_off_over.png", 32, 32, 16, 16},
        {"checkbox_on_over.png", 32, 32, 16, 16},
        {"checkbox_on.png", 32, 32, 16, 16},
        {"slider_back.png", 200, 12, 100, 6},
        {"slider_knob.png", 20, 28, 10, 12},
        {"slider_knob_over.png", 20, 28, 10, 12},
        {"slider_knob_track.png", 20, 28, 10, 12},
        {"cursor_arrow.png", 32, 32, 4, 10},
        {"cursor_hand.png", 32, 32, 12, 8},
        {"panel.png", 480, 320, 240, 160},
        {"mm_panel.png", 380, 600, 190, 300},
        {"menubutton_normal.png", 300, 48, 150, 22},
        {"menubutton_hover.png", 300, 48, 150, 22},
        {"menubutton_pushed.png", 300, 48, 150, 24},
        {"menubutton_disabled.png", 300, 48, 150, 22},
        {"mm_lock.png", 40, 48, 20, 40},
        {"mm_generic.png", 48, 48, 24, 24},
        {"mm_male.png", 48, 48, 24, 24},
        {"mm_female.png", 48, 48, 24, 24},
        {"mm_certified.png", 64, 72, 32, 30},
        {"minimize.png", 32, 32, 16, 16},
        {"minimize_hover.png", 32, 32, 16, 16},
        {"splash_distributor.png", 640, 300, 320, 100},
        {"splash_publisher.png", 640, 240, 110, 118},
        {"mm_link.png", 200, 72, 20, 10},
    };
    for (const Piece &piece : pieces) {
        SCOPED_TRACE(piece.name);
        const RgbaPixels p = image(piece.name);
        ASSERT_TRUE(p.loaded());
        EXPECT_EQ(p.width, piece.width);
        EXPECT_EQ(p.height, piece.height);
        expectClearCornersAndSolid(p, std::string(piece.name) == "cursor_arrow.png", piece.solidX, piece.solidY);
    }
}

TEST_F(ArtgenTest, CheckedBoxesDifferFromUncheckedOnes) {
    // The tick is the one thing that tells the states apart: its pixels must differ.
    const RgbaPixels off = image("checkbox_off.png"), on = image("checkbox_on.png");
    ASSERT_TRUE(off.loaded() && on.loaded());
    int differing = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) differing += std::equal(off.at(x, y), off.at(x, y) + 4, on.at(x, y)) ? 0 : 1;
    EXPECT_GT(differing, 40);
}

TEST_F(ArtgenTest, RoundMaskCoversOnlyTheVisibleFace) {
    const RgbaPixels mask = image("round_mask.png");
    ASSERT_TRUE(mask.loaded());
    for (const char *face : {"round_normal.png", "round_hover.png", "round_disabled.png"}) {
        const RgbaPixels p = image(face);
        ASSERT_TRUE(p.loaded());
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                if (mask.alpha(x, y) == 255) {
                    EXPECT_EQ(p.alpha(x, y), 255) << face << " at " << x << "," << y;
                }
    }
    // The shadow below the face is drawn but does not take clicks.
    EXPECT_EQ(mask.alpha(32, 62), 0);
    EXPECT_GT(image("round_normal.png").alpha(32, 62), 0);
}

TEST_F(ArtgenTest, CursorHotspotsTouchTheShape) {
    EXPECT_GT(image("cursor_arrow.png").alpha(1, 1), 0);
    const RgbaPixels hand = image("cursor_hand.png");
    int fingertip = 0;
    for (int y = 0; y <= 2; ++y) fingertip = std::max<int>(fingertip, hand.alpha(12, y));
    EXPECT_GT(fingertip, 0);
}

TEST_F(ArtgenTest, BackgroundsAreOpaqueScreens) {
    for (const char *name : {"background_dusk.png", "background_forest.png", "title_back.png"}) {
        SCOPED_TRACE(name);
        const RgbaPixels p = image(name);
        ASSERT_EQ(p.width, 1024);
        ASSERT_EQ(p.height, 768);
        int holes = 0;
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x) holes += p.alpha(x, y) == 255 ? 0 : 1;
        EXPECT_EQ(holes, 0);
    }
}

// The words of the logos are there: ink in the middle of each text line, clear around it.
TEST_F(ArtgenTest, LogosCarryTheirWords) {
    struct Logo {
        const char *name;
        int width, height;
        int textTop, textBottom;  // rows that hold the main words
    };
    const Logo logos[] = {
        {"title_overlay.png", 900, 300, 80, 190},
        {"mm_smalllogo.png", 380, 120, 30, 90},
        {"splash_distributor.png", 640, 300, 200, 255},
    };
    for (const Logo &logo : logos) {
        SCOPED_TRACE(logo.name);
        const RgbaPixels p = image(logo.name);
        ASSERT_EQ(p.width, logo.width);
        ASSERT_EQ(p.height, logo.height);
        int inked = 0;
        for (int y = logo.textTop; y < logo.textBottom; ++y)
            for (int x = 0; x < p.width; ++x) inked += p.alpha(x, y) == 255 ? 1 : 0;
        EXPECT_GT(inked, p.width * (logo.textBottom - logo.textTop) / 10);
        EXPECT_EQ(p.alpha(0, 0), 0);
        EXPECT_EQ(p.alpha(p.width - 1, p.height - 1), 0);
    }
}

// The nine pieces of the dialog frame have the corner sizes the frame's drawing assumes, and the
// tiled edges repeat without a seam: a piece's first and last column (or row) are the same.
TEST_F(ArtgenTest, DialogFramePiecesTileWithoutSeams) {
    struct Piece {
        const char *name;
        int width, height;
        bool tilesAcross;  // repeated left to right (else top to bottom)
    };
    const Piece pieces[] = {
        {"dialog_tleft.png", 33, 28, false},  {"dialog_tmid.png", 32, 28, true},
        {"dialog_tright.png", 32, 28, false}, {"dialog_left.png", 33, 32, false},
        {"dialog_mid.png", 32, 32, true},     {"dialog_overlay.png", 32, 32, false},
        {"dialog_right.png", 32, 32, false},  {"dialog_bleft.png", 33, 41, false},
        {"dialog_bmid.png", 32, 41, true},    {"dialog_bright.png", 32, 41, false},
    };
    for (const Piece &piece : pieces) {
        SCOPED_TRACE(piece.name);
        const RgbaPixels p = image(piece.name);
        ASSERT_EQ(p.width, piece.width);
        ASSERT_EQ(p.height, piece.height);
        if (!piece.tilesAcross) continue;
        for (int y = 0; y < p.height; ++y) {
            EXPECT_TRUE(std::equal(p.at(0, y), p.at(0, y) + 4, p.at(p.width - 1, y))) << y;
        }
    }
    for (const char *name : {"dialog_left.png", "dialog_right.png", "dialog_mid.png"}) {
        const RgbaPixels p = image(name);
        for (int x = 0; x < p.width; ++x) {
            EXPECT_TRUE(std::equal(p.at(x, 0), p.at(x, 0) + 4, p.at(x, p.height - 1))) << name << " " << x;
        }
    }
}

TEST_F(ArtgenTest, GemSheetFramesAreSeparate) {
    const RgbaPixels p = image("gem_sheet.png");
    ASSERT_EQ(p.width, 256);
    ASSERT_EQ(p.height, 64);
    for (int frame = 0; frame < 4; ++frame) {
        SCOPED_TRACE(frame);
        // Each frame has its gem in the middle and nothing on its own edges, so a frame
        // never shows a piece of its neighbour.
        EXPECT_EQ(p.alpha(frame * 64 + 32, 32), 255);
        for (int i = 0; i < 64; ++i) {
            EXPECT_EQ(p.alpha(frame * 64, i), 0);
            EXPECT_EQ(p.alpha(frame * 64 + 63, i), 0);
            EXPECT_EQ(p.alpha(frame * 64 + i, 0), 0);
            EXPECT_EQ(p.alpha(frame * 64 + i, 63), 0);
        }
    }
}

TEST_F(ArtgenTest, SameRunGivesTheSameBytes) {
    TempDir again;
    const TestProcessResult run = runGenerator("artgen", {again.path(), kSans, kBold});
    ASSERT_TRUE(run.exitedWith(0)) << run.err;
    int files = 0;
    for (const auto &entry : std::filesystem::directory_iterator(again.path())) {
        const std::string name = entry.path().filename().string();
        EXPECT_EQ(readWholeFile(entry.path().string()), readWholeFile(path(name))) << name;
        ++files;
    }
    EXPECT_GT(files, 0);
}

// How a PNG was stored: its header and its rows' filter bytes, inflated from the image data.
struct StoredPng {
    int bitDepth = -1, colourType = -1, interlace = -1;
    std::vector<int> rowFilters;
};

uint32_t bigEndian(const std::string &bytes, size_t at) {
    return uint32_t(uint8_t(bytes[at])) << 24 | uint32_t(uint8_t(bytes[at + 1])) << 16 |
           uint32_t(uint8_t(bytes[at + 2])) << 8 | uint32_t(uint8_t(bytes[at + 3]));
}

StoredPng storedPng(const std::string &bytes) {
    StoredPng png;
    std::string data;
    uint32_t width = 0, height = 0;
    for (size_t at = 8; at + 8 <= bytes.size();) {
        const uint32_t length = bigEndian(bytes, at);
        const std::string type = bytes.substr(at + 4, 4);
        if (at + 12 + length > bytes.size()) break;
        if (type == "IHDR" && length >= 13) {
            width = bigEndian(bytes, at + 8);
            height = bigEndian(bytes, at + 12);
            png.bitDepth = uint8_t(bytes[at + 16]);
            png.colourType = uint8_t(bytes[at + 17]);
            png.interlace = uint8_t(bytes[at + 20]);
        }
        if (type == "IDAT") data += bytes.substr(at + 8, length);
        at += 12 + length;
    }
    const size_t rowBytes = 1 + size_t(width) * 4;
    std::vector<uint8_t> rows(rowBytes * height);
    uLongf size = rows.size();
    if (uncompress(rows.data(), &size, reinterpret_cast<const Bytef *>(data.data()), data.size()) != Z_OK ||
        size != rows.size())
        return png;
    for (size_t row = 0; row < height; ++row) png.rowFilters.push_back(rows[row * rowBytes]);
    return png;
}

// The game decodes unfiltered rows much faster than adaptively filtered ones, at its start most of
// all: every picture is 8-bit RGBA, not interlaced, with no row filtered.
TEST_F(ArtgenTest, EveryPictureIsStoredWithItsRowsUnfiltered) {
    int pictures = 0;
    for (const auto &entry : std::filesystem::directory_iterator(dir->file("art"))) {
        if (entry.path().extension() != ".png") continue;
        const std::string name = entry.path().filename().string();
        const StoredPng png = storedPng(readWholeFile(entry.path().string()));
        EXPECT_EQ(png.bitDepth, 8) << name;
        EXPECT_EQ(png.colourType, 6) << name;
        EXPECT_EQ(png.interlace, 0) << name;
        ASSERT_FALSE(png.rowFilters.empty()) << name;
        EXPECT_EQ(std::vector<int>(png.rowFilters.size(), 0), png.rowFilters) << name;
        ++pictures;
    }
    EXPECT_GT(pictures, 0);
}

TEST(ArtgenArguments, UnwritableFolderFails) {
    TempDir dir;
    const std::string file = dir.write("taken", "a file, not a folder");
    EXPECT_TRUE(runGenerator("artgen", {file, kSans, kBold}).exitedWith(1));
    EXPECT_TRUE(runGenerator("artgen", {dir.file("art"), dir.file("none.ttf"), kBold}).exitedWith(1));
    EXPECT_TRUE(runGenerator("artgen", {dir.file("art")}).exitedWith(2));
    EXPECT_TRUE(runGenerator("artgen", {}).exitedWith(2));
}

}  // namespace
