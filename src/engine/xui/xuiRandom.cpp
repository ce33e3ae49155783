/*
 * Draws 15-bit numbers from a per-thread generator and shapes them into floats, indexes and
 * bell-shaped values. All of these advance the same state through xuiRandom, so the order of calls
 * decides what each one gets. A thread that never seeds starts from state 1 and repeats the same
 * sequence.
 */
#include "xuiRandom.h"

#include <cmath>
#include <cstdlib>
#include <optional>

#include "xuiMath.h"
#include "zeb.h"

namespace {
thread_local uint32_t theRandomState = 1;

// The single-precision value of 1/32767.
constexpr float kUnitScale = 1.0f / 32767.0f;

// The seed the environment fixes: a decimal number below 2^32, nothing else.
std::optional<uint32_t> fixedSeed() {
    const char *text = std::getenv("XUI_RANDOM_SEED");
    // strtoull would also take leading blanks and a sign, so the first character must be a digit.
    if (!text || *text < '0' || *text > '9') return std::nullopt;
    char *end = nullptr;
    const unsigned long long value = std::strtoull(text, &end, 10);
    if (*end != '\0' || value > UINT32_MAX) return std::nullopt;
    return uint32_t(value);
}
}  // namespace

void xuiRandomSeed(uint32_t seed) { theRandomState = seed; }

uint32_t xuiRandomReseed() {
    const uint32_t seed = fixedSeed().value_or(zebGetTicks());
    xuiRandomSeed(seed);
    return seed;
}

int32_t xuiRandom() {
    theRandomState = theRandomState * 214013u + 2531011u;
    return static_cast<int32_t>((theRandomState >> 16) & 0x7FFF);
}

float xuiRandomUnit() { return static_cast<float>(xuiRandom()) * kUnitScale; }

int32_t xuiRandomIndex(int32_t count) {
    if (count <= 0) return 0;
    const int32_t i = static_cast<int32_t>(xuiRandomUnit() * static_cast<float>(count));
    // A draw of 32767 gives a unit of 1, so count 10 would give 10; it becomes 9.
    return i < count ? i : count - 1;
}

float xuiRandomGaussian() {
    float u, v, s;
    // Points outside the unit circle are redrawn, and so is the centre, where the logarithm has no
    // value.
    do {
        u = 2.0f * xuiRandomUnit() - 1.0f;
        v = 2.0f * xuiRandomUnit() - 1.0f;
        s = u * u + v * v;
    } while (s >= 1.0f || s == 0.0f);
    return u * std::sqrt(-2.0f * xuiFastLn(s) / s);
}

float xuiRandomGaussianScaled(float mean, float deviation) { return xuiRandomGaussian() * deviation + mean; }

float xuiRandomGaussianTruncated(float limit, float centre, float width) {
    // The negated test also catches NaN.
    if (!(limit > 0.0f)) return centre;
    float g;
    do {
        g = xuiRandomGaussian();
    } while (g < -limit || g > limit);
    // With limit 3 and width 12, g = 3 lands at centre + 6.
    return g * (width * 0.5f / limit) + centre;
}
