/*
 * Animates and draws one jigsaw piece and moves it, with its shadow images, between the containers
 * it can stand in. A turn, flight or growth begins by storing start, target and duration; update
 * then steps the one clock they share, and the last frame settles the piece as held, idle or
 * placed. The emboss copy is kept for one angle and scale, and the copies of the following frame
 * are started ahead. Taking a piece up records the child indexes with which later returns restore
 * the old child order.
 */
#include "qelJigSawGamePiece.h"

#include <algorithm>

#include "qelHandCursor.h"
#include "qelJigSawGame.h"
#include "qelJigSawImageInfo.h"
#include "qelJigSawRules.h"
#include "qelTileTextures.h"
#include "xuiContainer.h"
#include "xuiDrawContext.h"
#include "xuiTexture.h"
#include "xuiTruncate.h"
#include "zeb.h"

namespace {

constexpr int32_t kLive = xuiNode::kNodeFlagsUpdateRender | xuiNode::kNodeFlagEvents;

xuiContainer *parentContainer(const xuiNode *node) { return node ? xuiCast<xuiContainer>(node->parent()) : nullptr; }

// Takes an image out of a container, only when it is that container's child.
void takeOut(xuiImage *image, xuiContainer *from) {
    if (image && from && image->parent() == from) from->removeChild(image);
}

int32_t positionIn(const xuiContainer *container, const xuiImage *image) {
    return image && container ? container->indexOf(image) : -1;
}

// Puts an image at a saved position, held within the container's children; a position never
// saved appends it.
void putBack(xuiImage *image, xuiContainer *to, int32_t index) {
    // An image that still has a parent is left where it stands, so callers take it out first. A
    // saved index of 7 in a container with 5 children becomes 5, the end.
    if (!image || !to || image->parent()) return;
    to->insertChild(image, index < 0 ? to->childCount() : std::min(index, to->childCount()));
}

// Index 0 puts the shadow below every piece already placed, so it cannot darken a neighbour.
void placeShadow(xuiImage *image, xuiContainer *completed) {
    if (!image) return;
    if (xuiContainer *parent = parentContainer(image)) parent->removeChild(image);
    completed->insertChild(image, 0);
}

float lerp(float from, float to, float t) { return from + (to - from) * t; }

// Truncates rather than rounds: 0.95 gives 242, and values outside 0 to 1 are held at 0 or 255.
int32_t alphaByte(float alpha) { return std::clamp(int32_t(alpha * 255.0f), 0, 255); }

}  // namespace

// Reads the piece's current angle and scale, so the rotation must be set before this is called.
std::unique_ptr<xuiTexture> qelJigSawGamePiece::turnedCopy(const xuiTexture *texture) const {
    if (!texture || !texture->image() || !transformed()) return nullptr;
    zebImage *made = m_scale != 1.0f ? zebTransformTexture(texture->image(), angle(), m_scale, m_scale)
                                     : zebRotateTexture(texture->image(), angle());
    return made ? std::make_unique<xuiTexture>(made) : nullptr;
}

void qelJigSawGamePiece::prepareTurnedCopy(const xuiTexture *texture, float degrees, float scale) {
    if (texture && texture->image()) zebPrepareTransformTexture(texture->image(), degrees, scale, scale);
}

void qelJigSawGamePiece::prepareCopies(float degrees, float scale) const {
    // Copies already standing at both are not made again; neither turned nor scaled, none is made.
    if (hasCopiesFor(degrees, scale) || !isTransform(degrees, scale, scale) || !texture() || !texture()->image())
        return;
    prepareTransform(degrees, scale, scale);
    prepareLooks(degrees, scale);
}

void qelJigSawGamePiece::prepareLooks(float degrees, float scale) const {
    prepareTurnedCopy(m_embossTexture, degrees, scale);
    for (const xuiImage *shadow : {m_shadowImage, m_liftedShadowImage})
        if (shadowTakes(shadow, degrees, scale)) shadow->prepareTransform(degrees, scale, scale);
}

qelJigSawGamePiece::~qelJigSawGamePiece() = default;

bool qelJigSawGamePiece::isKindOf(int32_t kind) const {
    return answersKinds(kind, {kKindJigSawGamePiece, kKindImage, kKindControl});
}

void qelJigSawGamePiece::cutFromPicture(const xuiTexture &mask, const xuiTexture &picture, xuiPoint source,
                                        xuiPoint maskOffset) {
    const int32_t w = mask.width(), h = mask.height();
    // Rows stop at the picture's last row.
    const int64_t rows = std::min<int64_t>(int64_t(h) - maskOffset.y, int64_t(picture.height()) - source.y);
    const xuiRect written{maskOffset.x, maskOffset.y, w - maskOffset.x, int32_t(std::max<int64_t>(rows, 0))};
    m_cut = qelTileTextures::maskedInto({w, h}, written, picture, source, &mask, maskOffset, 0);
    setTexture(m_cut.get());
    // The angle and scale may be unchanged, and without this the next rotation would keep the
    // copies of the old looks.
    forgetCopies();
}

void qelJigSawGamePiece::takeLooks(const qelJigSawImageInfo &info) {
    m_embossTexture = info.embossTexture;
    m_shadowImage = info.shadowImage;
    m_highlightTexture = info.highlightTexture;
    m_liftedShadowImage = info.liftedShadowImage;
    m_shadowTextures = info.shadowTextures;
    forgetCopies();
}

void qelJigSawGamePiece::update(float dt) {
    // Noted before anything moves, because rotateTo and flyHome use this time to guess the length
    // of their first frame.
    noteFrame(dt);
    if (float alpha; stepFade(dt, alpha)) {
        if (m_shadowImage) m_shadowImage->setAlpha(alpha);
        // Both the turned copy and its original take the alpha, since render draws one or the
        // other depending on whether the piece is transformed.
        if (m_embossCopy) m_embossCopy->setAlpha(alphaByte(alpha), xuiTexture::kAlphaValue);
        if (m_embossTexture) m_embossTexture->setAlpha(alphaByte(alpha), xuiTexture::kAlphaValue);
        setAlpha(alpha);
    }
    stepMove(dt);
}

bool qelJigSawGamePiece::stepFade(float dt, float &alpha) {
    if (!m_fade.running()) return false;
    m_fade.step(dt);
    // Blends from the alpha the piece has now, not from the one the fade began with, so it closes
    // in faster than a straight line: from 1 to 0, frames at progress 0.5 and 0.75 give 0.5 and
    // then 0.125.
    alpha = m_fade.done() ? m_fade.target() : lerp(this->alpha(), m_fade.target(), m_fade.progress());
    if (m_fade.done()) m_fade.stop();
    return true;
}

void qelJigSawGamePiece::stepMove(float dt) {
    // The clock stands still in these states; only a running move advances it.
    if (m_state == kIdle || m_state == kHeld || m_state == kPlaced) return;
    m_animClock.step(dt);
    const float t = m_animClock.progress(m_animDuration);
    const bool done = m_animClock.elapsed() >= m_animDuration;
    switch (m_state) {
        case kRotating:
            // Leaving kRotating before the last rotation is applied also keeps prepareNextFrame
            // from starting a copy for a frame that will not come.
            if (done) m_state = kHeld;
            applyRotation(turnFrameAngle(m_animClock));
            break;
        case kGrowingHeld:
            m_scale = growthScale(m_animClock);
            if (done) m_state = kHeld;
            setScale(m_scale);
            break;
        case kFlyingHome:
            // The base class's move leaves the shadows behind; applyRotation below brings them to
            // the new corner through fitRect.
            xuiControl::setPosition(xuiTruncate(lerp(float(m_start.x), float(m_home.x), t)),
                                    xuiTruncate(lerp(float(m_start.y), float(m_home.y), t)));
            if (done) placeAtHome();
            applyRotation(turnFrameAngle(m_animClock));
            break;
        case kFlyingBack:
            if (done) m_state = kIdle;
            // The last frame takes the stored position itself, so no rounding is left over. The
            // angle does not change on this flight, hence the return before any copies are
            // prepared.
            setPosition(done ? m_return.x : xuiTruncate(lerp(float(m_start.x), float(m_return.x), t)),
                        done ? m_return.y : xuiTruncate(lerp(float(m_start.y), float(m_return.y), t)));
            return;
        default:
            return;
    }
    prepareNextFrame(dt);
}

// Uses the same angle and scale functions as stepMove, so a next frame of equal length asks for
// exactly the values prepared here; a frame of another length makes its own copies.
void qelJigSawGamePiece::prepareNextFrame(float dt) const {
    // The next frame steps a copy of this clock by the same time.
    xuiStopwatch next = m_animClock;
    next.step(dt);
    if (m_state == kRotating || m_state == kFlyingHome) prepareCopies(turnFrameAngle(next), m_scale);
    if (m_state == kGrowingHeld) prepareCopies(angle(), growthScale(next));
}

float qelJigSawGamePiece::turnAngle(float t) const {
    return std::clamp(lerp(m_startAngle, m_targetAngle, t), 0.0f, 360.0f);
}

// A turn from 270 to 360 ends at 0, so the finished piece counts as unturned and needs no turned
// copy.
float qelJigSawGamePiece::turnFrameAngle(const xuiStopwatch &clock) const {
    const float degrees = clock.elapsed() >= m_animDuration ? m_targetAngle : turnAngle(clock.progress(m_animDuration));
    return degrees == 360.0f ? 0.0f : degrees;
}

// Growing from 0.4 to 1, the scale is 0.7 at half time; once the time is up the target is returned
// without blending.
float qelJigSawGamePiece::growthScale(const xuiStopwatch &clock) const {
    if (clock.elapsed() >= m_animDuration) return m_targetScale;
    return std::clamp(lerp(m_startScale, m_targetScale, clock.progress(m_animDuration)), 0.0f, 1.0f);
}

void qelJigSawGamePiece::render(xuiDrawContext &context) {
    const xuiRect r = rect();
    auto drawWhole = [&](const xuiTexture *texture) {
        if (texture && texture->image())
            context.drawTexture({0, 0, texture->width(), texture->height()}, texture, r.x, r.y);
    };
    // Drawn back to front: shadow texture, piece, emboss, highlight. A placed piece loses the
    // shadow texture, and the highlight shows only in kHeld, so it goes out during a turn or
    // growth.
    if (m_state != kPlaced) drawWhole(m_shadowTextures[size_t(m_shadowIndex)]);
    xuiImage::render(context);
    if (isEmbossShown()) drawWhole(m_embossCopy && transformed() ? m_embossCopy.get() : m_embossTexture);
    if (m_state == kHeld) drawWhole(m_highlightTexture);
}

void qelJigSawGamePiece::rotateTo(float degrees, float seconds) {
    // From 0 to -90 the target becomes 270 and the start 360, so the piece turns 90 degrees down
    // instead of 270 up. The current angle is overwritten, so a negative target suits only a piece
    // standing at 0.
    if (degrees < 0.0f) {
        degrees += 360.0f;
        setRotation(360.0f);
    }
    m_startAngle = angle();
    m_targetAngle = degrees;
    m_animDuration = seconds;
    m_animClock.restart();
    m_state = kRotating;
    prepareNextFrame(m_lastStep);
}

// The angle runs down to 0 along with the flight: a piece at 270 passes 180 and 90 on its way.
void qelJigSawGamePiece::flyHome(float seconds) {
    m_start = {rect().x, rect().y};
    m_startAngle = angle();
    m_targetAngle = 0.0f;
    m_animDuration = seconds;
    m_animClock.restart();
    m_state = kFlyingHome;
    prepareNextFrame(m_lastStep);
}

// Leaves the state alone: the growth advances only while the state is kGrowingHeld, which the
// caller has to set.
void qelJigSawGamePiece::grow(float seconds) {
    m_startScale = m_scale;
    m_targetScale = 1.0f;
    m_animDuration = seconds;
    m_animClock.restart();
}

void qelJigSawGamePiece::fadeTo(float target, float seconds) { m_fade.start(target, seconds); }

void qelJigSawGamePiece::applyRotation(float degrees) {
    if (!hasCopiesFor(degrees, m_scale)) {
        // Set first, because the emboss copy and the shadows below read the piece's angle.
        setRotation(degrees);
        // The old copy goes first, so that a turn never holds two of them.
        m_embossCopy.reset();
        m_embossCopy = turnedCopy(m_embossTexture);
        updateShadowTransform();
        m_copiesMadeFor = {degrees, m_scale};
    }
    fitRect(transformed());
}

// The node's own angle is compared too, since rotateTo can set it to 360 without remaking the
// copies. The floats are compared exactly.
bool qelJigSawGamePiece::hasCopiesFor(float degrees, float scale) const {
    return m_copiesMadeFor && angle() == degrees && m_copiesMadeFor->angle == degrees &&
           m_copiesMadeFor->scale == scale;
}

void qelJigSawGamePiece::fitRect(const xuiTexture *drawn) {
    const xuiTexture *own = texture();
    if (!own) return;
    int32_t w = own->width(), h = own->height();
    if (drawn) {
        // A 100 by 60 piece whose turned copy is 60 by 100 gets a 100 by 100 rectangle, which
        // covers both.
        w = std::max(w, drawn->width());
        h = std::max(h, drawn->height());
    }
    const xuiRect r = rect();
    setRect(r.x, r.y, w, h, false);
    for (xuiImage *shadow : {m_shadowImage, m_liftedShadowImage})
        if (shadow) shadow->setRect(r.x, r.y, w, h, false);
}

void qelJigSawGamePiece::updateShadowTransform() {
    for (xuiImage *shadow : {m_shadowImage, m_liftedShadowImage}) {
        if (!shadowTakes(shadow, angle(), m_scale)) continue;
        shadow->setScale(m_scale, m_scale);
        shadow->setRotation(angle());
    }
}

bool qelJigSawGamePiece::shadowTakes(const xuiImage *shadow, float degrees, float scale) {
    // A hidden shadow keeps its old copy until it is shown again.
    if (!shadow || !shadow->hasFlags(kNodeFlagRender)) return false;
    return shadow->angle() != degrees || shadow->scaleX() != scale || shadow->scaleY() != scale;
}

void qelJigSawGamePiece::setScale(float scale) {
    // Must be stored before applyRotation, which compares it with the scale the copies were made
    // for.
    m_scale = scale;
    xuiImage::setScale(scale, scale);
    applyRotation(angle());
}

void qelJigSawGamePiece::setPosition(int32_t x, int32_t y) {
    xuiControl::setPosition(x, y);
    moveShadows(x, y);
}

void qelJigSawGamePiece::moveShadows(int32_t x, int32_t y) {
    for (xuiImage *shadow : {m_shadowImage, m_liftedShadowImage})
        if (shadow) shadow->setPosition(x, y);
}

void qelJigSawGamePiece::setShown(bool shown) {
    setFlag(kNodeFlagRender, shown);
    for (xuiImage *shadow : {m_shadowImage, m_liftedShadowImage})
        if (shadow) shadow->setFlag(kNodeFlagRender, shown);
    if (m_embossTexture) m_embossTexture->setFlag(kNodeFlagRender, shown);
    // Comes after the flags, because only a shadow that is rendered takes up the angle and scale
    // it missed while hidden.
    updateShadowTransform();
}

bool qelJigSawGamePiece::isEmbossShown() const {
    return m_state == kPlaced || (m_game && m_game->embossesLoosePieces());
}

bool qelJigSawGamePiece::isAtHome() const { return qelJigSawRules::isAtHome(rect(), m_home, angle()); }

// Must run while the piece and its shadows are still children, as each removal shifts the indexes
// behind it. A shadow standing elsewhere is saved as -1.
void qelJigSawGamePiece::remember(xuiContainer *from) {
    m_source = from;
    m_sourceLiftedShadowIndex = positionIn(from, m_liftedShadowImage);
    m_sourceShadowIndex = positionIn(from, m_shadowImage);
    m_sourceIndex = from->indexOf(this);
}

void qelJigSawGamePiece::detachShadows(xuiContainer *from) {
    takeOut(m_liftedShadowImage, from);
    takeOut(m_shadowImage, from);
}

void qelJigSawGamePiece::attachShadows(xuiContainer *from, xuiContainer *to) {
    detachShadows(from);
    // Put back in rising order: saved at 3, 4 and 5, the lifted shadow, the shadow and then the
    // piece each find their old index again.
    putBack(m_liftedShadowImage, to, m_sourceLiftedShadowIndex);
    putBack(m_shadowImage, to, m_sourceShadowIndex);
}

void qelJigSawGamePiece::setHeld(bool held, bool animateBack) {
    if (!m_game) return;
    m_state = held ? kHeld : kIdle;
    const xuiPoint at{rect().x, rect().y};
    if (held) {
        if (xuiContainer *from = parentContainer(this)) {
            remember(from);
            from->removeChild(this);
            // Only shadows that stand beside the piece move with it: one held elsewhere stays.
            detachShadows(from);
            // The shadows join the game before the piece, which therefore ends up as its last
            // child, above them.
            for (xuiImage *shadow : {m_liftedShadowImage, m_shadowImage})
                if (shadow && !shadow->parent()) m_game->addChild(shadow);
            m_game->addChild(this);
        }
    } else if (m_source) {
        takeOut(this, m_game);
        attachShadows(m_game, m_source);
        putBack(this, m_source, m_sourceIndex);
        if (animateBack) {
            m_start = at;
            m_animDuration = kFlyBackSeconds;
            m_animClock.restart();
            // Replaces the kIdle set above, so the piece shows no hand cursor until it has landed.
            m_state = kFlyingBack;
        }
    }
    if (m_liftedShadowImage) m_liftedShadowImage->setFlag(xuiNode::kNodeFlagsUpdateRender, held);
    updateShadowTransform();
    moveShadows(at.x, at.y);
}

xuiContainer *qelJigSawGamePiece::completedContainer() const { return m_game ? m_game->completed() : nullptr; }

void qelJigSawGamePiece::placeAtHome() {
    xuiContainer *completed = completedContainer();
    // Without a completed container nothing changes: the piece keeps its parent and its state.
    if (!completed) return;
    if (xuiContainer *parent = parentContainer(this)) parent->removeChild(this);
    completed->addChild(this);
    placeShadow(m_shadowImage, completed);
    placeShadow(m_liftedShadowImage, completed);
    if (m_liftedShadowImage) m_liftedShadowImage->setFlag(kLive, false);
    m_state = kPlaced;
    setPosition(m_home.x, m_home.y);
}

void qelJigSawGamePiece::leaveTray() {
    xuiContainer *tray = parentContainer(this);
    // A piece never picked up has saved indexes of -1, so putBack appends its shadow and then the
    // piece.
    if (!m_source && m_game) m_source = m_game->pieces();
    if (!m_source || !tray) return;
    tray->removeChild(this);
    takeOut(m_shadowImage, tray);
    putBack(m_shadowImage, m_source, m_sourceShadowIndex);
    putBack(this, m_source, m_sourceIndex);
}

void qelJigSawGamePiece::returnToPieces() {
    xuiContainer *pieces = m_game ? m_game->pieces() : nullptr;
    xuiContainer *from = parentContainer(this);
    if (!pieces || !from) return;
    m_state = kIdle;
    from->removeChild(this);
    takeOut(m_shadowImage, from);
    // The indexes come from the last pick-up, and the shadow goes in before the piece so that both
    // fit again.
    putBack(m_shadowImage, pieces, m_sourceShadowIndex);
    putBack(this, pieces, m_sourceIndex);
}

bool qelJigSawGamePiece::updateCursor(xuiCursor *cursor) {
    return qelHandCursor(cursor, m_state == kIdle && isGrabbable());
}
