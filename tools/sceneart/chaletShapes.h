// The findable objects of the mountain chalet, in the units of CommonShapes.
#pragma once
#include "objectCanvas.h"

class ChaletShapes {
public:
    static void cup(ObjectCanvas &c, const Colour &colour);
    static void wreath(ObjectCanvas &c, const Colour &colour);
    static void lantern(ObjectCanvas &c, const Colour &colour);
    static void cowbell(ObjectCanvas &c, const Colour &colour);
    static void pretzel(ObjectCanvas &c, const Colour &colour);
    static void cheese(ObjectCanvas &c, const Colour &colour);
    static void snowflake(ObjectCanvas &c, const Colour &colour);
    static void ladder(ObjectCanvas &c, const Colour &colour);
    static void pocketWatch(ObjectCanvas &c, const Colour &colour);
    static void mushroom(ObjectCanvas &c, const Colour &colour);
    static void pineCone(ObjectCanvas &c, const Colour &colour);
    static void gingerHeart(ObjectCanvas &c, const Colour &colour);
    static void mitten(ObjectCanvas &c, const Colour &colour);
    static void acorn(ObjectCanvas &c, const Colour &colour);
    static void candleHolder(ObjectCanvas &c, const Colour &colour);
    // The log the player carries to the hearth, and the fire it makes there.
    static void log(ObjectCanvas &c, const Colour &colour);
    static void fire(ObjectCanvas &c, const Colour &colour);
    // The little mouse hidden somewhere in the room.
    static void mouse(ObjectCanvas &c, const Colour &colour);
};
