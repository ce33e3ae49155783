// A collectable item of the second kind: the first kind's behaviour, its own application calls.
#pragma once
#include "qelSpecialItem1.h"

class qelSpecialItem2 : public qelSpecialItem1 {
public:
    static constexpr int32_t kKind = kKindSpecialItem2;

    qelSpecialItem2() : qelSpecialItem1(kKindSpecialItem2) {}

    bool isKindOf(int32_t kind) const override;

protected:
    void notifyPicked(int32_t x, int32_t y) override;
    void notifyFound(bool announced) override;
};
