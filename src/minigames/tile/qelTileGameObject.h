// One tile of the tile swap puzzle: a piece of the finished picture (its texture a view of the
// picture's pixels, owned by the tile) that glides to another cell, with the overlay and shadow
// of the cell it started in following it at the board's frame offset.
#pragma once
#include <cstdint>
#include <memory>

#include "qelKind.h"
#include "xuiImage.h"
#include "xuiTexture.h"

class qelTileGameObject : public xuiImage {
public:
    static constexpr int32_t kKind = kKindTileGameObject;
    static constexpr int32_t kAtRest = 0;
    static constexpr int32_t kMoving = 1;
    static constexpr int32_t kArrived = 2;

    qelTileGameObject() : xuiImage(kKindTileGameObject) {}
    ~qelTileGameObject() override;

    bool isKindOf(int32_t kind) const override;
    // The image's own update, then the glide.
    void update(float dt) override;

    // Takes the tile's texture; the frame size becomes its size.
    void setOwnTexture(std::unique_ptr<xuiTexture> texture);
    // Glides from the current position to (x, y), in base seconds less the farther it goes.
    void moveTo(int32_t x, int32_t y, float baseSeconds);
    // Moves the tile and puts its overlay and shadow at the position plus the frame offset.
    void setTilePosition(int32_t x, int32_t y);
    // Stores the flag; a tile at home is hidden with its overlay and shadow.
    void setHome(bool atHome);

    int32_t home() const { return m_home; }
    void setHomeCell(int32_t cell) { m_home = cell; }
    bool atHome() const { return m_atHome; }
    int32_t moveState() const { return m_moveState; }
    xuiImage *overlay() const { return m_overlay; }
    xuiImage *shadow() const { return m_shadow; }
    // Borrowed: the decorations belong to the level.
    void setOverlay(xuiImage *overlay) { m_overlay = overlay; }
    void setShadow(xuiImage *shadow) { m_shadow = shadow; }
    void setFrameOffset(xuiPoint offset) { m_frameOffset = offset; }

private:
    std::unique_ptr<xuiTexture> m_ownTexture;
    xuiImage *m_overlay = nullptr;
    xuiImage *m_shadow = nullptr;
    xuiPoint m_frameOffset;
    xuiPoint m_from;
    xuiPoint m_to;
    float m_elapsed = 0.0f;
    float m_duration = 0.0f;
    int32_t m_home = 0;
    int32_t m_moveState = kAtRest;
    bool m_atHome = false;
};
