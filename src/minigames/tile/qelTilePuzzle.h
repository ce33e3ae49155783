// What the three tile puzzles share as game nodes: the application as owner, the level board
// they are handed (refused with its reason when it cannot be played), the location's picture,
// the sounds, clock and score keeper of their element, the random source of the deal, and the
// end: after the last tile the picture fades in and, once the end delay has passed, the
// application is told, once.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "qelBoardGameInterface.h"
#include "qelMiniGameInterface.h"
#include "qelOwned.h"
#include "qelTileNodes.h"
#include "qelTilePicture.h"
#include "xuiContainer.h"
#include "xuiRect.h"
#include "xuiTimedChange.h"

class qelRandomSource;
class qelScoreInterface;
class xuiImage;
class xuiSFX;

class qelTilePuzzle : public xuiContainer, public qelOwned, public qelBoardGameInterface, public qelMiniGameInterface {
public:
    static constexpr float kEndSeconds = 2.0f;

    explicit qelTilePuzzle(int32_t kind) : xuiContainer(kind) {}

    // The puzzle's own kind, container and control.
    bool isKindOf(int32_t kind) const override;

    void levelUnloading() override { reset(); }
    virtual void reset() = 0;
    // A new deal of the level board's tiles, with the location's picture.
    virtual void start(const std::u16string &location) = 0;
    void startGame(const Start &start) override { this->start(start.name); }

    void setSounds(xuiSFX *found, xuiSFX *clicked) {
        m_foundSound = found;
        m_clickedSound = clicked;
    }
    void setClock(xuiNode *clock) { m_clock = clock; }
    void setScoreKeeper(qelScoreInterface *score) { m_score = score; }
    // The deal's chance; the engine's generator unless a test sets another.
    void setRandom(qelRandomSource &random) { m_random = &random; }
    const qelTilePicture &picture() const { return m_picture; }
    xuiImage *hoverFrame() const { return m_hoverFrame; }

protected:
    // The level board when it is one of the puzzle's and can be played; otherwise none, and the
    // board's problem goes to standard error under the game's name.
    template <class Board>
    static Board *playableBoard(xuiNode *node, const char *game) {
        Board *board = xuiCast<Board>(node);
        return board && !refused(game, board->problem()) ? board : nullptr;
    }
    qelRandomSource &random() const;
    // The hover frame hidden, the device panel's buttons off (each remembering its state), the
    // picture revealed and the end delay started.
    void beginEnd();
    // One frame of the end delay; true on the frame it passes, after the owner was told.
    bool stepEnd(float dt);
    void stopEnd() { m_end.stop(); }

    // Every tile out of wherever it stands and deleted; the list emptied.
    template <class Tile>
    static void deleteTiles(std::vector<Tile *> &tiles) {
        for (Tile *tile : tiles) {
            qelTileNodes::detach(tile);
            delete tile;
        }
        tiles.clear();
    }
    // The tile standing in a cell of a board whose rules say which tile stands where; null
    // outside the board.
    template <class Tile, class Rules>
    static Tile *tileInCell(const std::vector<Tile *> &tiles, const Rules &rules, int32_t cell) {
        const int32_t tile = rules.tileAt(cell);
        return tile >= 0 && tile < int32_t(tiles.size()) ? tiles[size_t(tile)] : nullptr;
    }
    // The first cell in cell order whose tile is away from home and lies under the pointer; -1
    // for none.
    template <class Tile, class Rules>
    static int32_t hitCell(const std::vector<Tile *> &tiles, const Rules &rules, int32_t x, int32_t y) {
        for (int32_t cell = 0; cell < rules.count(); ++cell) {
            const Tile *tile = tileInCell(tiles, rules, cell);
            const xuiRect &r = tile->rect();
            if (!tile->atHome() && x >= r.x && y >= r.y && x < r.right() && y < r.bottom()) return cell;
        }
        return -1;
    }
    // Every tile upright and at home, as a solved board shows them.
    template <class Tile>
    static void settleTiles(const std::vector<Tile *> &tiles) {
        for (Tile *tile : tiles) {
            tile->setRotation(0.0f);
            if (!tile->atHome()) tile->setHome();
        }
    }

    qelTilePicture m_picture;
    xuiSFX *m_foundSound = nullptr;
    xuiSFX *m_clickedSound = nullptr;
    qelScoreInterface *m_score = nullptr;
    xuiImage *m_hoverFrame = nullptr;

private:
    // A board's problem, when it has one, goes to standard error; answers whether it is refused.
    static bool refused(const char *game, const std::u16string &problem);

    xuiTimedChange<float> m_end;
    xuiNode *m_clock = nullptr;
    qelRandomSource *m_random = nullptr;
};
