// The game's map, the one the element "map" makes: this world has two named locations,
// "switzerland" and "morocco", each a page of the free-play map, and the map starts on
// "switzerland". Its own page and location logic comes with the adventure's levels.
#pragma once
#include "qelMap.h"

class qelQuenthiraMap : public qelMap {
public:
    static constexpr const char16_t *kFirstLocation = u"switzerland";

    qelQuenthiraMap() { m_location = kFirstLocation; }
};
