/*
 * Keeps a cell's clearing, its item and its power-up in step. A cell of a run fades at once
 * through startClear(), while one in a blast's way is parked by waitForBlast() until update() sees
 * the blast reach the given frame. The blast is held as a plain pointer that update() reads, so
 * blastEnded() has to be called before the image is deleted.
 */
#include "qelMatchThreeGameTile.h"

#include "qelMatchThreeGameItem.h"
#include "qelMatchThreeNumbers.h"
#include "qelPanelSwitch.h"
#include "xuiContainer.h"
#include "xuiImage.h"

bool qelMatchThreeGameTile::isKindOf(int32_t kind) const {
    return answersKinds(kind, {kKindMatchThreeGameTile, kKindControl});
}

qelMatchThreeGameItem *qelMatchThreeGameTile::matchItem() const { return static_cast<qelMatchThreeGameItem *>(item()); }

void qelMatchThreeGameTile::startClear() {
    if (animation() == kWaitingForBlast) return;
    beginClearFade(kClearSeconds);
    // An item on a power-up cell stays, since it is to become the bomb.
    if (matchItem() && m_powerUp == qelMatchThreeRules::kNoPowerUp) matchItem()->startScaleOut(false);
}

void qelMatchThreeGameTile::waitForBlast(const xuiImage *blast, int32_t frame) {
    setAnimation(kWaitingForBlast);
    m_blast = blast;
    m_blastFrame = frame;
}

void qelMatchThreeGameTile::blastEnded(const xuiImage *blast) {
    if (animation() == kWaitingForBlast && m_blast == blast) clearNow();
}

// Unlike startClear(), this takes the item away even from a power-up cell, and the power-up with
// it.
void qelMatchThreeGameTile::clearNow() {
    m_blast = nullptr;
    if (!isCleared()) qelPanelSwitch::hide(shadow());
    beginClearFade(kClearSeconds);
    if (qelMatchThreeGameItem *own = matchItem()) {
        // Must precede startScaleOut(), whose showStatic() does nothing while the item is still a
        // bomb.
        own->clearBomb();
        own->startScaleOut(false);
    }
    clearPowerUp();
}

void qelMatchThreeGameTile::startFinalFade() {
    m_blast = nullptr;
    startFade(isCleared() ? kLookGone : kLookNormal, kFinalFadeSeconds);
}

void qelMatchThreeGameTile::update(float dt) {
    if (animation() != kWaitingForBlast) return qelFallingTile::update(dt);
    // Waiting for frame 4 holds through frames 0 to 3 and clears at 4 or later, so a skipped frame
    // does no harm. With no blast the cell clears at once.
    if (m_blast && m_blast->frame() < m_blastFrame) return;
    clearNow();
}

xuiTexture *qelMatchThreeGameTile::powerUpTexture() const { return m_picture ? m_picture->texture() : nullptr; }

xuiImage *qelMatchThreeGameTile::powerUpPicture() {
    if (!m_picture && m_layer) {
        m_picture = new xuiImage();
        m_picture->setFlags(kNodeFlagTraverse);
        m_layer->addChild(m_picture);
    }
    return m_picture;
}

void qelMatchThreeGameTile::setPowerUp(xuiTexture *texture, int32_t kind) {
    if (!texture || kind == qelMatchThreeRules::kNoPowerUp) return;
    m_powerUp = kind;
    if (powerUpPicture()) showPowerUp(texture);
}

// Sets the kind even when there is no layer to hold a picture; only the drawing is skipped then.
void qelMatchThreeGameTile::assignPowerUp(int32_t kind, xuiTexture *texture) {
    m_powerUp = kind;
    if (!powerUpPicture()) return;
    if (kind == qelMatchThreeRules::kNoPowerUp) {
        qelPanelSwitch::hide(m_picture);
    } else {
        showPowerUp(texture);
    }
}

void qelMatchThreeGameTile::showPowerUp(xuiTexture *texture) {
    m_picture->setTexture(texture);
    const xuiRect &cell = rect();
    // Centres the picture on the cell: 96 wide over a cell of 64 starts 16 to the left, and a
    // smaller picture is moved inwards.
    m_picture->setRect(cell.x - (m_powerUpW - cell.w) / 2, cell.y - (m_powerUpH - cell.h) / 2, m_powerUpW, m_powerUpH,
                       false);
    m_picture->setFrameSize(m_powerUpW, m_powerUpH);
    m_picture->setFrameTime(m_powerUpFrameSeconds);
    m_picture->setPlayCount(-1);
    m_picture->setPlayType(xuiImage::kPlayRepeat);
    m_picture->setFlag(kNodeFlagUpdate | kNodeFlagRender, true);
}

void qelMatchThreeGameTile::swapPowerUps(qelMatchThreeGameTile &other) {
    // Both values are saved first, because the first assignment overwrites this cell's kind and
    // picture.
    const int32_t kind = m_powerUp;
    xuiTexture *texture = powerUpTexture();
    assignPowerUp(other.m_powerUp, other.powerUpTexture());
    other.assignPowerUp(kind, texture);
}

void qelMatchThreeGameTile::clearPowerUp() {
    m_powerUp = qelMatchThreeRules::kNoPowerUp;
    if (m_picture) qelPanelSwitch::hide(m_picture);
}

void qelMatchThreeGameTile::showPowerUpPicture(bool shown) {
    // Without the kind test, resuming would bring back the hidden picture of a cell that has lost
    // its power-up.
    if (m_picture && m_powerUp != qelMatchThreeRules::kNoPowerUp)
        m_picture->setFlag(kNodeFlagUpdate | kNodeFlagRender, shown);
}
