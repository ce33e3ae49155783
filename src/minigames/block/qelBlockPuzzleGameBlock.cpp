/*
 * Draws one block and moves it in pixels, while its game decides how far it may go and which cell
 * it occupies. A drag asks the game for each step; a drop records the new cell at once and then
 * lets the picture glide there; a slide repeats a stored velocity each frame until the game
 * reduces it to zero. update() advances the fade first and then whichever motion m_motion names.
 * Fade and snap both time themselves with m_phaseClock, so starting either restarts it for both.
 */
#include "qelBlockPuzzleGameBlock.h"

#include <algorithm>
#include <cstdlib>

#include "qelBlockPuzzleGame.h"
#include "xuiCursor.h"
#include "xuiDrawContext.h"
#include "xuiImage.h"
#include "xuiTexture.h"

bool qelBlockPuzzleGameBlock::isKindOf(int32_t kind) const {
    return answersKinds(kind, {kKindBlockPuzzleGameBlock, kKindControl});
}

void qelBlockPuzzleGameBlock::update(float dt) {
    stepFade(dt);
    if (m_motion == kSnapping) stepSnap(dt);
    if (m_motion == kSliding && !slideStep()) {
        // At rest before the call, so the owner sees a block that can be taken and any motion it
        // starts is not overwritten.
        m_motion = kResting;
        if (m_owner) m_owner->blockStopped(this);
    }
}

void qelBlockPuzzleGameBlock::stepFade(float dt) {
    // Zero seconds means no fade is running; the end of a fade sets it back to zero.
    if (m_fadeSeconds <= 0.0f) return;
    if (!m_fadeDelay.runDown(dt)) return;
    m_phaseClock.step(dt);
    const float t = m_phaseClock.progress(m_fadeSeconds);
    float alpha = m_fadeStart + (m_fadeTarget - m_fadeStart) * t;
    // Lands exactly on the target, because the game waits for an alpha of 0 and interpolation
    // could leave a remainder.
    if (m_phaseClock.elapsed() >= m_fadeSeconds) {
        alpha = m_fadeTarget;
        m_fadeSeconds = 0.0f;
    }
    setAlpha(alpha);
    invalidate();
}

void qelBlockPuzzleGameBlock::stepSnap(float dt) {
    m_phaseClock.step(dt);
    const float t = m_phaseClock.progress(kSnapSeconds);
    // The offset is cut toward zero: a snap from 103 to 96 stands at 100 halfway, as -3.5 becomes
    // -3.
    setPosition(m_snapFromX + int32_t(float(m_snapToX - m_snapFromX) * t),
                m_snapFromY + int32_t(float(m_snapToY - m_snapFromY) * t));
    if (m_phaseClock.elapsed() >= kSnapSeconds) {
        m_motion = kResting;
        // The exact corner must be in place before the call below, since the game judges the exit
        // from a piece that carries these pixels.
        setPosition(m_snapToX, m_snapToY);
        if (m_key && m_owner) m_owner->keyBlockSnapped(this);
    }
    invalidate();
}

void qelBlockPuzzleGameBlock::render(xuiDrawContext &context) {
    if (m_look == kHidden) return;
    const xuiRect &at = rect();
    // The shadow goes first so the face covers it. Looks 1 to 3 give faces 0 to 2; the hidden look
    // would give -1, hence the return above.
    for (const xuiTexture *texture : {m_textures[kTextureShadow], m_textures[m_look - 1]})
        if (texture) context.drawTexture({0, 0, texture->width(), texture->height()}, texture, at.x, at.y);
}

void qelBlockPuzzleGameBlock::setAlpha(float alpha) {
    m_alpha = alpha;
    // Half alpha gives 127; the clamp keeps values outside 0 to 1 within a byte.
    const int32_t byte = std::clamp(int32_t(255.0f * alpha), 0, 255);
    for (xuiTexture *texture : m_textures)
        if (texture) texture->setAlpha(byte, xuiTexture::kAlphaValue);
    if (m_shadow) {
        m_shadow->setAlpha(alpha);
        m_shadow->invalidate();
    }
}

void qelBlockPuzzleGameBlock::fadeAlpha(float start, float target, float seconds, float delay) {
    m_fadeStart = start;
    m_fadeTarget = target;
    m_fadeSeconds = seconds;
    m_fadeDelay.start(delay);
    m_phaseClock.restart();
}

void qelBlockPuzzleGameBlock::setPosition(int32_t x, int32_t y) {
    xuiControl::setPosition(x, y);
    if (m_shadow) m_shadow->setPosition(x, y);
}

void qelBlockPuzzleGameBlock::placeAtCell(int32_t xoff, int32_t yoff, int32_t blockWidth, int32_t blockHeight) {
    m_motion = kResting;
    m_look = kNormal;
    // With an offset of 20, column 3 and cells 64 wide, x is 212.
    const int32_t x = xoff + m_col * blockWidth, y = yoff + m_row * blockHeight;
    if (const xuiTexture *face = m_textures[kTextureNormal]) setRect(x, y, face->width(), face->height(), true);
    if (m_shadow) m_shadow->xuiControl::setPosition(x, y);
}

void qelBlockPuzzleGameBlock::dragBy(int32_t dx, int32_t dy) {
    if (!m_owner) return;
    const qelBlockPuzzleRules::Step step = m_owner->constrainMove(this, dx, dy);
    const int32_t x = rect().x, y = rect().y;
    if (m_direction == qelBlockPuzzleRules::kVertical) setPosition(x, y + step.dy);
    if (m_direction == qelBlockPuzzleRules::kHorizontal) setPosition(x + step.dx, y);
    if (m_direction == qelBlockPuzzleRules::kEitherWay) {
        // The larger part of the shortened step wins and a tie goes vertical: (6, -4) moves 6
        // across, (5, -5) moves 5 up. A blocked axis therefore gives way to the free one.
        if (std::abs(step.dy) >= std::abs(step.dx))
            setPosition(x, y + step.dy);
        else
            setPosition(x + step.dx, y);
    }
}

void qelBlockPuzzleGameBlock::snapToGrid() {
    setLook(kNormal);
    if (!m_owner) return;
    const qelBlockPuzzleRules &rules = m_owner->rules();
    const qelBlockPuzzleRules::Cell cell = rules.dropCell(rect().x, rect().y);
    // The cell is taken before the glide begins, so other blocks are already held back by the new
    // place.
    m_owner->moveBlockToCell(this, cell.row, cell.col);
    m_snapFromX = rect().x;
    m_snapFromY = rect().y;
    m_snapToX = rules.cellX(cell.col);
    m_snapToY = rules.cellY(cell.row);
    m_phaseClock.restart();
    m_motion = kSnapping;
}

void qelBlockPuzzleGameBlock::setSlideVelocity(int32_t dx, int32_t dy) {
    // A dx of 2 becomes 6, while 0 and -2 stay as they are. This stores a velocity only; the slide
    // runs once the motion is kSliding.
    if (dx > 0 && dx < kLeastSlideX) dx = kLeastSlideX;
    if (dy > 0 && dy < kLeastSlideY) dy = kLeastSlideY;
    if (m_owner) {
        const qelBlockPuzzleRules::Step step = m_owner->constrainMove(this, dx, dy);
        dx = step.dx;
        dy = step.dy;
    }
    m_slideX = dx;
    m_slideY = dy;
}

bool qelBlockPuzzleGameBlock::slideStep() {
    if (!m_owner) return false;
    const qelBlockPuzzleRules::Step step = m_owner->constrainMove(this, m_slideX, m_slideY);
    // The shortened step becomes the next frame's velocity, so a slide cut from 8 to 3 goes on at
    // 3 at most.
    m_slideX = step.dx;
    m_slideY = step.dy;
    if (m_slideX == 0 && m_slideY == 0) return false;
    const int32_t x = rect().x, y = rect().y;
    if (m_direction == qelBlockPuzzleRules::kVertical ||
        (m_direction == qelBlockPuzzleRules::kEitherWay && std::abs(m_slideX) <= std::abs(m_slideY)))
        setPosition(x, y + m_slideY);
    else if (m_direction != qelBlockPuzzleRules::kFixed)
        setPosition(x + m_slideX, y);
    // The cell follows the pixels each frame, keeping the grid current during the slide.
    const qelBlockPuzzleRules::Cell cell = m_owner->rules().cellUnder(rect().x, rect().y);
    m_owner->moveBlockToCell(this, cell.row, cell.col);
    return true;
}

bool qelBlockPuzzleGameBlock::hitTest(int32_t x, int32_t y) const {
    const xuiTexture *texture = m_textures[m_look == kHidden ? kTextureShadow : kTextureNormal];
    if (!texture) return false;
    const xuiRect &r = rect();
    // Right and bottom are exclusive, which keeps the pixel lookup inside the block's rectangle.
    if (x < r.x || y < r.y || x >= r.right() || y >= r.bottom()) return false;
    return texture->getPixel(x - r.x, y - r.y) == 255;
}

bool qelBlockPuzzleGameBlock::updateCursor(xuiCursor *cursor) {
    // setupBlocks clears the events flag, so the hand stays away until the flag is set again, as
    // setBlocksTakeEvents(true) does.
    if (!cursor || !hasFlags(kNodeFlagEvents) || m_look == kHidden || m_direction == qelBlockPuzzleRules::kFixed)
        return false;
    cursor->setShape(u"hand");
    return true;
}

qelBlockPuzzleRules::Piece qelBlockPuzzleGameBlock::piece() const {
    // Filled by position, so the order must match Piece's fields. During a drag the cell is the
    // last one settled while the pixels are current.
    return {m_number, m_direction, m_row, m_col, m_length, m_key, rect().x, rect().y};
}

void qelBlockPuzzleGameBlock::setLook(int32_t look) {
    // The clamp keeps render's texture index in range: a look of 7 becomes 3.
    m_look = std::clamp(look, kHidden, kDown);
    invalidate();
}
