// Scenery that stands in front of the things to find and hides part of them:
// books, a folded cloth, a basket, a jar, a sprig of leaves. Drawn in the units
// of CommonShapes in the given main colour; none of it is findable.
#pragma once
#include "objectCanvas.h"

class CoverShapes {
public:
    static void books(ObjectCanvas &c, const Colour &colour);
    static void cloth(ObjectCanvas &c, const Colour &colour);
    static void basket(ObjectCanvas &c, const Colour &colour);
    static void jar(ObjectCanvas &c, const Colour &colour);
    static void sprig(ObjectCanvas &c, const Colour &colour);
};
