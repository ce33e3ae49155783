// Header-only (it needs the engine and the game's element factory): a click-two level won in the
// test's own process from the deal a seed gives, on the main document's screen. The game draws
// its deal and its refills from the generator it reseeds at the start, in the order of the
// board's operations, so the same seed and the same clicks give the same boards in the real game.
// The clicks become a script, each given the frames its clearing and fall took here and a
// margin. Mount the archive first (PackedArchiveTest).
#pragma once
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "DemoLevelScreen.h"
#include "FallingPlay.h"
#include "RouteScript.h"
#include "osText.h"
#include "qelClickTwoDescriptor.h"
#include "qelClickTwoGame.h"
#include "qelClickTwoGameBoard.h"
#include "qelClickTwoNumbers.h"
#include "qelClickTwoRules.h"
#include "xuiEvent.h"
#include "xuiRandom.h"
#include "xuiUpdateTraversal.h"

class ClickTwoPlayer {
public:
    using Cell = qelFallingGrid::Cell;
    // A click: the middle of a cell of the group taken, and the frames until the board stands
    // still again (or, for the last click, until the win is told).
    struct Click {
        xuiPoint at;
        int frames = 0;
    };

    // The level (an archive path: "levels/clicktwo1.c2g", "clicktwo01.c2g") dealt over the
    // location's picture from the seed and played to its win; won() is false when the game would
    // offer a new deal (the script does not answer the no-more-moves dialog) or the play does
    // not end.
    ClickTwoPlayer(const std::string &level, uint32_t seed, const std::string &location) {
        const DemoLevelScreen<qelClickTwoGame, qelClickTwoDescriptor> screen(osToUtf16(level).c_str(),
                                                                             kKindClickTwoGameBoard);
        qelClickTwoGame *game = screen.game();
        auto *board = xuiCast<qelClickTwoGameBoard>(screen.board());
        if (!game || !board) return;
        game->setLevelBoard(board);
        if (game->board() != board) return;
        xuiRandomSeed(seed);
        game->start(osToUtf16(location));
        playToTheEnd(*game, *board);
        game->levelUnloading();
    }

    bool won() const { return m_won; }
    const std::vector<Click> &clicks() const { return m_clicks; }
    // Frames from the deal until the board first takes a click.
    int dealFrames() const { return m_dealFrames; }

    // From the script's last wait on (the board taking clicks), the first `count` clicks, each
    // followed by its wait; the last wait is then the frame the board takes clicks after them.
    void clickEach(RouteScript &route, size_t count = SIZE_MAX) const {
        for (size_t n = 0; n < m_clicks.size() && n < count; ++n)
            route.click(m_clicks[n].at.x, m_clicks[n].at.y).after(m_clicks[n].frames + FallingPlay::kMarginFrames);
    }

    // A cell of the group nearest to an uncleared cell (one on such a cell first), so that the
    // items around the last cells keep changing; none when no group is left.
    static std::optional<Cell> pickGroup(const qelClickTwoGameBoard &board) {
        const qelFallingGrid grid = board.grid();
        std::vector<Cell> uncleared;
        for (int32_t row = 0; row < grid.rows(); ++row)
            for (int32_t col = 0; col < grid.cols(); ++col)
                if (grid.exists(row, col) && !board.cellAt(col, row)->isCleared()) uncleared.push_back({row, col});
        std::optional<Cell> best;
        int32_t bestDistance = 1 << 30;
        for (int32_t row = 0; row < grid.rows(); ++row)
            for (int32_t col = 0; col < grid.cols(); ++col) {
                if (qelClickTwoRules::group(grid, {row, col}).empty()) continue;
                for (const Cell &u : uncleared) {
                    const int32_t distance = std::abs(u.row - row) + std::abs(u.col - col);
                    if (distance < bestDistance) {
                        bestDistance = distance;
                        best = Cell{row, col};
                    }
                }
                if (!best) best = Cell{row, col};
            }
        return best;
    }

private:
    // Frames until the game takes a click or has won; -1 when neither comes.
    static int settle(qelClickTwoGame &game) {
        for (int n = 1; n <= FallingPlay::kSettleFrames; ++n) {
            xuiUpdateTraversal(FallingPlay::kFrameSeconds).apply(&game);
            if (game.state() == qelClickTwoGame::kInput || game.state() >= qelClickTwoGame::kWon) return n;
        }
        return -1;
    }

    void playToTheEnd(qelClickTwoGame &game, qelClickTwoGameBoard &board) {
        m_dealFrames = settle(game);
        for (int frames = m_dealFrames; frames >= 0; frames = settle(game)) {
            if (!m_clicks.empty()) m_clicks.back().frames = frames;
            if ((m_won = game.state() >= qelClickTwoGame::kWon)) return;
            const std::optional<Cell> cell = pickGroup(board);
            if (!cell) return;
            const Click next{FallingPlay::centre(*board.cellAt(cell->col, cell->row))};
            xuiEvent press;
            press.type = xuiEventMouseButtonDown;
            press.button = 1;
            press.x = uint16_t(next.at.x);
            press.y = uint16_t(next.at.y);
            game.handleEvent(press);
            if (game.state() != qelClickTwoGame::kRemoving) return;
            m_clicks.push_back(next);
        }
    }

    std::vector<Click> m_clicks;
    int m_dealFrames = -1;
    bool m_won = false;
};
