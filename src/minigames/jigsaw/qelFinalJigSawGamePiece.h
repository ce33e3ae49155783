// A piece of the final jigsaw: not cut, it brings its own looks (normal, placed, highlight and a
// drop shadow drawn a little right of and below it) and its place in the document's stacking.
// While held its highlight pulses in and out; it never flies back.
#pragma once
#include <cstdint>
#include <memory>

#include "qelJigSawGamePiece.h"
#include "qelJigSawNumbers.h"

class qelFinalJigSawGamePiece : public qelJigSawGamePiece {
public:
    static constexpr int32_t kKind = kKindFinalJigSawGamePiece;
    static constexpr float kPulseSeconds = 0.5f;

    qelFinalJigSawGamePiece() : qelJigSawGamePiece(kKindFinalJigSawGamePiece) {}

    bool isKindOf(int32_t kind) const override;
    void update(float dt) override;
    void render(xuiDrawContext &context) override;
    // Picked up with the highlight rising from nothing, or put back where it was taken from.
    void setHeld(bool held, bool animateBack) override;
    void applyRotation(float degrees) override;
    void prepareLooks(float degrees, float scale) const override;

    void setLooks(xuiTexture *placed, xuiTexture *highlight, xuiTexture *shadow) {
        m_placedTexture = placed;
        m_highlightTexture = highlight;
        m_shadowTexture = shadow;
        forgetCopies();
    }
    xuiTexture *placedTexture() const { return m_placedTexture; }
    int32_t documentOrder() const { return m_documentOrder; }
    void setDocumentOrder(int32_t order) { m_documentOrder = order; }
    float highlightAlpha() const { return m_highlightAlpha; }

private:
    void stepPulse(float dt);

    int32_t m_documentOrder = 0;
    float m_highlightAlpha = 1.0f;
    float m_pulseDuration = 0.2f;
    float m_pulseStart = 1.0f;
    float m_pulseTarget = 1.0f;
    xuiTexture *m_placedTexture = nullptr;
    xuiTexture *m_shadowTexture = nullptr;
    std::unique_ptr<xuiTexture> m_shadowCopy;
    std::unique_ptr<xuiTexture> m_highlightCopy;
};
