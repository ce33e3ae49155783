// Header-only (it takes the puzzle's timings and grip from the game's own headers): the midway
// final puzzle's rounds as its level file places them, and the script that plays them. A round's
// platforms rise, then light one after another in the order of the round's pieces (a placebo's
// platform rises but never lights, and its piece is never played); then the player carries each
// piece onto its platform's place in that order. Nothing in the puzzle is dealt at random, so the
// script follows from the data alone. The puzzle and its level stand at the screen's origin.
#pragma once
#include <cmath>
#include <string>
#include <vector>

#include "GeneratorRun.h"
#include "RouteScript.h"
#include "ScreenRect.h"
#include "StageFiles.h"
#include "qelMidwayFinalPuzzle.h"
#include "qelMidwayFinalPuzzleChessPiece.h"

class MidwayRounds {
public:
    // One piece carried: picked up at the middle of its picture, and the point the pointer takes
    // to drop it, where the puzzle's grip puts the piece on its platform's place.
    struct Move {
        ScreenRect piece;
        int dropX = 0, dropY = 0;
    };

    explicit MidwayRounds(const std::string &level = "midwayfinale.kql") {
        for (int round = 1;; ++round) {
            const std::vector<StageRow> pieces =
                tableRowsIn(level, "round" + std::to_string(round), "qz:midwayfinalpuzzlechesspiece");
            if (pieces.empty()) break;
            std::vector<Move> moves;
            for (const StageRow &piece : pieces) {
                if (piece.count("isplacebo") && piece.at("isplacebo") == "true") continue;
                const StageRow platform = elementById(level, piece.at("tile"));
                const RgbaPixels picture = loadPng(kStage + elementById(level, piece.at("texon")).at("uri"));
                moves.push_back({{std::stoi(piece.at("x")), std::stoi(piece.at("y")), picture.width, picture.height},
                                 std::stoi(platform.at("placex")) + Puzzle::kGripX,
                                 std::stoi(platform.at("placey")) + Puzzle::kGripY});
            }
            m_rounds.push_back(moves);
        }
    }

    int rounds() const { return int(m_rounds.size()); }
    // The round's moves (from 1) in the order its platforms light.
    const std::vector<Move> &moves(int round) const { return m_rounds.at(size_t(round - 1)); }

    // Frames from a round's start (its platforms begin to rise) to the player's turn: the rise,
    // then each light and the gap between two.
    int framesToTurn(int round) const {
        const double lights = double(moves(round).size());
        return frames(Puzzle::kRiseSeconds + Puzzle::kFirstLightDelay + lights * Puzzle::kLightTime +
                      (lights - 1) * Puzzle::kLightGap);
    }
    // Frames from a round's last drop to the next round's start (its pieces vanished, its
    // platforms sunk); after the last round, to the puzzle telling the game it is done (the
    // chamber shown, then its opening).
    static int framesToNextRound() { return frames(Piece::kFadeSeconds + Puzzle::kSinkSeconds); }
    static int framesToCompletion() { return framesToNextRound() + frames(2 * Puzzle::kRevealWait); }

    // From the script's last wait, which is at or after the round's start: the wait for the
    // player's turn; each piece carried onto its platform, the last wait then just after the last
    // drop; the two in turn.
    void waitForTurn(RouteScript &route, int round) const { route.after(framesToTurn(round)); }
    void carryPieces(RouteScript &route, int round) const {
        for (const Move &move : moves(round))
            route.click(move.piece).after(kStepFrames).click(move.dropX, move.dropY).after(kStepFrames);
    }
    void play(RouteScript &route, int round) const {
        waitForTurn(route, round);
        carryPieces(route, round);
    }

private:
    using Puzzle = qelMidwayFinalPuzzle;
    using Piece = qelMidwayFinalPuzzleChessPiece;
    // The frames of a pick-up or a drop, and the slack every wait gets on top of the puzzle's own
    // times, for frames that fall between them.
    static constexpr int kStepFrames = 2;
    static constexpr int kSlackFrames = 10;

    static int frames(double seconds) { return int(std::ceil(seconds / 0.033)) + kSlackFrames; }

    std::vector<std::vector<Move>> m_rounds;
};
