// A kind of item of click two, read from the level's "itemtypes".
#pragma once
#include "qelClickTwoNumbers.h"
#include "qelFallingItemType.h"

class qelClickTwoGameItemType : public qelFallingItemType {
public:
    static constexpr int32_t kKind = kKindClickTwoGameItemType;

    qelClickTwoGameItemType() : qelFallingItemType(kKindClickTwoGameItemType) {}
    bool isKindOf(int32_t kind) const override { return answersKinds(kind, {kKindClickTwoGameItemType, kKindControl}); }
};
