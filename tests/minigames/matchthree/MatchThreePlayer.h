// Header-only (it needs the engine and the game's element factory): a match-three level won in
// the test's own process from the deal a seed gives, on the main document's screen with the
// game's tuning. The game draws its deal, its refills, its hints and its reshuffles from the
// generator it reseeds at the start, in the order of the board's operations, so the same seed
// and the same swaps give the same boards in the real game; each swap is made within a few
// seconds of the board standing still, long before an idle hint would draw. The swaps become a
// script of clicks, each given the frames its cascade took here and a margin. Mount the archive
// first (PackedArchiveTest).
#pragma once
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "DemoLevelScreen.h"
#include "FallingPlay.h"
#include "RouteScript.h"
#include "osText.h"
#include "qelMatchThreeDescriptor.h"
#include "qelMatchThreeGame.h"
#include "qelMatchThreeGameBoard.h"
#include "qelMatchThreeGameTile.h"
#include "qelMatchThreeNumbers.h"
#include "xuiEvent.h"
#include "xuiRandom.h"
#include "xuiUpdateTraversal.h"

class MatchThreePlayer {
public:
    using Cell = qelFallingGrid::Cell;
    // A swap: the centres of the two cells clicked, and the frames from the second click until
    // the board stands still again (or, for the last swap, until the win is told).
    struct Swap {
        xuiPoint from, to;
        int frames = 0;
    };
    // Between the two clicks of a swap.
    static constexpr int kClickFrames = 3;

    // The level (an archive path, "levels/matchthree1.mtg") dealt over the location's picture
    // from the seed and played to its win; won() is false when the game would offer a
    // reshuffle (the script does not answer the no-more-moves dialog) or the play does not end.
    MatchThreePlayer(const std::string &level, uint32_t seed, const std::string &location) {
        const DemoLevelScreen<qelMatchThreeGame, qelMatchThreeDescriptor> screen(osToUtf16(level).c_str(),
                                                                                 kKindMatchThreeGameBoard);
        qelMatchThreeGame *game = screen.game();
        auto *board = xuiCast<qelMatchThreeGameBoard>(screen.board());
        if (!game || !board) return;
        game->loadTuning(u"match3.xml");
        game->setLevelBoard(board);
        if (game->board() != board) return;
        xuiRandomSeed(seed);
        game->start(osToUtf16(location), false);
        m_cells = board->grid().cellCount();
        playToTheEnd(*game, *board);
        game->levelUnloading();
    }

    bool won() const { return m_won; }
    const std::vector<Swap> &swaps() const { return m_swaps; }
    int cells() const { return m_cells; }
    // Frames from the deal until the board first stands still.
    int dealFrames() const { return m_dealFrames; }

    // From the script's last wait on (the board standing still), the first `count` swaps, each
    // followed by its wait; the last wait is then the frame the board stands still after them.
    void swapEach(RouteScript &route, size_t count = SIZE_MAX) const {
        for (size_t n = 0; n < m_swaps.size() && n < count; ++n) {
            const Swap &swap = m_swaps[n];
            route.click(swap.from.x, swap.from.y).after(kClickFrames);
            route.click(swap.to.x, swap.to.y).after(swap.frames + FallingPlay::kMarginFrames);
        }
    }

    // A swap (from, to) whose cells lie nearest to an uncleared cell; none when no swap makes a
    // run.
    static std::optional<std::pair<Cell, Cell>> pickSwap(const qelMatchThreeGameBoard &board) {
        qelMatchThreeRules rules = board.rules();
        std::vector<Cell> uncleared;
        for (int32_t row = 0; row < board.rows(); ++row)
            for (int32_t col = 0; col < board.cols(); ++col)
                if (board.cellAt(col, row) && !board.cellAt(col, row)->isCleared()) uncleared.push_back({row, col});
        std::optional<std::pair<Cell, Cell>> best;
        int32_t bestDistance = 1 << 30;
        for (int32_t row = 0; row < board.rows(); ++row)
            for (int32_t col = 0; col < board.cols(); ++col) {
                const std::optional<Cell> to = rules.findMoveFrom(row, col);
                if (!to || !board.cellAt(to->col, to->row)->item()) continue;
                int32_t distance = uncleared.empty() ? 0 : 1 << 30;
                for (const Cell &u : uncleared)
                    distance = std::min(distance, std::abs(u.row - to->row) + std::abs(u.col - to->col));
                if (distance < bestDistance) {
                    bestDistance = distance;
                    best = {{row, col}, *to};
                }
            }
        return best;
    }

private:
    // More than any won level takes.
    static constexpr size_t kMostSwaps = 400;

    static bool settled(const qelMatchThreeGame &game, const qelMatchThreeGameBoard &board) {
        return game.state() == qelMatchThreeGame::kPlay && board.state() == qelMatchThreeGameBoard::kIdle;
    }
    static bool over(const qelMatchThreeGame &game) { return game.state() >= qelMatchThreeGame::kCompleting; }
    // Frames of the game until it has won or has waited a frame for a swap (it sees its win in a
    // frame of play); -1 when neither comes.
    static int settle(qelMatchThreeGame &game, const qelMatchThreeGameBoard &board) {
        bool waited = false;
        for (int n = 1; n <= FallingPlay::kSettleFrames; ++n) {
            xuiUpdateTraversal(FallingPlay::kFrameSeconds).apply(&game);
            if (over(game) || (waited && settled(game, board))) return n;
            waited = settled(game, board);
        }
        return -1;
    }
    static void press(qelMatchThreeGame &game, xuiPoint at) {
        for (const xuiEventType type : {xuiEventMouseButtonDown, xuiEventMouseButtonUp}) {
            xuiEvent event;
            event.type = type;
            event.button = 1;
            event.x = uint16_t(at.x);
            event.y = uint16_t(at.y);
            game.handleEvent(event);
        }
    }

    void playToTheEnd(qelMatchThreeGame &game, qelMatchThreeGameBoard &board) {
        m_dealFrames = settle(game, board);
        for (int frames = m_dealFrames; frames >= 0; frames = settle(game, board)) {
            if (!m_swaps.empty()) m_swaps.back().frames = frames;
            if ((m_won = over(game))) return;
            if (m_swaps.size() >= kMostSwaps) return;
            const std::optional<std::pair<Cell, Cell>> swap = pickSwap(board);
            if (!swap) return;
            const Swap next{FallingPlay::centre(*board.cellAt(swap->first.col, swap->first.row)),
                            FallingPlay::centre(*board.cellAt(swap->second.col, swap->second.row))};
            press(game, next.from);
            press(game, next.to);
            if (game.state() != qelMatchThreeGame::kSwapping) return;
            m_swaps.push_back(next);
        }
    }

    std::vector<Swap> m_swaps;
    int m_cells = 0, m_dealFrames = -1;
    bool m_won = false;
};
