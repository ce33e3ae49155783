/*
 * Plays the answer animations from templates that bind looks up once. playSuccess and playWrong
 * both go through playCopy, which places the template, clones it and records the clone in m_live;
 * collectEnded then has to be called repeatedly to drop the clones that have finished. The hint is
 * not cloned, so showing it again restarts the same image.
 */
#include "qelAnimationTemplates.h"

#include <string>

#include "qelApplication.h"
#include "qelEyeSpyAnimationInterface.h"
#include "qelKind.h"
#include "qelTwinPictures.h"
#include "xuiContainer.h"
#include "xuiDeleteLater.h"
#include "xuiImage.h"

qelAnimationTemplates::Template qelAnimationTemplates::find(xuiNode *root, const char16_t *id, float frameTime) {
    xuiNode *node = qelFindNode(id, kKindEyeSpyAnimation, root);
    Template found{xuiCast<xuiImage>(node), dynamic_cast<qelEyeSpyAnimationInterface *>(node)};
    // Both views of the node are needed, so a template has either both pointers set or both null;
    // the other methods test just one of them.
    if (!found.image || !found.animation) return {};
    found.image->setFrameTime(frameTime);
    found.image->setPlayCount(1);
    return found;
}

bool qelAnimationTemplates::bind(xuiNode *root) {
    m_hint = find(root, u"eyespyanimhint", kHintFrameTime);
    m_success = find(root, u"eyespyanimsucess", kFrameTime);
    m_wrong = find(root, u"eyespyanimwrong", kFrameTime);
    return m_hint.image && m_success.image && m_wrong.image;
}

bool qelAnimationTemplates::playSuccess(const xuiRect &rect) {
    // The wrong template is needed here too, because playCopy takes the container for the copy
    // from its parent.
    if (!m_success.image || !m_wrong.image) return false;
    return playCopy(m_success, centredOn(rect, m_success.image->rect().w, m_success.image->rect().h));
}

bool qelAnimationTemplates::playWrong(int32_t x, int32_t y) {
    if (!m_wrong.image) return false;
    return playCopy(m_wrong, centredOn({x, y, 0, 0}, m_wrong.image->rect().w, m_wrong.image->rect().h));
}

bool qelAnimationTemplates::playCopy(const Template &from, xuiPoint at) {
    auto *container = xuiCast<xuiContainer>(m_wrong.image->parent());
    if (!container) return false;
    // Cleared before cloning, so that the end of an earlier cycle is not there to be copied; a
    // copy that counted as ended would be dropped by the next collectEnded.
    from.animation->clearCycleEnded();
    from.image->setPosition(at.x, at.y);
    xuiImage *copy = from.animation->cloneAnimation().release();
    container->addChild(copy);
    qelTwinPictures::show(copy, true);
    m_live.push_back(copy);
    return true;
}

bool qelAnimationTemplates::showHint(const xuiRect &rect) {
    if (!m_hint.image) return false;
    xuiImage &hint = *m_hint.image;
    m_hint.animation->clearCycleEnded();
    // Centred as the hint has always been placed: on the rectangle's truncated middle.
    const auto middleX = static_cast<int32_t>(float(rect.w) * 0.5f + float(rect.x));
    // Truncating twice can differ from centredOn: with y 10, height 5 and a hint 5 high, the
    // middle is 12 and the top 9, where centredOn gives 10.
    const auto middleY = static_cast<int32_t>(float(rect.h) * 0.5f + float(rect.y));
    hint.setPosition(static_cast<int32_t>(float(middleX) - float(hint.rect().w) * 0.5f),
                     static_cast<int32_t>(float(middleY) - float(hint.rect().h) * 0.5f));
    hint.setFrame(0);
    hint.setPlayType(xuiImage::kPlaySingleShot);
    qelTwinPictures::show(&hint, true);
    return true;
}

// Without a hint template the hint counts as ended, so a caller waiting for it is not held up.
bool qelAnimationTemplates::hintEnded() const { return !m_hint.animation || m_hint.animation->cycleEnded(); }

bool qelAnimationTemplates::collectEnded() {
    std::erase_if(m_live, [](xuiImage *copy) {
        const auto *animation = dynamic_cast<const qelEyeSpyAnimationInterface *>(copy);
        // A copy that does not offer the animation interface counts as ended, since nothing could
        // ever report its end.
        if (animation && !animation->cycleEnded()) return false;
        xuiDeleteLater(copy);
        return true;
    });
    return m_live.empty();
}

void qelAnimationTemplates::clear() {
    for (xuiImage *copy : m_live) xuiDeleteLater(copy);
    m_live.clear();
}

xuiPoint qelAnimationTemplates::centredOn(const xuiRect &rect, int32_t w, int32_t h) {
    return {rect.x + rect.w / 2 - w / 2, rect.y + rect.h / 2 - h / 2};
}
