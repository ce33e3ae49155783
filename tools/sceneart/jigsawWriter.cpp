#include "jigsawWriter.h"

#include "makeFolder.h"
#include "minigameWriter.h"
#include "rgbaImage.h"
#include "sceneCatalogue.h"
#include "writeWholeFile.h"
#include "xmlTable.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// A level: its grid over the picture, the tabs' margin around each cell, and the seed of the
// tabs' directions.
struct Level {
    const char *name;
    int width, height;
    int columns, rows;
    int margin;
    std::uint32_t seed;
    // The piece that starts in its place (-1: none).
    int fixed;
};
constexpr int kW = MinigameWriter::kPictureWidth, kH = MinigameWriter::kPictureHeight;
constexpr Level kLevels[] = {{"jigsaw1", kW, kH, 4, 3, 30, 0x1b5u, 0}, {"jigsaw2", kW, kH, 6, 5, 24, 0x2c7u, -1}};
// The final jigsaw: six pieces over the finale's picture, which fills the rectangle the deal
// keeps clear.
constexpr Level kFinal{"finaljigsaw", 399, 350, 3, 2, 28, 0x3d9u, -1};
constexpr int kFinalX = 200, kFinalY = 150;

class Cutting {
public:
    explicit Cutting(const Level &level)
        : level_(level), cellW_(level.width / level.columns), cellH_(level.height / level.rows) {
        std::uint32_t state = level.seed;
        for (int i = 0; i < 2 * level.columns * level.rows; ++i) {
            state = state * 1103515245u + 12345u;
            outward_.push_back((state >> 16) & 1);
        }
    }
    int cellW() const { return cellW_; }
    int cellH() const { return cellH_; }
    int pieces() const { return level_.columns * level_.rows; }
    int maskW() const { return cellW_ + 2 * level_.margin; }
    int maskH() const { return cellH_ + 2 * level_.margin; }
    // The picture-space corner of a piece's mask.
    int cornerX(int piece) const { return piece % level_.columns * cellW_ - level_.margin; }
    int cornerY(int piece) const { return piece / level_.columns * cellH_ - level_.margin; }

    // The piece a pixel of the picture belongs to (-1 outside it): its cell's, unless a
    // neighbour's tab reaches over it.
    int owner(int x, int y) const {
        if (x < 0 || y < 0 || x >= cellW_ * level_.columns || y >= cellH_ * level_.rows) return -1;
        const int column = x / cellW_, row = y / cellH_;
        const int own = row * level_.columns + column;
        // The four edges of the cell: a tab of the cell beyond each may reach into it.
        if (column > 0 && inTab(x - column * cellW_, y - row * cellH_ - cellH_ / 2, false, row, column - 1, true))
            return own - 1;
        if (column + 1 < level_.columns &&
            inTab((column + 1) * cellW_ - 1 - x, y - row * cellH_ - cellH_ / 2, false, row, column, false))
            return own + 1;
        if (row > 0 && inTab(y - row * cellH_, x - column * cellW_ - cellW_ / 2, true, row - 1, column, true))
            return own - level_.columns;
        if (row + 1 < level_.rows &&
            inTab((row + 1) * cellH_ - 1 - y, x - column * cellW_ - cellW_ / 2, true, row, column, false))
            return own + level_.columns;
        return own;
    }

private:
    // Whether a point at depth into the cell from an edge (and along it from the edge's middle)
    // lies in the round tab that crosses that edge into the cell. The edge is the right (or,
    // when below, the bottom) edge of the cell at (row, column); fromFirst says the tab comes
    // from that cell into its neighbour, else the other way.
    bool inTab(int depth, int along, bool below, int row, int column, bool fromFirst) const {
        const bool outward = outward_[size_t(2 * (row * level_.columns + column) + (below ? 1 : 0))];
        if (outward != fromFirst) return false;
        const float radius = float(level_.margin) * 0.68f;
        const float centre = radius * 0.45f;
        const float dx = float(depth) + 0.5f - centre, dy = float(along) + 0.5f;
        return dx * dx + dy * dy <= radius * radius;
    }

    Level level_;
    int cellW_, cellH_;
    std::vector<bool> outward_;
};

constexpr std::uint8_t kIn = 255;

// The piece's mask: white and opaque where the piece is, transparent black elsewhere.
RgbaImage maskOf(const Cutting &cut, int piece) {
    RgbaImage mask(cut.maskW(), cut.maskH());
    for (int y = 0; y < cut.maskH(); ++y)
        for (int x = 0; x < cut.maskW(); ++x)
            if (cut.owner(cut.cornerX(piece) + x, cut.cornerY(piece) + y) == piece)
                mask.setPixel(x, y, Colour{1, 1, 1, float(kIn) / 255.0f});
    return mask;
}

bool inside(const Cutting &cut, int piece, int x, int y) {
    return cut.owner(cut.cornerX(piece) + x, cut.cornerY(piece) + y) == piece;
}

// The relief: a light rim where the piece faces up and left, a dark one where it faces down
// and right.
RgbaImage embossOf(const Cutting &cut, int piece) {
    RgbaImage emboss(cut.maskW(), cut.maskH());
    for (int y = 0; y < cut.maskH(); ++y)
        for (int x = 0; x < cut.maskW(); ++x) {
            if (!inside(cut, piece, x, y)) continue;
            if (!inside(cut, piece, x - 3, y - 3))
                emboss.setPixel(x, y, Colour::hex(0xfff6dc, 0.55f));
            else if (!inside(cut, piece, x + 3, y + 3))
                emboss.setPixel(x, y, Colour::hex(0x2a1a08, 0.45f));
        }
    return emboss;
}

// The held piece's outline: a golden border just inside its edge.
RgbaImage highlightOf(const Cutting &cut, int piece) {
    RgbaImage highlight(cut.maskW(), cut.maskH());
    for (int y = 0; y < cut.maskH(); ++y)
        for (int x = 0; x < cut.maskW(); ++x) {
            if (!inside(cut, piece, x, y)) continue;
            bool edge = false;
            for (int d = -2; d <= 2 && !edge; ++d)
                edge = !inside(cut, piece, x + d, y) || !inside(cut, piece, x, y + d);
            if (edge) highlight.setPixel(x, y, Colour::hex(0xffd45a, 0.95f));
        }
    return highlight;
}

// The loose piece's shadow on the table: its shape a little down and right, soft black.
RgbaImage shadowOf(const Cutting &cut, int piece) {
    RgbaImage shadow(cut.maskW(), cut.maskH());
    for (int y = 0; y < cut.maskH(); ++y)
        for (int x = 0; x < cut.maskW(); ++x)
            if (inside(cut, piece, x - 4, y - 5) && !inside(cut, piece, x, y))
                shadow.setPixel(x, y, Colour::hex(0x000000, 0.35f));
    return shadow;
}

std::string attribute(const std::string &name, const std::string &value) {
    return " " + name + "=\"" + XmlTable::escaped(value) + "\"";
}

bool writeLevel(const std::filesystem::path &stage, const Level &level) {
    const Cutting cut(level);
    const std::filesystem::path folder = stage / "art" / "minigame" / level.name;
    if (!makeFolder(folder) || !makeFolder(stage / "levels")) return false;
    const std::string art = std::string("art/minigame/") + level.name + "/";
    std::string textures, infos, pieces;
    for (int piece = 0; piece < cut.pieces(); ++piece) {
        const std::string n = std::to_string(piece);
        struct Look {
            const char *prefix;
            RgbaImage image;
        };
        const Look looks[] = {{"mask", maskOf(cut, piece)},
                              {"emboss", embossOf(cut, piece)},
                              {"highlight", highlightOf(cut, piece)},
                              {"shadow", shadowOf(cut, piece)}};
        for (const Look &look : looks) {
            const std::string file = std::string(look.prefix) + "_" + n + ".png";
            if (!look.image.savePng((folder / file).string())) return false;
            textures +=
                "  <texture" + attribute("id", std::string(look.prefix) + n) + attribute("uri", art + file) + "/>\n";
        }
        infos += "    <qz:jswimageinfo" + attribute("id", "info" + n) +
                 attribute("x", std::to_string(cut.cornerX(piece))) +
                 attribute("y", std::to_string(cut.cornerY(piece))) + attribute("w", std::to_string(cut.maskW())) +
                 attribute("h", std::to_string(cut.maskH())) + attribute("alpha", "mask" + n) +
                 attribute("emboss", "emboss" + n) + attribute("highlight", "highlight" + n) +
                 attribute("shadownormal", "shadow" + n) + (piece == level.fixed ? attribute("isfixed", "true") : "") +
                 "/>\n";
        pieces += "      <qz:jswgamepiece" + attribute("id", "piece" + n) + attribute("imageinfo", "info" + n) + "/>\n";
    }
    const std::string whole = "  <container id=\"completed\" x=\"0\" y=\"0\" w=\"1024\" h=\"768\"/>\n";
    const std::string text = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!-- A jigsaw of " +
                             std::to_string(cut.pieces()) + " pieces over the location's picture. -->\n<xui>\n" +
                             textures + "  <container id=\"imageinfos\" x=\"0\" y=\"0\" w=\"1024\" h=\"768\">\n" +
                             infos + "  </container>\n" +
                             "  <qz:jswgamepuzzle id=\"jswgamepuzzle\" x=\"0\" y=\"0\" w=\"1024\" h=\"768\"" +
                             attribute("xoff", std::to_string(JigsawWriter::kPictureX)) +
                             attribute("yoff", std::to_string(JigsawWriter::kPictureY)) +
                             " maskxoff=\"0\" maskyoff=\"0\" originxoff=\"0\" originyoff=\"0\">\n  " + whole +
                             "    <container id=\"pieces\" x=\"0\" y=\"0\" w=\"1024\" h=\"768\">\n" + pieces +
                             "    </container>\n  </qz:jswgamepuzzle>\n</xui>\n";
    return writeWholeFile((stage / "levels" / (std::string(level.name) + ".jsw")).string(), text);
}

// A final piece's look: the picture under its mask, with its relief when loose.
RgbaImage finalLook(const Cutting &cut, int piece, const RgbaImage &picture, bool relief) {
    RgbaImage look(cut.maskW(), cut.maskH());
    for (int y = 0; y < cut.maskH(); ++y)
        for (int x = 0; x < cut.maskW(); ++x)
            if (inside(cut, piece, x, y))
                look.setPixel(x, y, picture.pixel(cut.cornerX(piece) + x, cut.cornerY(piece) + y));
    if (relief) look.draw(embossOf(cut, piece), 0, 0);
    return look;
}

// The final jigsaw's document "jigsaw.fjs": the faint picture to lay the pieces on, the whole
// picture shown when they are all placed, and six pieces that bring their looks.
bool writeFinal(const std::filesystem::path &stage) {
    const Cutting cut(kFinal);
    const std::filesystem::path folder = stage / "art" / "minigame" / kFinal.name;
    if (!makeFolder(folder)) return false;
    const std::string art = std::string("art/minigame/") + kFinal.name + "/";
    const RgbaImage picture = SceneCatalogue::souk().background().shrunk(kFinal.width, kFinal.height);
    RgbaImage faint = picture;
    faint.scaleAlpha(0.3f);
    if (!picture.savePng((folder / "whole.png").string()) || !faint.savePng((folder / "back.png").string()))
        return false;
    std::string textures = "  <texture id=\"fjs_whole\"" + attribute("uri", art + "whole.png") + "/>\n" +
                           "  <texture id=\"fjs_back\"" + attribute("uri", art + "back.png") + "/>\n";
    std::string infos, pieces;
    for (int piece = 0; piece < cut.pieces(); ++piece) {
        const std::string n = std::to_string(piece);
        struct Look {
            const char *prefix;
            RgbaImage image;
        };
        const Look looks[] = {{"up", finalLook(cut, piece, picture, true)},
                              {"down", finalLook(cut, piece, picture, false)},
                              {"highlight", highlightOf(cut, piece)},
                              {"shadow", shadowOf(cut, piece)}};
        for (const Look &look : looks) {
            const std::string file = std::string(look.prefix) + "_" + n + ".png";
            if (!look.image.savePng((folder / file).string())) return false;
            textures += "  <texture" + attribute("id", std::string("fjs_") + look.prefix + n) +
                        attribute("uri", art + file) + "/>\n";
        }
        infos += "    <qz:jswimageinfo" + attribute("id", "finfo" + n) +
                 attribute("x", std::to_string(kFinalX + cut.cornerX(piece))) +
                 attribute("y", std::to_string(kFinalY + cut.cornerY(piece))) + "/>\n";
        pieces += "      <qz:finaljswgamepiece" + attribute("id", "fpiece" + n) + attribute("imageinfo", "finfo" + n) +
                  attribute("tex", "fjs_up" + n) + attribute("texup", "fjs_up" + n) +
                  attribute("texdown", "fjs_down" + n) + attribute("texhighlight", "fjs_highlight" + n) +
                  attribute("texshadow", "fjs_shadow" + n) + "/>\n";
    }
    const std::string text =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!-- The final jigsaw: six pieces of the finale's picture. "
        "-->\n<xui>\n" +
        textures + "  <container id=\"imageinfos\" x=\"0\" y=\"0\" w=\"1024\" h=\"768\">\n" + infos +
        "  </container>\n  <qz:jswgamepuzzle id=\"finaljswgamepuzzle\" x=\"0\" y=\"0\" w=\"1024\" h=\"768\">\n" +
        "    <image id=\"puzzleback\"" + attribute("x", std::to_string(kFinalX)) +
        attribute("y", std::to_string(kFinalY)) + " tex=\"fjs_back\"/>\n    <image id=\"fin_completed\"" +
        attribute("x", std::to_string(kFinalX)) + attribute("y", std::to_string(kFinalY)) +
        " tex=\"fjs_whole\" flags=\"traverse\"/>\n" +
        "    <container id=\"completed\" x=\"0\" y=\"0\" w=\"1024\" h=\"768\"/>\n" +
        "    <container id=\"pieces\" x=\"0\" y=\"0\" w=\"1024\" h=\"768\">\n" + pieces +
        "    </container>\n  </qz:jswgamepuzzle>\n</xui>\n";
    return writeWholeFile((stage / "jigsaw.fjs").string(), text);
}

}  // namespace

bool JigsawWriter::write(const std::string &stageFolder) {
    for (const Level &level : kLevels)
        if (!writeLevel(stageFolder, level)) return false;
    return writeFinal(stageFolder);
}
