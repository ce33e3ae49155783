// A bilinear scale without turning, edges padded, of premultiplied a8r8g8b8 pixels: the same
// pixels pixman's bilinear filter gives for such a transform (its sample points in 16.16 fixed
// point, 7-bit weights, the sum of the four weighted pixels cut to 8 bits), made a row at a time
// from one vertical blend of the source columns that the row's pixels share.
#ifndef ZEB_BILINEAR_SCALE_H
#define ZEB_BILINEAR_SCALE_H

#include <pixman.h>

#include <cstdint>

class zebBilinearScale {
public:
    // Whether `back` (from copy pixels to source pixels) only scales, by positive factors, and moves.
    static bool applies(const pixman_transform_t &back);
    // Fills `into` (w x h pixels, rows packed) from `from`, which pixman would sample through
    // `back` with edges padded. False when pixman would draw nothing.
    static bool scale(pixman_image_t *from, const pixman_transform_t &back, uint32_t *into, int32_t w, int32_t h);
};

#endif
