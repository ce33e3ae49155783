// The block puzzle: blocks on whole cells of a board, each one cell wide and several long,
// moving only along their own direction. The player drags a block with the left button; it
// follows the pointer by steps of at most half a cell, held back by the board's edges and the
// other blocks, and snaps to the nearest cell when released. The horizontal key block leaves
// through the right edge; then a check mark fades in, the grid and the blocks dissolve into the
// location's picture and the application is told that the game is won. Skip ends it the same
// way. The board comes from the level file.
//
// The rules (cells, steps, drops) are qelBlockPuzzleRules; this node takes the pointer, moves
// and fades the blocks and runs the completion. The final block puzzle derives from it.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "qelBlockPuzzleNumbers.h"
#include "qelBlockPuzzleRules.h"
#include "qelBoardGameInterface.h"
#include "qelMiniGameInterface.h"
#include "qelOwned.h"
#include "qelTilePicture.h"
#include "xuiContainer.h"
#include "xuiStopwatch.h"

class qelBlockPuzzleGameBlock;
class qelBlockPuzzleGameBoard;
class qelScoreInterface;
class xuiImage;
class xuiSFX;

class qelBlockPuzzleGame : public xuiContainer,
                           public qelOwned,
                           public qelBoardGameInterface,
                           public qelMiniGameInterface {
public:
    static constexpr int32_t kKind = kKindBlockPuzzleGame;
    enum class State : int32_t { kIdle = 0, kPlaying = 2, kHolding = 3, kCompleted = 4, kDissolving = 5 };
    using enum State;
    // Sounds by index.
    static constexpr int32_t kClickSound = 0;
    static constexpr int32_t kCompletedSound = 1;
    static constexpr float kCheckSeconds = 1.0f;
    static constexpr float kDissolveSeconds = 1.0f;
    static constexpr float kBlockFadeSeconds = 0.8f;

    qelBlockPuzzleGame() : qelBlockPuzzleGame(kKindBlockPuzzleGame, qelBlockPuzzleRules::Variant::kBlockPuzzle) {}

    bool isKindOf(int32_t kind) const override;
    void update(float dt) override;
    // Passed on to the play or drag handling by state; never consumed.
    bool handleEvent(const xuiEvent &event) override;

    // The level's board; a board that cannot be played is refused with its reason on standard
    // error, and the game then has none.
    void setLevelBoard(xuiNode *board) override;
    void levelUnloading() override { reset(); }
    bool playsLevelBoard() const override { return m_board != nullptr; }

    // Shows the location's picture, places the blocks on their cells and starts play.
    void start(const std::u16string &location);
    // The application's start: at the location's picture.
    void startGame(const Start &start) override { this->start(start.name); }
    // Nothing to let go of in the block puzzle.
    virtual void reset() {}
    // The win, also on skip: the completed sound, the device panel's buttons and clock stopped,
    // the check mark fading in.
    void complete() override;
    // The part of a step the block may take; the key block leaving completes the game.
    virtual qelBlockPuzzleRules::Step constrainMove(qelBlockPuzzleGameBlock *block, int32_t dx, int32_t dy);
    virtual void moveBlockToCell(qelBlockPuzzleGameBlock *block, int32_t row, int32_t col);
    // A sliding block came to rest: nothing here.
    virtual void blockStopped(qelBlockPuzzleGameBlock *) {}
    // A key block dropped with its left edge at or past the right edge completes the game.
    virtual void keyBlockSnapped(qelBlockPuzzleGameBlock *block);
    // The grid rebuilt from the board's blocks, each placed on its cell, drawn and not taking
    // events; nothing without a board.
    virtual void setupBlocks();
    virtual bool handlePlayEvent(const xuiEvent &event);
    virtual bool handleDragEvent(const xuiEvent &event);

    // Every block takes events or none does.
    void setBlocksTakeEvents(bool on);
    void playSound(int32_t index);

    void setSounds(xuiSFX *click, xuiSFX *completed) {
        m_clickSound = click;
        m_completedSound = completed;
    }
    void setClock(xuiNode *clock) { m_clock = clock; }
    void setScoreKeeper(qelScoreInterface *score) { m_score = score; }
    void setOrigin(int32_t xoff, int32_t yoff) {
        m_xoff = xoff;
        m_yoff = yoff;
    }

    const qelBlockPuzzleRules &rules() const { return m_rules; }
    qelBlockPuzzleGameBoard *board() const { return m_board; }
    const std::vector<qelBlockPuzzleGameBlock *> &blocks() const { return m_blocks; }
    qelBlockPuzzleGameBlock *heldBlock() const { return m_held; }
    const qelTilePicture &picture() const { return m_picture; }
    State state() const { return m_state; }

protected:
    qelBlockPuzzleGame(int32_t kind, qelBlockPuzzleRules::Variant variant) : xuiContainer(kind), m_rules(variant) {}

    // The block under the pointer that may be taken, from the last to the first: not fixed and
    // not moving.
    qelBlockPuzzleGameBlock *blockAt(int32_t x, int32_t y) const;
    // A left press on a block that may be taken: the click, the held look, the anchor at the
    // press; answers the block held, or null.
    qelBlockPuzzleGameBlock *pickUp(const xuiEvent &event);
    // An image of the board's by id, or null.
    xuiImage *boardImage(const char16_t *id) const;
    // The problem of a board for these rules, or empty.
    std::u16string problemOf(const qelBlockPuzzleGameBoard &board) const;

    qelScoreInterface *m_score = nullptr;
    qelBlockPuzzleGameBlock *m_held = nullptr;
    int32_t m_anchorX = 0;
    int32_t m_anchorY = 0;
    xuiStopwatch m_phaseClock;
    float m_wait = 0.0f;

private:
    void dissolve();
    void stopDevicePanel();

    State m_state = kIdle;
    qelBlockPuzzleRules m_rules;
    qelTilePicture m_picture;
    xuiSFX *m_clickSound = nullptr;
    xuiSFX *m_completedSound = nullptr;
    xuiNode *m_clock = nullptr;
    qelBlockPuzzleGameBoard *m_board = nullptr;
    std::vector<qelBlockPuzzleGameBlock *> m_blocks;
    int32_t m_xoff = 0;
    int32_t m_yoff = 0;
};
