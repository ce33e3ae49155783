#include "qelMiniGameDoors.h"

#include "xuiImage.h"
#include "xuiSFX.h"

bool qelMiniGameDoors::isKindOf(int32_t kind) const {
    return answersKinds(kind, {kKindMiniGameDoors, kKindContainer, kKindControl});
}

void qelMiniGameDoors::reset() {
    if (m_animation) {
        m_animation->setFrame(0);
        m_animation->invalidate();
        m_animation->setPlayType(xuiImage::kPlayStop);
        m_animation->setFlag(kNodeFlagRender, true);
    }
    setFlag(kNodeFlagRender, true);
    m_state = kClosed;
    m_soundPlayed = false;
}

void qelMiniGameDoors::open(float seconds) {
    if (m_animation) {
        m_animation->setPlayType(xuiImage::kPlaySingleShot);
        m_animation->setFlag(xuiNode::kNodeFlagsUpdateRender, true);
    }
    setFlag(xuiNode::kNodeFlagsUpdateRender, true);
    m_duration = seconds;
    m_state = kOpening;
    m_phaseClock.restart();
}

void qelMiniGameDoors::update(float dt) {
    xuiContainer::update(dt);
    m_phaseClock.step(dt);
    if (m_state != kOpening) return;
    if (!m_soundPlayed && m_phaseClock.elapsed() >= kSoundDelay) {
        m_soundPlayed = true;
        if (m_sound && m_sound->sample()) m_sound->play();
    }
    if (m_animation && m_animation->playType() != xuiImage::kPlayStop) return;
    if (m_animation) {
        m_animation->setFlag(xuiNode::kNodeFlagsUpdateRender, false);
        m_animation->invalidate();
    }
    invalidate();
    setFlag(xuiNode::kNodeFlagsUpdateRender | kNodeFlagEvents, false);
    m_state = kOpen;
}
