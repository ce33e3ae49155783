// A hidden item of a scene: a collectable with the first kind's behaviour, its own application
// calls, and the flight target the application gives it when the scene loads.
#pragma once
#include "qelHiddenItemInterface.h"
#include "qelSpecialItem1.h"

class qelHiddenItem : public qelSpecialItem1, public qelHiddenItemInterface {
public:
    static constexpr int32_t kKind = kKindHiddenItem;

    qelHiddenItem() : qelSpecialItem1(kKindHiddenItem) {}

    bool isKindOf(int32_t kind) const override;
    void setFlightTarget(const xuiRect &target) override { qelSpecialItem1::setFlightTarget(target); }

protected:
    void notifyPicked(int32_t x, int32_t y) override;
    void notifyFound(bool announced) override;
};
