// What every tile of the picture puzzles is: an image that owns its texture (cut from the
// picture), remembers its home cell, carries the overlay and shadow that decorate it at a frame
// offset, and locks at home (hidden with them, ignoring the pointer).
#pragma once
#include <cstdint>
#include <memory>

#include "xuiImage.h"
#include "xuiTexture.h"

class qelTileImage : public xuiImage {
public:
    explicit qelTileImage(int32_t kind) : xuiImage(kind) {}
    ~qelTileImage() override;

    // Takes the tile's texture (null: none); the frame size and the size become its size.
    void setOwnTexture(std::unique_ptr<xuiTexture> texture);
    // The size of the tile's own texture, whatever a turned copy measures.
    int32_t ownWidth() const { return m_ownTexture ? m_ownTexture->width() : 0; }
    int32_t ownHeight() const { return m_ownTexture ? m_ownTexture->height() : 0; }

    int32_t home() const { return m_home; }
    void setHomeCell(int32_t cell) { m_home = cell; }
    bool atHome() const { return m_atHome; }
    // Locks the tile: hidden with its overlay and shadow.
    void setHome();

    xuiImage *overlay() const { return m_overlay; }
    xuiImage *shadow() const { return m_shadow; }
    // Borrowed: the decorations belong to the level.
    void setOverlay(xuiImage *overlay) { m_overlay = overlay; }
    void setShadow(xuiImage *shadow) { m_shadow = shadow; }
    void setFrameOffset(xuiPoint offset) { m_frameOffset = offset; }
    // Moves the tile and puts its overlay and shadow at the position plus the frame offset.
    void setTilePosition(int32_t x, int32_t y);

private:
    std::unique_ptr<xuiTexture> m_ownTexture;
    xuiImage *m_overlay = nullptr;
    xuiImage *m_shadow = nullptr;
    xuiPoint m_frameOffset;
    int32_t m_home = 0;
    bool m_atHome = false;
};
