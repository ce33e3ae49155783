// The rules of simon says, without a window: a round's sequence of pads, drawn at random so that
// the same pad never comes twice in a row (a board of one pad repeats it, or no sequence of two
// pads could ever be drawn), and the player's answers judged against it in order. Rounds grow by
// one pad each; a wrong pad plays the same sequence again.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

class qelRandomSource;

class qelSimonSaysRules {
public:
    enum class Answer { kRight, kWrong, kNotJudged };

    // A sequence of count pads out of pads; empty without pads.
    static std::vector<int32_t> buildSequence(int32_t count, int32_t pads, qelRandomSource &random);

    // A new round on the sequence, its answers from the start.
    void startRound(std::vector<int32_t> sequence);
    // The answers from the start again (the sequence is played once more).
    void restartAnswers() { m_answered = 0; }
    // The player's pad: right or wrong while answers are awaited, not judged once the round is
    // answered in full.
    Answer answer(int32_t pad);
    bool roundAnswered() const { return m_answered >= m_sequence.size(); }

    const std::vector<int32_t> &sequence() const { return m_sequence; }
    size_t answered() const { return m_answered; }

private:
    std::vector<int32_t> m_sequence;
    size_t m_answered = 0;
};
