// A card of match two: its face image (with the board's shadow under it) and, while it lies
// face down, the overlay of its state (the board's select texture at rest and pressed, the
// highlight while hovered) over the face. Turning it over takes five frames; a card asked to
// turn back while it is still turning up turns back once that turn has ended.
#pragma once
#include <cstdint>

#include "qelMatchTwoNumbers.h"
#include "qelMatchTwoRules.h"
#include "xuiControl.h"

class xuiTexture;

class qelMatchTwoGameTile : public xuiControl {
public:
    static constexpr int32_t kKind = kKindMatchTwoGameTile;
    enum class State : int32_t { kNormal = 0, kHovered = 1, kPressed = 2 };
    using enum State;
    // Turn progress per frame; the turn ends when four times the progress reaches 1.
    static constexpr float kFlipStep = 0.06f;

    qelMatchTwoGameTile() : xuiControl(kKindMatchTwoGameTile) {}

    bool isKindOf(int32_t kind) const override;
    // One frame of a running turn (per frame, not per second).
    void update(float dt) override;
    void render(xuiDrawContext &context) override;
    // A left press on a face-up hovered card presses it; never consumed.
    bool handleEvent(const xuiEvent &event) override;

    void setState(State state);
    State state() const { return m_state; }
    void setFaceUp(bool faceUp);
    bool faceUp() const { return m_faceUp; }
    void startFlip();
    // Stops a running turn where it is.
    void stopFlip();
    // Turns face down: at once when it lies face up and still, after the running turn otherwise.
    void turnBack();
    bool flipping() const { return m_flipping; }

    // The overlays by state, the face and the shadow; borrowed from the documents.
    void setOverlays(xuiTexture *select, xuiTexture *highlight) {
        m_overlays[int32_t(kNormal)] = select;
        m_overlays[int32_t(kHovered)] = highlight;
        m_overlays[int32_t(kPressed)] = select;
    }
    xuiTexture *overlay() const { return m_overlays[int32_t(m_state)]; }
    void setFace(xuiTexture *face) { m_face = face; }
    void setShadow(xuiTexture *shadow) { m_shadow = shadow; }
    qelMatchTwoRules::Card card() const { return m_card; }
    void setCard(qelMatchTwoRules::Card card) { m_card = card; }

private:
    xuiTexture *m_overlays[3] = {};
    xuiTexture *m_face = nullptr;
    xuiTexture *m_shadow = nullptr;
    qelMatchTwoRules::Card m_card;
    float m_progress = 0.0f;
    State m_state = kNormal;
    bool m_faceUp = false;
    bool m_flipping = false;
    bool m_turnBackAfter = false;
};
