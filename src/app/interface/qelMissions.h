// The list of missions of a level document; in "unlimited.xui" it holds one list of levels.
#pragma once
#include "qelKind.h"
#include "xuiContainer.h"

class qelMission;

class qelMissions : public xuiContainer {
public:
    static constexpr int32_t kKind = kKindMissions;
    static constexpr int32_t kModeSeekFind = 0;
    static constexpr int32_t kModeUnlimited = 1;

    qelMissions() : xuiContainer(kKindMissions) {}

    // 201 and container only.
    bool isKindOf(int32_t kind) const override { return kind == kKindMissions || kind == kKindContainer; }

    // The mission at a 0-based index; null outside the range or for a child that is not one.
    qelMission *missionAt(int32_t index) const;

    int32_t mode = kModeSeekFind;  // decides which attributes its levels read
};
