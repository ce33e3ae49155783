// Findable objects that both scenes use, each drawn in the units of a
// 100 x 100 box centred on the origin in the given main colour. Most have
// holes or gaps, so a click must meet their paint, not only their box.
#pragma once
#include "objectCanvas.h"

class CommonShapes {
public:
    static void key(ObjectCanvas &c, const Colour &colour);
    static void scissors(ObjectCanvas &c, const Colour &colour);
    static void horseshoe(ObjectCanvas &c, const Colour &colour);
    static void spectacles(ObjectCanvas &c, const Colour &colour);
    static void padlock(ObjectCanvas &c, const Colour &colour);
    static void feather(ObjectCanvas &c, const Colour &colour);
    static void star(ObjectCanvas &c, const Colour &colour);
    static void teapot(ObjectCanvas &c, const Colour &colour);
    static void ring(ObjectCanvas &c, const Colour &colour);
    // The two halves of the amulet the player collects over the journey.
    static void sunHalf(ObjectCanvas &c, const Colour &colour);
    static void moonHalf(ObjectCanvas &c, const Colour &colour);
};
