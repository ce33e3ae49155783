// One story mission: a group of levels, with a time limit for all of them when it has one, and
// whether it ends with the midway final puzzle.
#pragma once
#include "qelKind.h"
#include "qelMissionLevels.h"

class qelMission : public qelMissionLevels {
public:
    static constexpr int32_t kKind = kKindMission;

    qelMission() : qelMissionLevels(kKindMission) {}

    // 200 and container only: a mission is not a control.
    bool isKindOf(int32_t kind) const override { return kind == kKindMission || kind == kKindContainer; }

    // Each token name:count of the comma list sets that level's sets count (the count after the
    // last ':'); names that match no level are skipped.
    void setSetsFromList(const std::u16string &text) override;
    // The sum of the levels' sets counts.
    int32_t totalSets() const override;

    bool isMidwayFinal = false;
    int32_t time = 0;  // when not 0, the time limit of every level of the mission, seconds
};
