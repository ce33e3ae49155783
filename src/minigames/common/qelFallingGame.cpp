/*
 * Connects a game to its board: setUpBoard hands over the score keeper and the random source,
 * layOut places the tiles and remembers their container, and cellUnder searches that container for
 * the tile at a point.
 */
#include "qelFallingGame.h"

#include <cstdio>

#include "osText.h"
#include "qelApplication.h"
#include "qelFallingBoard.h"
#include "qelFallingTile.h"

namespace {

xuiContainer *containerUnder(xuiNode *root, const char16_t *id) {
    return xuiCast<xuiContainer>(qelFindNode(id, kKindContainer, root));
}

}  // namespace

bool qelFallingGame::refused(const char *game, const std::u16string &problem) {
    if (problem.empty()) return false;
    std::fprintf(stderr, "%s level refused: %s\n", game, osToUtf8(problem).c_str());
    return true;
}

void qelFallingGame::showPicture(const std::u16string &levelName) {
    m_picture.show(childCount() > 0 ? childAt(0) : nullptr, levelName);
    // The old container is forgotten, so cellUnder answers null until layOut has run again.
    m_tiles = nullptr;
}

void qelFallingGame::setUpBoard(qelFallingBoard &board) {
    board.setScoreKeeper(m_score);
    // Without a source of the game's own, the board keeps its present one, or the engine's if none
    // was set.
    if (m_random) board.setRandom(*m_random);
}

void qelFallingGame::layOut(qelFallingBoard &board, int32_t tileKind) {
    m_tiles = containerUnder(&board, u"tiles");
    m_tileCount = board.layOut(m_tiles, tileKind, {m_tileW, m_tileH}, containerUnder(this, u"shadows"),
                               containerUnder(this, u"backgroundtiles"));
}

qelFallingTile *qelFallingGame::cellUnder(int32_t x, int32_t y) const {
    if (!m_tiles) return nullptr;
    // Searched from the last child back, so where tiles overlap the one drawn on top is found
    // first.
    for (int32_t i = m_tiles->childCount() - 1; i >= 0; --i) {
        auto *tile = dynamic_cast<qelFallingTile *>(m_tiles->childAt(i));
        if (tile && tile->hitTest(x, y)) return tile;
    }
    return nullptr;
}
