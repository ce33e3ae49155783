// A background cell of match three: besides clearing it carries the power-up of the item on it
// (a picture of its own in the board's power-up layer, made the first time it is needed),
// waits for a blast sweeping towards it to reach its frame before it clears, and fades out at
// the end of the level.
#pragma once
#include <cstdint>

#include "qelFallingTile.h"
#include "qelMatchThreeNumbers.h"
#include "qelMatchThreeRules.h"

class qelMatchThreeGameItem;
class xuiContainer;
class xuiImage;
class xuiTexture;

class qelMatchThreeGameTile : public qelFallingTile {
public:
    static constexpr int32_t kKind = kKindMatchThreeGameTile;
    static constexpr float kFinalFadeSeconds = 0.1f;

    qelMatchThreeGameTile() : qelFallingTile(kKindMatchThreeGameTile) {}
    bool isKindOf(int32_t kind) const override;
    void update(float dt) override;

    qelMatchThreeGameItem *matchItem() const;
    // A cell of a run: ignored while it waits for a blast; its item shrinks away unless the cell
    // has a power-up (the board makes that item a bomb).
    void startClear();
    // Clears once the blast's current frame reaches the frame.
    void waitForBlast(const xuiImage *blast, int32_t frame);
    // The blast is going: a cell still waiting for it clears now.
    void blastEnded(const xuiImage *blast);
    void startFinalFade();

    void setPowerUpLayer(xuiContainer *layer) { m_layer = layer; }
    void setPowerUpLook(int32_t w, int32_t h, float frameSeconds) {
        m_powerUpW = w;
        m_powerUpH = h;
        m_powerUpFrameSeconds = frameSeconds;
    }
    int32_t powerUp() const { return m_powerUp; }
    xuiTexture *powerUpTexture() const;
    // Nothing for kind none or without a texture.
    void setPowerUp(xuiTexture *texture, int32_t kind);
    // The kind (also none, which hides the picture) and its picture.
    void assignPowerUp(int32_t kind, xuiTexture *texture);
    void swapPowerUps(qelMatchThreeGameTile &other);
    void clearPowerUp();
    // The power-up picture's update and render, as the game pauses or resumes.
    void showPowerUpPicture(bool shown);

private:
    void clearNow();
    // The picture, made in the layer when missing; null without a layer.
    xuiImage *powerUpPicture();
    void showPowerUp(xuiTexture *texture);

    xuiContainer *m_layer = nullptr;
    xuiImage *m_picture = nullptr;
    const xuiImage *m_blast = nullptr;
    int32_t m_blastFrame = -1;
    int32_t m_powerUp = qelMatchThreeRules::kNoPowerUp;
    int32_t m_powerUpW = 0;
    int32_t m_powerUpH = 0;
    float m_powerUpFrameSeconds = 0.0f;
};
