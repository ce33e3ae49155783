#include "qelMiniGameDoors.h"

#include "xuiImage.h"
#include "xuiSFX.h"

bool qelMiniGameDoors::isKindOf(int32_t kind) const {
    return answersKinds(kind, {kKindMiniGameDoors, kKindContainer, kKindControl});
}

bool qelMiniGameDoors::drawsNothing() const {
    return m_animation && childCount() == 1 && childAt(0) == m_animation && m_animation->drawsNothing();
}

// Each step of the opening redraws only the leaves' columns, and beneath the leaves shown only
// what lies over them: the frames are read once, when the doors are first closed or opened.
void qelMiniGameDoors::coverFrames() {
    if (m_animation) m_animation->coverFrames();
}

void qelMiniGameDoors::reset() {
    coverFrames();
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
    coverFrames();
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
    // The last frame may show nothing: then hiding the doors changes nothing drawn.
    const bool unseen = drawsNothing();
    if (m_animation) {
        m_animation->setFlag(xuiNode::kNodeFlagsUpdateRender, false);
        if (!unseen) m_animation->invalidate();
    }
    if (!unseen) invalidate();
    setFlag(xuiNode::kNodeFlagsUpdateRender | kNodeFlagEvents, false);
    m_state = kOpen;
}
