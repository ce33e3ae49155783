// An item of the final silhouette puzzle: out of the tray it is carried at the pointer in its
// carried look at full size; a press inside its silhouette places it, any other press is a miss.
#pragma once
#include <cstdint>

#include "qelFinalPuzzleObject.h"

class qelFinalSilhouettePuzzleObject : public qelFinalPuzzleObject {
public:
    static constexpr int32_t kKind = kKindFinalSilhouettePuzzleObject;
    static constexpr float kFadeSeconds = 0.25f;

    qelFinalSilhouettePuzzleObject() : qelFinalPuzzleObject(kKindFinalSilhouettePuzzleObject) {}

    bool isKindOf(int32_t kind) const override;
    void onTaken() override;
    // Centred by the size it is drawn at.
    void centreOn(int32_t x, int32_t y) override;
    bool handleCarriedEvent(const xuiEvent &event) override;

private:
    bool insidePlace(int32_t x, int32_t y);
};
