// A plain list of the levels of one mode (the free-play modes' "unlimited.xui").
#pragma once
#include "qelKind.h"
#include "qelMissionLevels.h"

class qelLevels : public qelMissionLevels {
public:
    static constexpr int32_t kKind = kKindLevels;

    qelLevels() : qelMissionLevels(kKindLevels) {}

    // 199 and container only.
    bool isKindOf(int32_t kind) const override { return kind == kKindLevels || kind == kKindContainer; }

    int32_t mode = 0;  // 0 seek-and-find, 1 unlimited
};
