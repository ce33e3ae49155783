// Header-only (it needs the engine and the game's element factory): a jigsaw's pieces as the game
// deals them for a level under a seed (or deals them again once some are home), and the script
// steps that carry them home. The runs that fix the game's seed (EndToEndTest::fixRandomSeed)
// meet the same deal, dealt here by the game's own nodes from the game's archive (mount it
// first, PackedArchiveTest) with the same level and seed. Serves the mission's jigsaw
// (qelJigSawGame) and the final one (qelFinalJigSawGame).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "DemoLevelScreen.h"
#include "RouteScript.h"
#include "qelJigSawDescriptor.h"
#include "qelJigSawGame.h"
#include "qelJigSawGamePiece.h"
#include "xuiRandom.h"
#include "xuiTexture.h"

class JigSawPieces {
public:
    // A piece as the deal leaves it: a point of its paint to pick it up by, the quarter turns
    // that bring it upright, and the point the pointer takes to put it home.
    struct Move {
        xuiPoint pick;
        int turns = 0;
        xuiPoint home;
    };

    // From the adventure button to the mission jigsaw's help dialog over its faded-in screen, and
    // from its OK to the doors open; from the adventure button to the final jigsaw faded in with
    // its help, shown every time (the final jigsaw has no doors).
    static constexpr int kHelpFrames = 150;
    static constexpr int kDoorsFrames = 60;
    static constexpr int kFinalFrames = 120;
    // After the last piece: the jigsaw's reveal and fade and the place game's screen; the final
    // jigsaw's completed picture and transition (about 4 s) and the final puzzle's screen.
    static constexpr int kEndFrames = 150;
    static constexpr int kFinalEndFrames = 240;
    // The tray and its arrows stand over the right of the deal area: pieces are picked up left
    // of it.
    static constexpr int kTrayLeft = 876;

    // The moves that solve the level's deal under the seed, the topmost loose piece first (each
    // is uncovered once the pieces above it are home); the board stands in the placeholder of
    // that id when one is named. Empty when the level is not dealt.
    template <class Game>
    static std::vector<Move> dealt(const std::u16string &level, const char16_t *placeholder,
                                   const std::u16string &location, uint32_t seed) {
        DemoLevelScreen<Game, qelJigSawDescriptor> screen(level.c_str(), kKindJigSawGamePuzzle, nullptr, placeholder);
        Game *game = screen.game();
        if (!game) return {};
        game->setLevelBoard(screen.board());
        if (!startSeeded(*game, screen.level(), location, seed)) return {};
        return movesOf(*game);
    }
    // The same for the game started again under the seed after the first `placed` moves of its
    // deal were carried home: those pieces stay home and the loose ones are dealt anew.
    template <class Game>
    static std::vector<Move> dealtAgain(const std::u16string &level, const char16_t *placeholder,
                                        const std::u16string &location, uint32_t seed, size_t placed) {
        DemoLevelScreen<Game, qelJigSawDescriptor> screen(level.c_str(), kKindJigSawGamePuzzle, nullptr, placeholder);
        Game *game = screen.game();
        if (!game) return {};
        game->setLevelBoard(screen.board());
        if (!startSeeded(*game, screen.level(), location, seed)) return {};
        const std::vector<qelJigSawGamePiece *> loose = looseTopmostFirst(*game);
        for (size_t n = 0; n < placed && n < loose.size(); ++n) {
            loose[n]->applyRotation(0.0f);
            loose[n]->placeAtHome();
        }
        if (!startSeeded(*game, screen.level(), location, seed)) return {};
        return movesOf(*game);
    }

    // From the script's last wait on, each piece picked up, turned upright where it was picked
    // up, carried home (at once, or a step a frame over carryFrames frames) and dropped there;
    // the last wait is then the frame the next piece is picked up at.
    static void place(RouteScript &route, const std::vector<Move> &moves, int carryFrames = 0) {
        for (const Move &move : moves) {
            route.click(move.pick.x, move.pick.y).after(kStepFrames);
            for (int turn = 0; turn < move.turns; ++turn) route.wheelUp().after(kTurnFrames);
            for (int step = 1; step < carryFrames; ++step)
                route
                    .move(move.pick.x + (move.home.x - move.pick.x) * step / carryFrames,
                          move.pick.y + (move.home.y - move.pick.y) * step / carryFrames)
                    .after(1);
            route.click(move.home.x, move.home.y).after(kStepFrames);
        }
    }

private:
    static bool startSeeded(qelJigSawGame &game, xuiDocument &level, const std::u16string &location, uint32_t seed) {
        xuiRandomSeed(seed);
        return game.start(&level, location, nullptr);
    }
    // The pieces still to place, the topmost first.
    static std::vector<qelJigSawGamePiece *> looseTopmostFirst(const qelJigSawGame &game) {
        std::vector<qelJigSawGamePiece *> loose;
        const std::vector<xuiControl *> &children = game.pieces()->children();
        for (auto child = children.rbegin(); child != children.rend(); ++child)
            if (auto *piece = dynamic_cast<qelJigSawGamePiece *>(*child)) loose.push_back(piece);
        return loose;
    }
    static std::vector<Move> movesOf(const qelJigSawGame &game) {
        std::vector<Move> moves;
        for (const qelJigSawGamePiece *piece : looseTopmostFirst(game)) {
            const xuiTexture *upright = piece->texture();
            Move move;
            move.pick = pickPoint(*piece);
            move.turns = int(piece->angle() / 90.0f + 0.5f);
            move.home = {piece->home().x + upright->width() / 2, piece->home().y + upright->height() / 2};
            moves.push_back(move);
        }
        return moves;
    }

    // A piece picked up or dropped; a quarter turn (0.25 s).
    static constexpr int kStepFrames = 3;
    static constexpr int kTurnFrames = 12;

    // The point of the piece's paint nearest its middle, left of the tray, inside a solid 5 x 5
    // square (so that a pixel's rounding cannot miss it); (-1, -1) when there is none.
    static xuiPoint pickPoint(const qelJigSawGamePiece &piece) {
        const xuiTexture *shown = piece.transformed() ? piece.transformed() : piece.texture();
        const xuiRect at = piece.rect();
        xuiPoint best{-1, -1};
        int bestDistance = -1;
        for (int32_t y = 2; y + 2 < shown->height(); ++y)
            for (int32_t x = 2; x + 2 < shown->width() && at.x + x < kTrayLeft; ++x) {
                bool solid = true;
                for (int32_t dy = -2; dy <= 2 && solid; ++dy)
                    for (int32_t dx = -2; dx <= 2 && solid; ++dx) solid = shown->getPixel(x + dx, y + dy) != 0;
                const int distance = (2 * x - shown->width()) * (2 * x - shown->width()) +
                                     (2 * y - shown->height()) * (2 * y - shown->height());
                if (!solid || (bestDistance >= 0 && distance >= bestDistance)) continue;
                bestDistance = distance;
                best = {at.x + x, at.y + y};
            }
        return best;
    }
};
