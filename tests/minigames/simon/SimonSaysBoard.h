// Header-only (it needs the game's rules): simon says' pads and timing as the staged data has
// them, the pads each round lights under a seed, and the script steps that click them back. The
// runs that fix the game's seed (EndToEndTest::fixRandomSeed) meet the same rounds: the game draws
// a whole new sequence for each round, one pad longer than the last, from the seed it takes as
// it starts.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "RouteScript.h"
#include "ScreenRect.h"
#include "StageFiles.h"
#include "qelRandomSource.h"
#include "qelSimonSaysGame.h"
#include "qelSimonSaysRules.h"
#include "xuiRandom.h"

class SimonSaysBoard {
public:
    // From the adventure button to the help dialog over the faded-in screen; after the last round,
    // the end and the next game.
    static constexpr int kHelpFrames = 150;
    static constexpr int kEndFrames = 150;

    // The board of a mission's level (its row in levels1.xui) and the game's timing in envs.kqe.
    explicit SimonSaysBoard(const StageRow &level) {
        const std::string file = level.at("minigame");
        for (const StageRow &pad : tableRows(file, "qz:simonsaysgameobject"))
            m_pads.push_back(
                {std::stoi(pad.at("x")), std::stoi(pad.at("y")), std::stoi(pad.at("w")), std::stoi(pad.at("h"))});
        m_firstLength = std::stoi(elementById(file, "simonpads").at("startingsequencelength"));
        const StageRow meter = elementById(file, "simonmeter");
        m_meter = {std::stoi(meter.at("x")), std::stoi(meter.at("y")), std::stoi(meter.at("framew")),
                   std::stoi(meter.at("frameh"))};
        const StageRow game = elementById("envs.kqe", "simonsaysgame");
        m_rounds = std::stoi(game.at("numrounds"));
        m_createDelay = std::stod(game.at("createdelaytime"));
        m_playDelay = std::stod(game.at("playdelaytime"));
        m_between = std::stod(game.at("periodbetweenanim"));
        m_lit = std::stod(game.at("animperiod"));
    }

    size_t pads() const { return m_pads.size(); }
    int rounds() const { return m_rounds; }
    const ScreenRect &meter() const { return m_meter; }

    // The pads of each round under the seed.
    std::vector<std::vector<int32_t>> roundsOf(uint32_t seed) const {
        std::vector<std::vector<int32_t>> rounds;
        xuiRandomSeed(seed);
        for (int round = 0; round < m_rounds; ++round)
            rounds.push_back(qelSimonSaysRules::buildSequence(m_firstLength + round, int32_t(m_pads.size()),
                                                              qelRandomSource::engine()));
        return rounds;
    }

    // The frames from the help's OK until the first round has been shown and takes clicks.
    int firstRoundFrames() const { return roundFrames(m_createDelay, m_firstLength) + kSlackFrames; }
    // From the script's last wait on, the round's pads clicked back in their order; the last
    // wait is then the frame after the last pad's light.
    void answer(RouteScript &route, const std::vector<int32_t> &round) const {
        for (const int32_t pad : round) route.click(m_pads.at(size_t(pad))).after(kPadFrames);
    }
    // From a round answered, the wait until the next round (of that length) has been shown:
    // the correct dialog's delay, then each pad lit in turn.
    void awaitRound(RouteScript &route, size_t length) const {
        route.after(roundFrames(qelSimonSaysGame::kNextRoundDelay, int(length)) + kSlackFrames);
    }

private:
    // Between two pads clicked back: a pad's light takes 0.7 s, a pad is not clicked while lit.
    // Slack after a round is shown.
    static constexpr int kPadFrames = 25;
    static constexpr int kSlackFrames = 30;

    static int frames(double seconds) { return int(seconds * (1.0 / 0.033) + 0.5); }
    // The frames a round of that length takes from the start of its delay until the player's
    // turn: the delay before it is built, then each pad lit in turn.
    int roundFrames(double delay, int length) const {
        return frames(delay + m_playDelay + (length - 1) * m_between + m_lit);
    }

    std::vector<ScreenRect> m_pads;
    ScreenRect m_meter;
    int m_firstLength = 0, m_rounds = 0;
    double m_createDelay = 0, m_playDelay = 0, m_between = 0, m_lit = 0;
};
