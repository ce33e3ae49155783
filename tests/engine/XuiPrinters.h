// Readable test output for the scene graph's value types.
#pragma once
#include <ostream>
#include "xuiPoint.h"
#include "xuiRect.h"

inline void PrintTo(const xuiRect &r, std::ostream *out) {
    *out << "(" << r.x << ", " << r.y << ", " << r.w << ", " << r.h << ")";
}
inline void PrintTo(const xuiPoint &p, std::ostream *out) { *out << "(" << p.x << ", " << p.y << ")"; }
