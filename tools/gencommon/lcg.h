// A small linear congruential generator with a fixed seed, so generated art
// and sound come out the same on every run.
#pragma once
#include <cstdint>

class Lcg {
public:
    explicit Lcg(std::uint32_t seed) : state_(seed) {}
    // A value in [0, 1).
    float unit();
    // A value in [low, high).
    float range(float low, float high);

private:
    std::uint32_t state_;
};
