// The tile swap-and-rotate puzzle: the finished picture of the current location cut into
// masked tiles, scrambled over the cells and turned by random quarters. The player selects a
// tile and then swaps it with a second one, or turns it by clicking it again (or at once with
// button 4); a tile locks when it stands upright in its own cell. When every tile is locked the
// picture fades in fully and, after the end delay, the application is told. It has no hint.
//
// The rules (cells, angles, swaps, turns, locks) are qelTileSwapAndRotateRules; this node cuts
// the tiles, takes the pointer, glides, turns and draws. The board comes from the level file.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "qelTileNumbers.h"
#include "qelTilePuzzle.h"
#include "qelTileSwapAndRotateRules.h"

class qelTileSwapAndRotateGameObject;
class qelTileSwapAndRotateGameObjects;
class xuiImage;

class qelTileSwapAndRotateGame : public qelTilePuzzle {
public:
    static constexpr int32_t kKind = kKindTileSwapAndRotateGame;
    enum class State : int32_t { kIdle = 0, kPlay = 2, kSelected = 3, kTurning = 4, kSwapping = 5, kEnding = 8 };
    using enum State;
    static constexpr float kGlideSeconds = 0.45f;
    static constexpr float kTurnSeconds = 0.2f;
    static constexpr int32_t kTurnButton = 4;

    qelTileSwapAndRotateGame() : qelTilePuzzle(kKindTileSwapAndRotateGame) {}

    void update(float dt) override;
    bool handleEvent(const xuiEvent &event) override;

    // The level's board; one that cannot be played is refused with its reason on standard error.
    void setLevelBoard(xuiNode *board) override;
    qelTileSwapAndRotateGameObjects *board() const { return m_board; }

    // Shows the location's picture, cuts, scrambles and turns the tiles and starts play.
    // Nothing happens without a board.
    void start(const std::u16string &location) override;
    // Deletes the tiles, wherever they stand (a skip may end the game in the middle of a swap).
    void reset() override;
    // Ends the game as won (also on skip).
    void complete() override;

    void setOrigin(xuiPoint grid) { m_grid = grid; }

    State state() const { return m_state; }
    const qelTileSwapAndRotateRules &rules() const { return m_rules; }
    // The tile standing in a cell; null outside the board.
    qelTileSwapAndRotateGameObject *tileInCell(int32_t cell) const {
        return qelTilePuzzle::tileInCell(m_tiles, m_rules, cell);
    }
    xuiPoint cellPosition(int32_t cell) const;

private:
    void cutTiles();
    void hover(int32_t x, int32_t y);
    void clearFrames();
    void select(int32_t cell);
    void startTurn(int32_t cell);
    void startSwap(int32_t second);
    void finishSwap();
    void finishTurn();
    void homeTest(qelTileSwapAndRotateGameObject *tile);

    qelTileSwapAndRotateRules m_rules;
    // By home cell; owned while they exist.
    std::vector<qelTileSwapAndRotateGameObject *> m_tiles;
    qelTileSwapAndRotateGameObjects *m_board = nullptr;
    xuiContainer *m_objects = nullptr;
    xuiContainer *m_overlays = nullptr;
    xuiContainer *m_swapContainer = nullptr;
    xuiImage *m_selectionFrame = nullptr;
    xuiPoint m_grid;
    State m_state = kIdle;
    int32_t m_firstCell = -1;
    int32_t m_secondCell = -1;
    bool m_hovering = false;
};
