/*
 * Converts float coordinates to integer ones, each truncated separately.
 */
#include "xuiPoint.h"

#include "xuiTruncate.h"

xuiPoint xuiFloatPointToInt(float x, float y) { return {xuiTruncate(x), xuiTruncate(y)}; }
