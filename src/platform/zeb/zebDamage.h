// Which parts of an image were drawn since they were last taken, in tiles of 32 x 32 pixels:
// marking costs the tiles a box covers, and the marked tiles come back as few boxes (runs of
// tiles in a row, joined with equal runs of the rows below).
#ifndef ZEB_DAMAGE_H
#define ZEB_DAMAGE_H

#include "zebBox.h"

#include <cstdint>
#include <vector>

class zebDamage {
public:
    zebDamage(int32_t w, int32_t h);
    void mark(const zebBox &box);
    void markAll() { mark({0, 0, w_, h_}); }
    bool any() const { return any_; }
    // The marked area as disjoint boxes inside the image, then nothing is marked.
    std::vector<zebBox> take();

private:
    static constexpr int32_t tile = 32;

    int32_t w_, h_, columns_, rows_;
    std::vector<uint8_t> tiles_;
    bool any_ = false;
};

#endif
