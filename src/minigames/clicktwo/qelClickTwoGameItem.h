// An item of click two: it falls at 35 px per frame, faster by 0.28 each frame, and fades out
// over 0.2 s when its group is removed.
#pragma once
#include "qelClickTwoNumbers.h"
#include "qelFallingItem.h"

class qelClickTwoGameItem : public qelFallingItem {
public:
    static constexpr int32_t kKind = kKindClickTwoGameItem;
    static constexpr float kFallVelocity = 35.0f;
    static constexpr float kFallAcceleration = 0.28f;
    static constexpr float kFadeSeconds = 0.2f;

    qelClickTwoGameItem() : qelFallingItem(kKindClickTwoGameItem) {}
    bool isKindOf(int32_t kind) const override;
    void update(float dt) override;

    void startFadeOut();
};
