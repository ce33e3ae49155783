// The eye-spy area as the scene's items see it (it answers the area's kind), writing down what
// they ask of it. Header-only, for the hidden-object folder's tests.
#pragma once
#include <vector>

#include "qelEyeSpyItemArea.h"
#include "qelKind.h"
#include "xuiContainer.h"

class RecordingItemArea : public xuiContainer, public qelEyeSpyItemArea {
public:
    bool isKindOf(int32_t kind) const override { return kind == kKindEyeSpyArea || xuiContainer::isKindOf(kind); }
    void setState(qelEyeSpyAreaState state) override { states.push_back(state); }
    void notifyListShown() override { ++notices; }
    void playSound(int32_t index) override { sounds.push_back(index); }
    void spawnSuccess(const xuiRect &rect) override { successes.push_back(rect); }
    void useItem(qelInteractiveStartItem *item) override { used.push_back(item); }

    std::vector<qelEyeSpyAreaState> states;
    std::vector<int32_t> sounds;
    std::vector<xuiRect> successes;
    std::vector<qelInteractiveStartItem *> used;
    int notices = 0;
};
