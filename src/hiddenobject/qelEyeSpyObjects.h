// The plain container of a scene's findable images: the layer the area's click test walks.
#pragma once
#include "qelKind.h"
#include "xuiContainer.h"

class qelEyeSpyObjects : public xuiContainer {
public:
    static constexpr int32_t kKind = kKindEyeSpyObjects;

    qelEyeSpyObjects() : xuiContainer(kKindEyeSpyObjects) {}

    bool isKindOf(int32_t kind) const override {
        return answersKinds(kind, {kKindEyeSpyObjects, kKindContainer, kKindControl});
    }
};
