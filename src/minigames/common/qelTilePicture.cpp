/*
 * Looks up a location's thumbnail and picture by id and keeps borrowed pointers to them until the
 * next show. The stored alpha is the picture's own, which reveal changes and the next show
 * restores.
 */
#include "qelTilePicture.h"

#include "qelApplication.h"
#include "qelPanelSwitch.h"
#include "xuiContainer.h"
#include "xuiImage.h"
#include "xuiTexture.h"

namespace {

xuiImage *findImage(xuiNode *root, const std::u16string &id) {
    return xuiCast<xuiImage>(qelFindNode(id, kKindImage, root));
}

}  // namespace

void qelTilePicture::show(xuiNode *root, const std::u16string &location) {
    qelPanelSwitch::hide(m_thumbnail);
    m_thumbnail = findImage(root, u"minigame_thumb_" + location);
    qelPanelSwitch::show(m_thumbnail);
    // The alpha must go back before the new lookup: if the same picture is found again, its alpha
    // is read below, and a finished reveal would otherwise pass for the picture's own value.
    if (m_picture) {
        m_picture->setAlpha(m_pictureAlpha);
        qelPanelSwitch::hide(m_picture);
    }
    m_picture = findImage(root, u"minigame_" + location);
    if (!m_picture) return;
    m_pictureAlpha = m_picture->alpha();
    m_picture->fadeTo(m_pictureAlpha, 0.0f, 0.0f);
    m_picture->setAlpha(m_pictureAlpha);
    qelPanelSwitch::show(m_picture);
}

xuiRect qelTilePicture::rect() const {
    if (!m_picture) return {};
    const xuiRect &r = m_picture->rect();
    int32_t w = m_picture->frameWidth(), h = m_picture->frameHeight();
    if (w <= 0 || h <= 0) {
        w = m_picture->texture() ? m_picture->texture()->width() : 0;
        h = m_picture->texture() ? m_picture->texture()->height() : 0;
    }
    return {r.x, r.y, w, h};
}

bool qelTilePicture::contains(int32_t x, int32_t y) const {
    const xuiRect r = rect();
    // The right and bottom edges are outside, so an empty rectangle contains nothing; the 64-bit
    // sums cannot overflow.
    return x >= r.x && y >= r.y && int64_t(x) < int64_t(r.x) + r.w && int64_t(y) < int64_t(r.y) + r.h;
}

void qelTilePicture::reveal() {
    if (m_picture) m_picture->fadeTo(1.0f, kRevealSeconds, 0.0f);
}
