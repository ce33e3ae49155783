// What the games of the falling-tile kit share as game nodes: the application as owner, the
// level board they are handed (refused with its reason when it cannot be played), the
// location's picture, the clock, score keeper and random source of their element, the cell
// pitch, the number of bonus levels, and the cells laid out from the board.
#pragma once
#include <cstdint>
#include <string>

#include "qelBoardGameInterface.h"
#include "qelOwned.h"
#include "qelTilePicture.h"
#include "xuiContainer.h"

class qelFallingBoard;
class qelFallingTile;
class qelRandomSource;
class qelScoreInterface;

class qelFallingGame : public xuiContainer, public qelOwned, public qelBoardGameInterface {
public:
    explicit qelFallingGame(int32_t kind) : xuiContainer(kind) {}

    void setClock(xuiNode *clock) { m_clock = clock; }
    void setScoreKeeper(qelScoreInterface *score) { m_score = score; }
    void setBonusLevelCount(int32_t count) { m_bonusLevels = count; }
    void setPitch(int32_t w, int32_t h) {
        m_tileW = w;
        m_tileH = h;
    }
    int32_t tileWidth() const { return m_tileW; }
    int32_t tileHeight() const { return m_tileH; }
    void setRandom(qelRandomSource &random) { m_random = &random; }
    const qelTilePicture &picture() const { return m_picture; }

protected:
    // A board's problem, when it has one, goes to standard error under the game's name; answers
    // whether the board is refused.
    static bool refused(const char *game, const std::u16string &problem);
    // The picture shown; the board (when there is one) given the score keeper and the random
    // source and prepared by the caller; then its cells laid out from the board's "tiles".
    void showPicture(const std::u16string &levelName);
    void setUpBoard(qelFallingBoard &board);
    void layOut(qelFallingBoard &board, int32_t tileKind);
    // The cell under a point: the laid-out cells from the last to the first, the first hit.
    qelFallingTile *cellUnder(int32_t x, int32_t y) const;
    int32_t tileCount() const { return m_tileCount; }
    xuiContainer *tiles() const { return m_tiles; }
    void forgetTiles() { m_tiles = nullptr; }
    int32_t bonusLevels() const { return m_bonusLevels; }

    qelTilePicture m_picture;
    qelScoreInterface *m_score = nullptr;

private:
    xuiContainer *m_tiles = nullptr;
    xuiNode *m_clock = nullptr;
    qelRandomSource *m_random = nullptr;
    int32_t m_tileCount = 0;
    int32_t m_tileW = 0;
    int32_t m_tileH = 0;
    int32_t m_bonusLevels = 0;
};
