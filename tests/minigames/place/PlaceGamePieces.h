// Header-only (it needs the engine and the game's element factory): the place game's deal as a
// fixed seed gives it, dealt by the game's own node on the main document's screen from the
// game's archive (mount it first, as MiniGameEndToEndTest does); what a captured frame shows of
// it; and the script that carries every tray piece to its gap. The tray is laid out again after
// each piece is placed, so the pieces are placed here in turn on that node, and each move keeps
// where its piece lay in the tray when its turn came.
#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "DemoLevelScreen.h"
#include "FrameChecks.h"
#include "MiniGameFixtures.h"
#include "RouteScript.h"
#include "ScreenRect.h"
#include "StageFiles.h"
#include "qelPlaceGame.h"
#include "qelPlaceGameDescriptor.h"
#include "qelPlaceGameNumbers.h"
#include "qelPlaceGameObject.h"
#include "xuiDeleteLater.h"
#include "xuiRandom.h"

class PlaceGamePieces {
public:
    // A piece taken out of one picture: its gap there, and the point of its paint in the tray
    // where the pointer picks it up when its turn comes.
    struct Piece {
        ScreenRect gap;
        bool right = false;  // taken out of the right picture
        int pickX = 0, pickY = 0;
    };

    // The deal of at most `count` pieces of the level ("place_chalet.pog") under the seed.
    PlaceGamePieces(const char16_t *level, int32_t count, uint32_t seed) {
        {
            DemoLevelScreen<qelPlaceGame, qelPlaceGameDescriptor> screen(level, kKindPlaceGameObjects);
            qelPlaceGame *game = screen.game();
            if (!game) throw std::invalid_argument("no place game on the screen");
            game->setLevelBoard(screen.board());
            game->bindAnimations();
            // The tray is filled only while the game has the panel's bar; any node stands in.
            game->setPanelBar(screen.board());
            xuiRandomSeed(seed);
            game->start(count);
            placeInTurn(*game);
            game->reset();
        }
        xuiDeleteDeferred();
        if (m_pieces.empty()) throw std::invalid_argument("the place game dealt no piece");
    }

    const std::vector<Piece> &pieces() const { return m_pieces; }
    int count() const { return int(m_pieces.size()); }

    // Whether the frame shows the piece's gap: its place differs from the same place in the other
    // picture, which holds the piece.
    bool showsGap(const RgbaPixels &frame, const Piece &piece) const {
        const int shift = piece.right ? -m_offset : m_offset;
        int differing = 0;
        for (int y = piece.gap.y; y < piece.gap.y + piece.gap.h; ++y)
            for (int x = piece.gap.x; x < piece.gap.x + piece.gap.w; ++x)
                differing += !near(frame.at(x, y), frame.at(x + shift, y), 24);
        return differing * kGapShareOf > piece.gap.w * piece.gap.h * kGapShare;
    }
    // How many of the first `count` pieces show their gap.
    int gapsShown(const RgbaPixels &frame, size_t count = SIZE_MAX) const {
        int shown = 0;
        for (size_t i = 0; i < m_pieces.size() && i < count; ++i) shown += showsGap(frame, m_pieces[i]);
        return shown;
    }

    // From the script's last wait on, the first `count` pieces in turn: each picked up in the
    // tray and dropped on the middle of its gap. The last wait is then the frame after the last
    // drop.
    void placeEvery(RouteScript &route, size_t count = SIZE_MAX) const {
        for (size_t i = 0; i < m_pieces.size() && i < count; ++i) {
            const Piece &piece = m_pieces[i];
            route.click(piece.pickX, piece.pickY).after(kStepFrames);
            route.click(piece.gap.centreX(), piece.gap.centreY()).after(kStepFrames);
        }
    }

private:
    // A piece picked up or dropped.
    static constexpr int kStepFrames = 4;
    // A gap's place differs from its twin's in more than this share of its rectangle (3 in 10):
    // an open gap differs in well over a third, a placed piece under the score's fading popups
    // in a quarter at most.
    static constexpr int kGapShare = 3, kGapShareOf = 10;

    // The game's tray from its first piece on, each piece put back before the next is taken.
    void placeInTurn(qelPlaceGame &game) {
        for (const std::vector<qelPlaceGameObject *> *tray = &game.tray(); !tray->empty(); tray = &game.tray()) {
            qelPlaceGameObject *piece = tray->front();
            const xuiPoint pick = opaquePoint(*piece);
            const xuiRect gap = piece->target();
            if (pick.x < 0 || !game.handleEvent(click(pick.x, pick.y)) ||
                !game.handleEvent(click(gap.x + gap.w / 2, gap.y + gap.h / 2)) || !piece->placed())
                throw std::logic_error("a place-game piece could not be put back");
            m_pieces.push_back(
                {{gap.x, gap.y, gap.w, gap.h}, piece->side() == qelPlaceGameObject::kRight, pick.x, pick.y});
        }
    }

    // The distance between a piece's places in the two pictures.
    const int m_offset = std::stoi(elementById("envs.kqe", "placegame").at("offset"));
    std::vector<Piece> m_pieces;
};
