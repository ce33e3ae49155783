// Random sources for the mini-games' tests: the engine's generator under a seed, or a list of
// draws repeated in turn.
#pragma once
#include <vector>

#include "qelRandomSource.h"
#include "xuiRandom.h"

class SeededRandom : public qelRandomSource {
public:
    explicit SeededRandom(uint32_t seed) { xuiRandomSeed(seed); }
    int32_t draw() override { return xuiRandom(); }
};

class ScriptedRandom : public qelRandomSource {
public:
    explicit ScriptedRandom(std::vector<int32_t> draws) : m_draws(std::move(draws)) {}
    int32_t draw() override { return m_draws[m_next++ % m_draws.size()]; }

private:
    std::vector<int32_t> m_draws;
    size_t m_next = 0;
};
