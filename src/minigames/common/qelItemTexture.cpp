/*
 * Makes one view over the whole picture and keeps it until setPicture drops it.
 */
#include "qelItemTexture.h"

#include "qelTileTextures.h"

xuiTexture *qelItemTexture::get() {
    if (!m_own && m_picture) m_own = qelTileTextures::view(*m_picture, {0, 0, m_picture->width(), m_picture->height()});
    return m_own.get();
}
