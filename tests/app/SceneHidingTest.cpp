// How well each demo scene hides its things, measured on the staged pictures as the object layer
// draws them: the share of listed objects of which at least a fifth of the paint lies under the
// scenery or under things drawn after them, and the share that stands on plain background (the
// picture around it of one flat colour). Every thing a click finds (the listed objects, the
// interactive, special and hidden items) keeps paint inside its outline, so a click in a ring's
// middle or a key's bow meets it.
#include "GeneratorRun.h"
#include "StageFiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Piece {
    std::string id, role;
    int x = 0, y = 0;
    RgbaPixels picture;

    int alphaAt(int sx, int sy) const {
        const int px = sx - x, py = sy - y;
        if (px < 0 || py < 0 || px >= picture.width || py >= picture.height) return 0;
        return picture.alpha(px, py);
    }
};

Piece pieceOf(const StageRow &row) {
    return {row.at("id"), row.count("role") ? row.at("role") : "scenery", std::stoi(row.at("x")),
            std::stoi(row.at("y")), loadPng(kStage + row.at("picture"))};
}

// The pieces in the order the object layer draws them: the end items' used looks first, the
// other things in the table's order, the scenery last.
std::vector<Piece> drawingOrder(const std::string &scene) {
    const std::string table = "art/" + scene + "/objects.xml";
    std::vector<Piece> pieces;
    for (const StageRow &row : tableRows(table, "object"))
        if (row.at("role") == "interactiveend") pieces.push_back(pieceOf(row));
    for (const StageRow &row : tableRows(table, "object"))
        if (row.at("role") != "interactiveend") pieces.push_back(pieceOf(row));
    for (const StageRow &row : tableRows(table, "scenery")) pieces.push_back(pieceOf(row));
    return pieces;
}

// The share of the piece's paint under the pieces drawn after it.
double coveredShare(const std::vector<Piece> &pieces, size_t index) {
    const Piece &piece = pieces[index];
    int paint = 0, covered = 0;
    for (int py = 0; py < piece.picture.height; ++py)
        for (int px = 0; px < piece.picture.width; ++px) {
            if (piece.picture.alpha(px, py) < 128) continue;
            ++paint;
            for (size_t above = index + 1; above < pieces.size(); ++above)
                if (pieces[above].alphaAt(piece.x + px, piece.y + py) >= 128) {
                    ++covered;
                    break;
                }
        }
    return paint ? double(covered) / paint : 0;
}

// Whether the picture around the piece, a margin beyond its box, is one flat colour: the spread of
// its brightness stays under a few levels.
bool onPlainBackground(const RgbaPixels &background, const Piece &piece) {
    constexpr int kMargin = 10;
    constexpr double kFlat = 6;
    double sum = 0, squares = 0;
    int count = 0;
    for (int y = piece.y - kMargin; y < piece.y + piece.picture.height + kMargin; ++y)
        for (int x = piece.x - kMargin; x < piece.x + piece.picture.width + kMargin; ++x) {
            if (x < 0 || y < 0 || x >= background.width || y >= background.height) continue;
            const std::uint8_t *p = background.at(x, y);
            const double light = 0.3 * p[0] + 0.59 * p[1] + 0.11 * p[2];
            sum += light;
            squares += light * light;
            ++count;
        }
    const double mean = sum / count;
    return std::sqrt(std::max(0.0, squares / count - mean * mean)) < kFlat;
}

// Whether every see-through pixel of the picture is open to its edge: none is closed in by paint
// on three of its four sides.
bool hollowsPainted(const RgbaPixels &picture) {
    const int w = picture.width, h = picture.height;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (picture.alpha(x, y) != 0) continue;
            int sides = 0;
            for (const auto &[dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
                bool paint = false;
                for (int cx = x + dx, cy = y + dy; cx >= 0 && cy >= 0 && cx < w && cy < h && !paint; cx += dx, cy += dy)
                    paint = picture.alpha(cx, cy) >= 128;
                sides += paint;
            }
            if (sides >= 3) return false;
        }
    return true;
}

struct Figures {
    const char *scene;
    double covered;  // at least this share of the listed objects is a fifth or more covered
    double plain;    // at most this share stands on plain background
};

// The figures the demo scenes reach.
constexpr Figures kScenes[] = {
    {"chalet", 1.0, 0.0}, {"chaletdusk", 1.0, 0.0}, {"chaletnight", 1.0, 0.08},
    {"souk", 1.0, 0.15},  {"soukdusk", 0.92, 0.0},  {"souknight", 1.0, 0.08},
};

TEST(SceneHidingTest, MostListedObjectsArePartlyCoveredAndFewStandOnPlainBackground) {
    for (const Figures &figures : kScenes) {
        SCOPED_TRACE(figures.scene);
        const std::vector<Piece> pieces = drawingOrder(figures.scene);
        const RgbaPixels background = loadPng(kStage + "art/" + figures.scene + "/background.jpg");
        ASSERT_TRUE(background.loaded());
        int listed = 0, covered = 0, plain = 0;
        std::string open, bare;  // the ids of the others
        for (size_t i = 0; i < pieces.size(); ++i) {
            // Every thing a click finds, listed or not, keeps paint inside its outline.
            if (pieces[i].role != "scenery") {
                EXPECT_TRUE(hollowsPainted(pieces[i].picture)) << pieces[i].id << " has a see-through middle";
            }
            if (pieces[i].role != "eyespyimage") continue;
            ASSERT_TRUE(pieces[i].picture.loaded()) << pieces[i].id;
            ++listed;
            const bool hidden = coveredShare(pieces, i) >= 0.2, flat = onPlainBackground(background, pieces[i]);
            covered += hidden;
            plain += flat;
            if (!hidden) open += " " + pieces[i].id;
            if (flat) bare += " " + pieces[i].id;
        }
        ASSERT_GT(listed, 10) << "more sets than the list shows";
        std::printf(
            "%s: %d listed, %d covered by a fifth or more (%.0f%%), %d on plain background (%.0f%%);"
            " less covered:%s; on plain background:%s\n",
            figures.scene, listed, covered, 100.0 * covered / listed, plain, 100.0 * plain / listed, open.c_str(),
            bare.c_str());
        EXPECT_GE(double(covered) / listed, figures.covered);
        EXPECT_LE(double(plain) / listed, figures.plain);
    }
}

}  // namespace
