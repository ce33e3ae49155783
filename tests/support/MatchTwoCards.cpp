/*
 * Derives the card grid from the level's card count and back picture and from the board's position
 * and column count in the main document. Frame checks and click scripts both go through card(), so
 * they agree on where each place lies.
 */
#include "MatchTwoCards.h"

#include <stdexcept>

#include "FrameChecks.h"
#include "StageFiles.h"

namespace {

// A pair's turn: the second card turns over (5 frames), the compare waits 0.35 s, and a miss
// turns both back (5 frames), with a margin.
constexpr int kPairFrames = 30;

}  // namespace

MatchTwoCards::MatchTwoCards(const std::string &level) : m_cards(int(tableRows(level, "qz:matchtwogametile").size())) {
    const StageRow levelBoard = elementById(level, "matchtwolevelboard"),
                   board = elementById("envs.kqe", "matchtwoboard");
    const StageRow back = elementById(level, levelBoard.count("tileback") ? levelBoard.at("tileback") : "");
    if (m_cards == 0 || board.empty() || back.empty()) throw std::invalid_argument("no match-two cards in " + level);
    m_back = loadPng(kStage + back.at("uri"));
    m_columns = std::stoi(board.at("cols"));
    // The back picture's size doubles as the grid's step, so cards lie edge to edge.
    m_board = {std::stoi(board.at("x")), std::stoi(board.at("y")), m_back.width, m_back.height};
}

ScreenRect MatchTwoCards::card(int index) const {
    // Places run row by row: with 4 columns, index 6 is column 2 of row 1.
    return {m_board.x + index % m_columns * m_board.w, m_board.y + index / m_columns * m_board.h, m_board.w, m_board.h};
}

bool MatchTwoCards::showsBack(const RgbaPixels &frame, int index) const {
    const ScreenRect at = card(index);
    for (int sy = 1; sy <= 3; ++sy)
        for (int sx = 1; sx <= 3; ++sx) {
            // Samples nine points at the quarters, such as 20, 40 and 60 across an 80-pixel card,
            // which keeps clear of its edges.
            const int dx = at.w * sx / 4, dy = at.h * sy / 4;
            if (!near(frame.at(at.x + dx, at.y + dy), m_back.at(dx, dy), 12)) return false;
        }
    return true;
}

int MatchTwoCards::backsShown(const RgbaPixels &frame) const {
    int shown = 0;
    for (int index = 0; index < cards(); ++index) shown += showsBack(frame, index);
    return shown;
}

void MatchTwoCards::turnEveryPair(RouteScript &route, size_t pairs) const {
    // Four cards give six pairs: 0-1, 0-2, 0-3, 1-2, 1-3, 2-3. The pairs budget runs across both
    // loops, and testing it before each turn keeps the unsigned count from passing below zero.
    for (int first = 0; first + 1 < cards(); ++first)
        for (int second = first + 1; second < cards() && pairs > 0; ++second, --pairs)
            route.click(card(first)).after(2).click(card(second)).after(kPairFrames);
}
