// One piece of the place game. The same class serves for the pieces in the two pictures (owned
// by their picture) and for their loose copies (the game's): the player picks a copy up, carries
// it and drops it; a right drop puts it back into the gap its picture piece left, any other drop
// sends it gliding back to its tray slot over half a second.
#pragma once
#include "qelPlaceGameNumbers.h"
#include "xuiImage.h"
#include "xuiTimedChange.h"

class xuiContainer;

class qelPlaceGameObject : public xuiImage {
public:
    static constexpr int32_t kKind = kKindPlaceGameObject;
    static constexpr int32_t kLeft = 0;
    static constexpr int32_t kRight = 1;
    static constexpr float kGlideDuration = 0.5f;

    qelPlaceGameObject() : xuiImage(kKindPlaceGameObject) {}
    // A tray copy of a picture piece: the image (sharing its texture), the piece's state and its
    // tray container; not in any container, with no target, slot or glide start yet.
    qelPlaceGameObject(const qelPlaceGameObject &other);

    bool isKindOf(int32_t kind) const override {
        return answersKinds(kind, {kKindPlaceGameObject, kKindImage, kKindControl});
    }
    // The glide back to the tray.
    void update(float dt) override;

    // Picked up: full size at its place, in front of the tray's other pieces; a glide back ends.
    void beginDrag();
    // Glides back to its tray slot.
    void returnToTray();
    // Back in its gap: the copy hides and its picture piece shows.
    void place();
    // Joins the tray container, last.
    void addToTray();

    int32_t side() const { return m_side; }
    void setSide(int32_t side) { m_side = side; }
    bool placed() const { return m_placed; }
    bool gliding() const { return m_glide.running(); }
    const xuiRect &target() const { return m_target; }
    void setTarget(const xuiRect &target) { m_target = target; }
    xuiPoint trayPosition() const { return m_trayPosition; }
    void setTrayPosition(xuiPoint position) { m_trayPosition = position; }
    void setTrayContainer(xuiContainer *tray) { m_tray = tray; }
    qelPlaceGameObject *picturePiece() const { return m_picturePiece; }
    void setPicturePiece(qelPlaceGameObject *piece) { m_picturePiece = piece; }

private:
    void applyScale(float scale);

    bool m_placed = false;
    int32_t m_side = kLeft;
    xuiTimedChange<float> m_glide;
    float m_scale = 1.0f;
    float m_startScale = 1.0f;
    float m_endScale = 1.0f;
    xuiPoint m_glideStart;
    xuiRect m_target;
    xuiPoint m_trayPosition;
    xuiContainer *m_tray = nullptr;                // borrowed: the tray container
    qelPlaceGameObject *m_picturePiece = nullptr;  // borrowed: the piece of the picture
};
