// The click-two game: lays the level's cells out and deals, highlights the group under the
// pointer, removes a clicked group, offers a new deal through the no-more-moves dialog when no
// group is left, and tells the application once when every cell is cleared. States: input,
// dealt (waiting for the board), removing (waiting for the board), won (reported on the next
// update), done (input ignored until the next start).
#pragma once
#include <cstdint>
#include <string>

#include "qelClickTwoGameInterface.h"
#include "qelClickTwoNumbers.h"
#include "qelFallingGame.h"
#include "qelMiniGameInterface.h"

class qelClickTwoGameBoard;
class qelClickTwoGameTile;
class xuiSFX;

class qelClickTwoGame : public qelFallingGame, public qelClickTwoGameInterface, public qelMiniGameInterface {
public:
    static constexpr int32_t kKind = kKindClickTwoGame;
    enum class State : int32_t { kInput = 0, kDealt = 2, kRemoving = 3, kWon = 5, kDone = 6 };
    using enum State;

    qelClickTwoGame() : qelFallingGame(kKindClickTwoGame) {}
    State state() const { return m_state; }
    bool isKindOf(int32_t kind) const override;
    void update(float dt) override;
    bool handleEvent(const xuiEvent &event) override;

    // qelBoardGameInterface: a board that cannot be played is refused on standard error.
    void setLevelBoard(xuiNode *board) override;
    bool playsLevelBoard() const override { return m_board != nullptr; }
    void levelUnloading() override { m_board = nullptr; }
    // qelClickTwoGameInterface.
    void start(const std::u16string &levelName) override;
    void refillBoard() override;
    void complete() override;
    int32_t bonusLevelCount() const override { return bonusLevels(); }
    // qelMiniGameInterface: a start at the location (the scene in a bonus run).
    void startGame(const Start &start) override { this->start(start.name); }

    // The board, when its items have settled after a removal: the group under the pointer lights.
    void rehover();

    void setClickSound(xuiSFX *sound) { m_clickSound = sound; }

    qelClickTwoGameBoard *board() const { return m_board; }
    qelClickTwoGameTile *hoveredTile() const { return m_hovered; }
    // The cell under a point: the tiles from the last to the first, the first hit.
    qelClickTwoGameTile *tileAt(int32_t x, int32_t y) const;

private:
    void handlePointer(const xuiEvent &event);
    void hover(qelClickTwoGameTile *tile);
    void dropHover();
    void boardSettled();

    qelClickTwoGameBoard *m_board = nullptr;
    qelClickTwoGameTile *m_hovered = nullptr;
    xuiSFX *m_clickSound = nullptr;
    State m_state = kInput;
};
