// Match two's cards on the screen, laid out as the level's cards on the screen's board; what a
// captured frame shows of them; and the script that wins the level whatever its deal.
#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>

#include "FrameChecks.h"
#include "GeneratorRun.h"
#include "RouteScript.h"
#include "ScreenRect.h"
#include "StageFiles.h"

class MatchTwoCards {
public:
    // The level's cards ("levels/matchtwo1.m2g") on the main document's board.
    explicit MatchTwoCards(const std::string &level) : m_cards(int(tableRows(level, "qz:matchtwogametile").size())) {
        const StageRow levelBoard = elementById(level, "matchtwolevelboard"),
                       board = elementById("envs.kqe", "matchtwoboard");
        const StageRow back = elementById(level, levelBoard.count("tileback") ? levelBoard.at("tileback") : "");
        if (m_cards == 0 || board.empty() || back.empty())
            throw std::invalid_argument("no match-two cards in " + level);
        m_back = loadPng(kStage + back.at("uri"));
        m_columns = std::stoi(board.at("cols"));
        m_board = {std::stoi(board.at("x")), std::stoi(board.at("y")), m_back.width, m_back.height};
    }

    int cards() const { return m_cards; }
    ScreenRect card(int index) const {
        return {m_board.x + index % m_columns * m_board.w, m_board.y + index / m_columns * m_board.h, m_board.w,
                m_board.h};
    }
    // Whether the frame shows a card's back in the place: the card is still to match.
    bool showsBack(const RgbaPixels &frame, int index) const {
        const ScreenRect at = card(index);
        for (int sy = 1; sy <= 3; ++sy)
            for (int sx = 1; sx <= 3; ++sx) {
                const int dx = at.w * sx / 4, dy = at.h * sy / 4;
                if (!near(frame.at(at.x + dx, at.y + dy), m_back.at(dx, dy), 12)) return false;
            }
        return true;
    }
    int backsShown(const RgbaPixels &frame) const {
        int shown = 0;
        for (int index = 0; index < cards(); ++index) shown += showsBack(frame, index);
        return shown;
    }

    // From the script's last wait on, every two places turned over in turn (the first `pairs`
    // of them), each pair given time to be compared and turned back; the last wait is then the
    // frame after the last pair. A
    // matched card vanishes and a click there does nothing, so while a place's card is on the
    // board every pair turned holds it, until its own pair matches.
    void turnEveryPair(RouteScript &route, size_t pairs = SIZE_MAX) const {
        for (int first = 0; first + 1 < cards(); ++first)
            for (int second = first + 1; second < cards() && pairs > 0; ++second, --pairs)
                route.click(card(first)).after(2).click(card(second)).after(kPairFrames);
    }

private:
    // A pair's turn: the second card turns over (5 frames), the compare waits 0.35 s, and a miss
    // turns both back (5 frames), with a margin.
    static constexpr int kPairFrames = 30;

    int m_cards = 0, m_columns = 0;
    ScreenRect m_board;  // the first card's corner, and a card's size
    RgbaPixels m_back;
};
