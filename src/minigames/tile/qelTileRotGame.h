// The tile rotation puzzle: the finished picture of the current location cut into masked tiles
// that keep their cells but start turned by a random quarter; each click turns one tile a
// quarter (the left button against the clock, button 4 with it), and a whole row or column
// locks as soon as all of its tiles stand upright. When every tile is locked the picture fades
// in fully and, after the end delay, the application is told. It has no hint.
//
// The rules (angles, turns, locks) are qelTileRotRules; this node cuts the tiles, takes the
// pointer, turns and draws. The board comes from the level file.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "qelTileNumbers.h"
#include "qelTilePuzzle.h"
#include "qelTileRotRules.h"

class qelTileRotGameObject;
class qelTileRotGameObjects;
class xuiImage;

class qelTileRotGame : public qelTilePuzzle {
public:
    static constexpr int32_t kKind = kKindTileRotGame;
    enum class State : int32_t { kIdle = 0, kPlay = 2, kTurning = 3, kEnding = 4 };
    using enum State;
    static constexpr float kTurnSeconds = 0.2f;
    static constexpr int32_t kTurnBackButton = 4;

    qelTileRotGame() : qelTilePuzzle(kKindTileRotGame) {}

    void update(float dt) override;
    bool handleEvent(const xuiEvent &event) override;

    // The level's board; one that cannot be played is refused with its reason on standard error.
    void setLevelBoard(xuiNode *board) override;
    qelTileRotGameObjects *board() const { return m_board; }

    // Shows the location's picture, cuts the masked tiles, turns them and starts play. Nothing
    // happens without a board or a score keeper.
    void start(const std::u16string &location) override;
    void reset() override;
    // Ends the game as won (also on skip).
    void complete() override;

    State state() const { return m_state; }
    const qelTileRotRules &rules() const { return m_rules; }
    qelTileRotGameObject *tile(int32_t cell) const;
    // The top-left of a cell on the screen.
    xuiPoint cellPosition(int32_t cell) const;

private:
    void cutTiles();
    void decorate(const char16_t *container, bool overlays);
    // The first tile not locked whose cell rectangle holds the point, or -1.
    int32_t hitCell(int32_t x, int32_t y) const;
    void turn(int32_t x, int32_t y, int32_t button);
    void finishTurn();

    qelTileRotRules m_rules;
    // By cell; owned while they exist.
    std::vector<qelTileRotGameObject *> m_tiles;
    qelTileRotGameObjects *m_board = nullptr;
    xuiContainer *m_objects = nullptr;
    xuiNode *m_backgroundOverlay = nullptr;
    xuiPoint m_picturePos;
    State m_state = kIdle;
    int32_t m_selected = 0;
    bool m_hovering = true;
};
