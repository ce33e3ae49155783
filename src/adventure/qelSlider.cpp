/*
 * Turns a slider move into a change of a BASS global volume.
 */
#include "qelSlider.h"

#include "xuiAudioLayer.h"

bool qelSlider::isKindOf(int32_t kind) const {
    return answersKinds(kind, {kKindGameSlider, kKindSlider, kKindControl});
}

void qelSlider::valueChanged() {
    if (!owner()) return;
    uint32_t option = BASS_CONFIG_GVOL_STREAM;
    if (m_volumeType != kMusic) {
        m_volumeType = kEffects;
        option = BASS_CONFIG_GVOL_SAMPLE;
    }
    // The value is passed unscaled, so the slider's range has to fit the 0 to 10000 that BASS
    // uses.
    xuiAudioLayer::current().setConfig(option, uint32_t(value()));
}
