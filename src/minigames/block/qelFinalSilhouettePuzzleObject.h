// An item of the final silhouette puzzle: out of the tray it is carried at the pointer in its
// carried look at full size; a press inside its silhouette places it, any other press is a miss.
#pragma once
#include <cstdint>
#include <string>
#include <utility>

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

    // Stored from the element; nothing reads it.
    const std::u16string &itemParts() const { return m_itemParts; }
    void setItemParts(std::u16string parts) { m_itemParts = std::move(parts); }

private:
    bool insidePlace(int32_t x, int32_t y);

    std::u16string m_itemParts;
};
