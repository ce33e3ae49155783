// Cheap logarithms from the bits of a float (piecewise linear, exact at powers of two).
#pragma once
#include <cstdint>

float xuiFastLog2(float x);
float xuiFastLn(float x);
float xuiFastLog10(float x);
// The float's exponent field - 127 (floor of log2 for normal numbers); 0 for x <= 0.
int32_t xuiFloatExponent(float x);
