// Where a game's rules take their chance from: draws of 0 .. 32767, as the engine's generator
// gives them, and the unit value built on a draw. The game nodes pass the engine's generator
// (reseeded by the application at every start); tests pass a seeded or scripted source.
#pragma once
#include <cstdint>

class qelRandomSource {
public:
    static constexpr int32_t kMax = 32767;

    virtual ~qelRandomSource() = default;

    // One draw, 0 .. kMax.
    virtual int32_t draw() = 0;
    // A draw / kMax: [0, 1], both ends reachable.
    float unit() { return float(draw()) * (1.0f / float(kMax)); }
    // trunc(unit x count) held below count, so that a draw of kMax never indexes past the end;
    // 0 for an empty count.
    int32_t index(int32_t count);

    // The engine's generator.
    static qelRandomSource &engine();
};
