// The engine's pseudo-random generator (per thread: state = state x 214013 + 2531011, draws
// 0..32767) and the values built on it.
#pragma once
#include <cstdint>

constexpr int32_t kRandomMax = 32767;

void xuiRandomSeed(uint32_t seed);
// Reseeds the generator at the start of a game: from the platform's tick count, or from the
// decimal number in XUI_RANDOM_SEED when the environment sets one (a test that needs a known
// deal); the seed used is answered.
uint32_t xuiRandomReseed();
// One draw, 0 .. 32767.
int32_t xuiRandom();
// A draw times the single-precision value of 1/32767: [0, 1], both ends reachable.
float xuiRandomUnit();
// A uniform index below count (0 when count <= 0): trunc(unit x count) clamped to count - 1.
int32_t xuiRandomIndex(int32_t count);
// Close to a standard normal value (polar method on the fast logarithm).
float xuiRandomGaussian();
float xuiRandomGaussianScaled(float mean, float deviation);
// A bell-shaped value within centre ± width / 2 (draws limited to -limit .. limit); a limit
// that is not positive gives the centre.
float xuiRandomGaussianTruncated(float limit, float centre, float width);
