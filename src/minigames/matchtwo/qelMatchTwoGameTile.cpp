/*
 * Runs one card's turn, drawing and left press. Each update moves a running turn on by one step
 * and swaps the card's side only when the turn completes, so until then render still draws the old
 * side. A turn back asked for in mid-turn is kept in a flag and acted on at that completion.
 */
#include "qelMatchTwoGameTile.h"

#include <algorithm>

#include "qelMatchTwoNumbers.h"
#include "xuiDrawContext.h"
#include "xuiEvent.h"
#include "xuiTexture.h"

namespace {

void drawWhole(xuiDrawContext &context, const xuiTexture *texture, const xuiRect &at) {
    if (texture) context.drawTexture({0, 0, texture->width(), texture->height()}, texture, at.x, at.y);
}

}  // namespace

bool qelMatchTwoGameTile::isKindOf(int32_t kind) const {
    return answersKinds(kind, {kKindMatchTwoGameTile, kKindControl});
}

void qelMatchTwoGameTile::update(float) {
    if (!m_flipping) return;
    m_progress += kFlipStep;
    invalidate();
    // The fourth frame gives 4 x 0.24 = 0.96 and goes on; the fifth gives 1.2, capped to 1, and
    // ends the turn.
    if (std::min(4.0f * m_progress, 1.0f) < 1.0f) return;
    m_progress = 0.0f;
    m_flipping = false;
    m_faceUp = !m_faceUp;
    // Only a card that has just come face up turns back. The request is dropped either way, so it
    // causes one turn at most.
    if (m_turnBackAfter && m_faceUp) startFlip();
    m_turnBackAfter = false;
}

void qelMatchTwoGameTile::render(xuiDrawContext &context) {
    if (!m_face) return;
    drawWhole(context, m_shadow, rect());
    drawWhole(context, m_face, rect());
    if (!m_faceUp) drawWhole(context, overlay(), rect());
}

bool qelMatchTwoGameTile::handleEvent(const xuiEvent &event) {
    const xuiRect &r = rect();
    if (event.type == xuiEventMouseButtonDown && event.button == xuiEvent::kLeftButton && m_faceUp &&
        m_state == kHovered && event.x >= r.x && event.y >= r.y && event.x < r.right() && event.y < r.bottom())
        setState(kPressed);
    return false;
}

void qelMatchTwoGameTile::setState(State state) {
    // The state indexes the three overlays, so it must stay within them.
    m_state = std::clamp(state, kNormal, kPressed);
    invalidate();
}

void qelMatchTwoGameTile::setFaceUp(bool faceUp) {
    m_faceUp = faceUp;
    invalidate();
}

void qelMatchTwoGameTile::startFlip() {
    m_flipping = true;
    m_progress = 0.0f;
    invalidate();
}

void qelMatchTwoGameTile::stopFlip() {
    m_flipping = false;
    m_progress = 0.0f;
    m_turnBackAfter = false;
}

void qelMatchTwoGameTile::turnBack() {
    if (m_flipping)
        m_turnBackAfter = true;
    else if (m_faceUp)
        startFlip();
}
