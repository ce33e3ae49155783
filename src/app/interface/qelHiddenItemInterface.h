// What the application asks of a scene's hidden item (kind 194), whose class lives in the
// hidden-object folder: where it flies when it is found.
#pragma once
#include "xuiRect.h"

class qelHiddenItemInterface {
public:
    virtual ~qelHiddenItemInterface() = default;

    virtual void setFlightTarget(const xuiRect &target) = 0;
};
