// The word search: at every start a fresh grid is built from the level's grid (cells, at most
// ten hidden words, filler letters; qelWordSearchRules), and the placed words are listed on the
// labels in alphabetical order. The player drags from the first to the last letter of a word (in
// either order) along a row, column or diagonal; a stroke follows the drag, and a drag that
// covers a hidden word marks its cells found, strikes its label, scores and keeps its stroke. A
// hint makes the cells of a random unfound word blink; pausing hides the letters and the list.
// When every word is found, or the puzzle is skipped, the device panel's buttons are disabled,
// the grid fades away after a delay and the application is told, once.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "qelBoardGameInterface.h"
#include "qelHintTarget.h"
#include "qelKind.h"
#include "qelMiniGameInterface.h"
#include "qelOwned.h"
#include "qelTilePicture.h"
#include "qelWordSearchRules.h"
#include "xuiContainer.h"
#include "xuiCountdown.h"

class qelRandomSource;
class qelScoreInterface;
class qelWordSearchGameTile;
class qelWordSearchGameTiles;
class xuiImage;
class xuiLabel;
class xuiSFX;

class qelWordSearchGame : public xuiContainer,
                          public qelOwned,
                          public qelBoardGameInterface,
                          public qelMiniGameInterface,
                          public qelHintTarget {
public:
    using Cell = qelWordSearchRules::Cell;

    static constexpr int32_t kKind = kKindWordSearchGame;
    enum class State : int32_t {
        kIdle = 0,
        kPlay = 2,
        kDragging = 3,
        kHinting = 4,
        kWinDelay = 5,
        kFadingOut = 6,
        kEnd = 8
    };
    using enum State;
    static constexpr float kBlinkSeconds = 0.25f;
    static constexpr float kHintSeconds = 2.5f;
    static constexpr float kWinDelaySeconds = 1.5f;
    static constexpr float kStrikeSeconds = 1.0f;
    static constexpr float kLockedFadeSeconds = 0.5f;
    // A shadow stands this far up and left of its cell.
    static constexpr xuiPoint kShadowOffset{-6, -4};

    qelWordSearchGame() : xuiContainer(kKindWordSearchGame) {}
    ~qelWordSearchGame() override;

    bool isKindOf(int32_t kind) const override;
    void update(float dt) override;
    // Left presses, drags and releases over the grid in play.
    bool handleEvent(const xuiEvent &event) override;

    // The level's grid; one that cannot be played is refused with its reason on standard error,
    // and the game then has none.
    void setLevelBoard(xuiNode *board) override;
    void levelUnloading() override { reset(); }
    bool playsLevelBoard() const override { return m_grid != nullptr; }
    qelWordSearchGameTiles *grid() const { return m_grid; }

    // Shows the location's picture, builds the cells, hides the words, fills the grid and lists
    // the words. Nothing happens without a grid.
    void start(const std::u16string &location);
    // The common mini-game start: a start at the location.
    void startGame(const Start &start) override { this->start(start.name); }
    // A random unfound word blinks; only in play, and charged.
    void showHint() override;
    // Ends the game as won (after the last word or on skip).
    void complete() override;
    void setPaused(bool paused) override;
    // Deletes the cells and strokes and forgets the words, the hint and the drag.
    void reset();

    void setSounds(xuiSFX *found, xuiSFX *clicked) {
        m_foundSound = found;
        m_clickedSound = clicked;
    }
    void setClock(xuiNode *clock) { m_clock = clock; }
    void setScoreKeeper(qelScoreInterface *score) { m_score = score; }
    void setOrigin(xuiPoint origin) { m_origin = origin; }
    void setLetterOffset(xuiPoint offset) { m_letterOffset = offset; }
    // The grid's chance; the engine's generator unless a test sets another.
    void setRandom(qelRandomSource &random) { m_random = &random; }

    State state() const { return m_state; }
    const qelWordSearchRules &rules() const { return m_rules; }
    const std::vector<qelWordSearchGameTile *> &cells() const { return m_cells; }
    qelWordSearchGameTile *cellAt(Cell cell) const;
    // The centre of a cell on the screen.
    xuiPoint centreOf(Cell cell) const;
    const std::vector<xuiImage *> &stroke() const { return m_stroke; }
    const std::vector<xuiImage *> &foundStrokes() const { return m_foundStrokes; }
    const std::vector<xuiLabel *> &shownLabels() const { return m_shownLabels; }
    const qelTilePicture &picture() const { return m_picture; }

private:
    xuiNode *firstChild() const;
    void buildCells(xuiContainer *locked, xuiContainer *shadows);
    void showLetters();
    void setUpLabels(const std::vector<std::u16string> &alphabetical);
    void pressed(Cell cell);
    bool dragged(Cell cell);
    void released();
    bool checkSelection(Cell from, Cell to, int32_t direction);
    void strikeLabel(const std::u16string &word);
    void selectLine(Cell from, Cell to);
    void clearSelection();
    void drawStroke(Cell from, Cell to, int32_t direction);
    void removeStrokeImages(std::vector<xuiImage *> &images);
    void runHint(float dt);
    void fadeOutAll();
    void tellOwner();
    bool insideGrid(int32_t x, int32_t y) const;
    Cell cellUnder(int32_t x, int32_t y) const;
    void play(xuiSFX *sound) const;
    qelRandomSource &random() const;

    qelWordSearchRules m_rules;
    qelTilePicture m_picture;
    qelWordSearchGameTiles *m_grid = nullptr;
    xuiContainer *m_tiles = nullptr;
    xuiContainer *m_lines = nullptr;
    xuiContainer *m_locked = nullptr;
    xuiContainer *m_strokes = nullptr;
    xuiContainer *m_labels = nullptr;
    qelWordSearchGameTile *m_lastCell = nullptr;
    // Row by row; they stand in the tiles container until the reset deletes them.
    std::vector<qelWordSearchGameTile *> m_cells;
    std::vector<xuiImage *> m_stroke;
    std::vector<xuiImage *> m_foundStrokes;
    std::vector<int32_t> m_selection;
    std::vector<int32_t> m_hintCells;
    std::vector<xuiLabel *> m_shownLabels;
    // The label child index of each shown label, which its strike image shares.
    std::vector<int32_t> m_labelPositions;
    xuiSFX *m_foundSound = nullptr;
    xuiSFX *m_clickedSound = nullptr;
    xuiNode *m_clock = nullptr;
    qelScoreInterface *m_score = nullptr;
    qelRandomSource *m_random = nullptr;
    xuiPoint m_letterOffset;
    xuiPoint m_origin;
    xuiPoint m_cellSize;
    Cell m_dragStart{0, 0};
    Cell m_dragEnd{-1, -1};
    State m_state = kIdle;
    xuiCountdown m_hintTime;
    xuiCountdown m_timer;
};
