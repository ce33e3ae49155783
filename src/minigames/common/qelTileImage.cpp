#include "qelTileImage.h"

#include "qelPanelSwitch.h"

// The image never reads its texture while it is destroyed, so the tile's own texture may go
// first.
qelTileImage::~qelTileImage() = default;

void qelTileImage::setOwnTexture(std::unique_ptr<xuiTexture> texture) {
    setTexture(texture.get());
    m_ownTexture = std::move(texture);
    setFrameSize(ownWidth(), ownHeight());
    setSize(ownWidth(), ownHeight());
}

void qelTileImage::setHome() {
    m_atHome = true;
    qelPanelSwitch::hide(this);
    qelPanelSwitch::hide(m_overlay);
    qelPanelSwitch::hide(m_shadow);
}

void qelTileImage::setTilePosition(int32_t x, int32_t y) {
    setPosition(x, y);
    if (m_overlay) m_overlay->setPosition(x + m_frameOffset.x, y + m_frameOffset.y);
    if (m_shadow) m_shadow->setPosition(x + m_frameOffset.x, y + m_frameOffset.y);
}
