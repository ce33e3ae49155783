// Match two's cards on the screen, laid out as the level's cards on the screen's board; what a
// captured frame shows of them; and the script that wins the level whatever its deal.
#pragma once
#include <cstdint>
#include <string>

#include "GeneratorRun.h"
#include "RouteScript.h"
#include "ScreenRect.h"

class MatchTwoCards {
public:
    // The level's cards ("levels/matchtwo1.m2g") on the main document's board.
    explicit MatchTwoCards(const std::string &level);

    int cards() const { return m_cards; }
    ScreenRect card(int index) const;
    // Whether the frame shows a card's back in the place: the card is still to match.
    bool showsBack(const RgbaPixels &frame, int index) const;
    int backsShown(const RgbaPixels &frame) const;

    // From the script's last wait on, every two places turned over in turn (the first `pairs`
    // of them), each pair given time to be compared and turned back; the last wait is then the
    // frame after the last pair. A
    // matched card vanishes and a click there does nothing, so while a place's card is on the
    // board every pair turned holds it, until its own pair matches.
    void turnEveryPair(RouteScript &route, size_t pairs = SIZE_MAX) const;

private:
    int m_cards = 0, m_columns = 0;
    ScreenRect m_board;  // the first card's corner, and a card's size
    RgbaPixels m_back;
};
