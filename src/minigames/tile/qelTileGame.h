// The tile swap puzzle: the finished picture of the current location cut into a grid of tiles,
// scrambled so that none starts in its own cell; the player selects a tile and then another,
// the two glide into each other's cells, and a tile that arrives home locks (hidden, showing
// the picture beneath). When every tile is home the picture fades in fully and, after the end
// delay, the application is told. The hint makes a random unfinished tile and the tile in its
// home cell blink.
//
// The rules (cells, deal, swap, hint choice) are qelTileSwapRules; this node cuts the tiles,
// takes the pointer, glides, blinks and draws. The board comes from the level file.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "qelHintTarget.h"
#include "qelKind.h"
#include "qelTilePuzzle.h"
#include "qelTileSwapRules.h"
#include "xuiCountdown.h"

class qelTileGameObject;
class qelTileGameObjects;
class xuiImage;

class qelTileGame : public qelTilePuzzle, public qelHintTarget {
public:
    static constexpr int32_t kKind = kKindTileGame;
    enum class State : int32_t { kIdle = 0, kPlay = 2, kSelected = 3, kSwapping = 4, kHinting = 6, kEnding = 7 };
    using enum State;
    static constexpr float kGlideSeconds = 0.45f;
    static constexpr float kHintSeconds = 2.0f;
    static constexpr float kBlinkSeconds = 0.25f;

    qelTileGame() : qelTilePuzzle(kKindTileGame) {}
    ~qelTileGame() override;

    void update(float dt) override;
    bool handleEvent(const xuiEvent &event) override;

    // The level's board; a board that cannot be played is refused with its reason on standard
    // error, and the game then has none.
    void setLevelBoard(xuiNode *board) override;
    qelTileGameObjects *board() const { return m_board; }

    // Shows the location's picture, cuts it into tiles, scrambles them and starts play. Nothing
    // happens without a board.
    void start(const std::u16string &location) override;
    // Deletes the tiles.
    void reset() override;
    // Ends the game as won (also on skip): every tile hidden, the picture revealed, the end delay.
    void complete() override;
    // The hint: refused while tiles glide and once the game has ended, where it would break the
    // swap or the end.
    void showHint() override;

    void setOrigin(xuiPoint origin) { m_picturePos = origin; }

    State state() const { return m_state; }
    const qelTileSwapRules &rules() const { return m_rules; }
    // The tile standing in a cell; null outside the board.
    qelTileGameObject *tileInCell(int32_t cell) const { return qelTilePuzzle::tileInCell(m_tiles, m_rules, cell); }
    // The grid cell under a point of the picture.
    int32_t cellAt(int32_t x, int32_t y) const;
    xuiPoint cellPosition(int32_t cell) const;
    xuiImage *selectionFrame() const { return m_selectionFrame; }

private:
    void cutTiles();
    void placeTiles();
    void select(int32_t cell);
    void startSwap(int32_t second);
    void finishSwap();
    void runHint(float dt);
    void endHint();
    void pulseFrames();
    void hover(int32_t x, int32_t y);
    void liftTile(qelTileGameObject *tile);
    void settleTile(qelTileGameObject *tile);

    qelTileSwapRules m_rules;
    // By home cell; owned while they exist.
    std::vector<qelTileGameObject *> m_tiles;
    qelTileGameObjects *m_board = nullptr;
    xuiContainer *m_objects = nullptr;
    xuiContainer *m_overlays = nullptr;
    xuiImage *m_selectionFrame = nullptr;
    xuiPoint m_picturePos;
    xuiPoint m_tileSize;
    State m_state = kIdle;
    int32_t m_firstCell = 0;
    int32_t m_secondCell = 0;
    int32_t m_hintCell = 0;
    int32_t m_hintHome = 0;
    xuiCountdown m_hintTimer;
    bool m_hovering = true;
};
