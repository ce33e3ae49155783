// The board of a spot-the-difference level: the root of the level file, holding the two pictures
// "leftside" and "rightside".
#pragma once
#include "qelSpotDiffNumbers.h"
#include "xuiContainer.h"

class qelSpotDiffObjects : public xuiContainer {
public:
    static constexpr int32_t kKind = kKindSpotDiffObjects;

    qelSpotDiffObjects() : xuiContainer(kKindSpotDiffObjects) {}

    bool isKindOf(int32_t kind) const override {
        return answersKinds(kind, {kKindSpotDiffObjects, kKindContainer, kKindControl});
    }
};
