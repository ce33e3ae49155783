// A volume slider of the options dialogs: moving it sets the audio layer's global music or
// effects volume at once, but only once the options dialog has made the application its owner.
#pragma once
#include "qelKind.h"
#include "qelOwned.h"
#include "xuiSlider.h"

class qelSlider : public xuiSlider, public qelOwned {
public:
    static constexpr int32_t kKind = kKindGameSlider;
    static constexpr int32_t kMusic = 1;
    // Every other type stands for the effects; a change makes it this one.
    static constexpr int32_t kEffects = 2;

    qelSlider() : xuiSlider(kKindGameSlider) {}

    bool isKindOf(int32_t kind) const override;
    // The value becomes the global stream volume (music) or sample volume (effects), unchanged.
    void valueChanged() override;

    void setVolumeType(int32_t type) { m_volumeType = type; }
    int32_t volumeType() const { return m_volumeType; }

private:
    int32_t m_volumeType = 0;
};
