// The findable objects of the market courtyard, in the units of CommonShapes.
#pragma once
#include "objectCanvas.h"

class SoukShapes {
public:
    static void lantern(ObjectCanvas &c, const Colour &colour);
    static void coin(ObjectCanvas &c, const Colour &colour);
    static void comb(ObjectCanvas &c, const Colour &colour);
    static void amphora(ObjectCanvas &c, const Colour &colour);
    static void hourglass(ObjectCanvas &c, const Colour &colour);
    static void crescent(ObjectCanvas &c, const Colour &colour);
    static void fan(ObjectCanvas &c, const Colour &colour);
    static void bangle(ObjectCanvas &c, const Colour &colour);
    static void slipper(ObjectCanvas &c, const Colour &colour);
    static void camel(ObjectCanvas &c, const Colour &colour);
    static void shell(ObjectCanvas &c, const Colour &colour);
    static void drum(ObjectCanvas &c, const Colour &colour);
    static void tileStar(ObjectCanvas &c, const Colour &colour);
    static void pomegranate(ObjectCanvas &c, const Colour &colour);
    static void tassel(ObjectCanvas &c, const Colour &colour);
    // The key the player carries to the chest, and the chest standing open.
    static void chestKey(ObjectCanvas &c, const Colour &colour);
    static void openChest(ObjectCanvas &c, const Colour &colour);
    // The gecko hidden on a wall.
    static void gecko(ObjectCanvas &c, const Colour &colour);
};
