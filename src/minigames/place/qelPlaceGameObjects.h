// The pieces of a place-game level: the root of the level file, holding the two pictures
// "leftside" and "rightside".
#pragma once
#include "qelPlaceGameNumbers.h"
#include "xuiContainer.h"

class qelPlaceGameObjects : public xuiContainer {
public:
    static constexpr int32_t kKind = kKindPlaceGameObjects;

    qelPlaceGameObjects() : xuiContainer(kKindPlaceGameObjects) {}

    bool isKindOf(int32_t kind) const override {
        return answersKinds(kind, {kKindPlaceGameObjects, kKindContainer, kKindControl});
    }
};
