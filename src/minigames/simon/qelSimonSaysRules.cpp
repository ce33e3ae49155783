/*
 * Draws a round's sequence and judges answers by m_answered, the index of the pad awaited next.
 */
#include "qelSimonSaysRules.h"

#include "qelRandomSource.h"

std::vector<int32_t> qelSimonSaysRules::buildSequence(int32_t count, int32_t pads, qelRandomSource &random) {
    std::vector<int32_t> sequence;
    if (pads <= 0) return sequence;
    int32_t previous = -1;
    for (int32_t i = 0; i < count; ++i) {
        // The modulo brings a product equal to pads back to 0; with 4 pads, 0.6 gives pad 2.
        int32_t pad = int32_t(random.unit() * float(pads)) % pads;
        while (pads > 1 && pad == previous) pad = int32_t(random.unit() * float(pads)) % pads;
        sequence.push_back(pad);
        previous = pad;
    }
    return sequence;
}

void qelSimonSaysRules::startRound(std::vector<int32_t> sequence) {
    m_sequence = std::move(sequence);
    m_answered = 0;
}

qelSimonSaysRules::Answer qelSimonSaysRules::answer(int32_t pad) {
    // Keeps the index below in range; an empty sequence counts as answered.
    if (roundAnswered()) return Answer::kNotJudged;
    if (pad != m_sequence[m_answered]) return Answer::kWrong;
    ++m_answered;
    return Answer::kRight;
}
