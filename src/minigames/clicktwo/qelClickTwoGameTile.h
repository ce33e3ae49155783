// A background cell of click two: cleared when its item's group is clicked.
#pragma once
#include "qelClickTwoNumbers.h"
#include "qelFallingTile.h"

class qelClickTwoGameTile : public qelFallingTile {
public:
    static constexpr int32_t kKind = kKindClickTwoGameTile;

    qelClickTwoGameTile() : qelFallingTile(kKindClickTwoGameTile) {}
    bool isKindOf(int32_t kind) const override;

    // The look becomes cleared and fades out; the item, if any, fades out too.
    void startClear();
    bool hasItemOfType(int32_t type) const;
};
