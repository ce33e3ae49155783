// A tile of match one: a board cell that carries an item and shows the board's normal texture
// until it is unlocked, or a target slot that shows an item picture. It draws its texture whole
// at its corner.
#pragma once
#include <cstdint>
#include <vector>

#include "qelMatchOneNumbers.h"
#include "xuiControl.h"

class qelMatchOneGameItem;
class xuiContainer;
class xuiTexture;

class qelMatchOneGameTile : public xuiControl {
public:
    static constexpr int32_t kKind = kKindMatchOneGameTile;
    static constexpr int32_t kNormal = 0;
    static constexpr int32_t kUnlocked = 1;
    // The hot spot inside the tile: x from +4 to +56, y from +5 to +57.
    static constexpr xuiRect kHotSpot{4, 5, 52, 52};

    qelMatchOneGameTile() : xuiControl(kKindMatchOneGameTile) {}

    bool isKindOf(int32_t kind) const override;
    // Draws the texture of its state; without one it draws nothing.
    void render(xuiDrawContext &context) override;

    bool hit(int32_t x, int32_t y) const;
    void setTextures(xuiTexture *normal, xuiTexture *unlocked) {
        m_textures[kNormal] = normal;
        m_textures[kUnlocked] = unlocked;
    }
    xuiTexture *texture() const { return m_textures[m_index]; }
    // Sets the alpha of the texture it shows (the board's, shared by every tile).
    void setAlpha(float alpha);
    void unlock() {
        m_index = kUnlocked;
        invalidate();
    }
    bool unlocked() const { return m_index == kUnlocked; }
    qelMatchOneGameItem *item() const { return m_item; }
    void setItem(qelMatchOneGameItem *item) { m_item = item; }
    // The tiles of the container in this tile's column at or above it, from the last child to
    // the first: for tiles laid out row by row, this tile first and the top tile last.
    std::vector<qelMatchOneGameTile *> collectColumn(const xuiContainer &tiles) const;

private:
    xuiTexture *m_textures[2] = {};
    qelMatchOneGameItem *m_item = nullptr;
    float m_alpha = 1.0f;
    int32_t m_index = kNormal;
};
