// One object of a spot-the-difference picture: a piece of artwork that the game draws on both
// pictures or, when it is one of the game's differences, on one picture only. When found it
// leaves its picture for the game, so that it draws above both, pulses twice (1.0 to 1.1 and
// back, stepped per frame), fades out over 0.25 s, tells the application that an object is done,
// and goes back to its place in its picture, hidden.
#pragma once
#include "qelSpotDiffNumbers.h"
#include "xuiImage.h"
#include "xuiStopwatch.h"

class qelSpotDiffGame;
class xuiContainer;

class qelSpotDiffObject : public xuiImage {
public:
    static constexpr int32_t kKind = kKindSpotDiffObject;
    enum class State : int32_t { kRest = 0, kGrowing = 1, kShrinking = 2, kFading = 4 };
    using enum State;
    static constexpr int32_t kLeft = 0;
    static constexpr int32_t kRight = 1;
    static constexpr float kPulseDuration = 0.4f;
    static constexpr float kFadeDuration = 0.25f;
    static constexpr float kPulseScale = 1.1f;
    // The slow fade of the image's own that runs beside the object's fade.
    static constexpr float kImageFadeDuration = 15.0f;

    qelSpotDiffObject() : xuiImage(kKindSpotDiffObject) {}

    bool isKindOf(int32_t kind) const override {
        return answersKinds(kind, {kKindSpotDiffObject, kKindImage, kKindControl});
    }
    // The found animation.
    void update(float dt) override;
    // Clipped to its scaled size while it pulses.
    void render(xuiDrawContext &context) override;

    // Starts the found animation (the game's find).
    void startFound();
    // A found object back at rest: when it is lifted out of its picture it returns there. The
    // game's reset, so that no object stays under the game when the level goes.
    void rest();

    int32_t side() const { return m_side; }
    void setSide(int32_t side) { m_side = side; }
    bool found() const { return m_found; }
    void setFound(bool found) { m_found = found; }
    State state() const { return m_state; }
    int32_t pulseCount() const { return m_pulses; }
    float scale() const { return m_scale; }
    void setGame(qelSpotDiffGame *game) { m_game = game; }

private:
    void grow();
    void shrink();
    void fade();
    void applyScale();
    void finish();
    void returnToPicture();
    static float stepFor(float from, float to, float duration);

    int32_t m_side = kLeft;
    bool m_found = false;
    State m_state = kRest;
    int32_t m_pulses = 0;
    float m_duration = 0.0f;
    xuiStopwatch m_phaseClock;
    float m_scale = 1.0f;
    float m_fromScale = 1.0f;
    float m_targetScale = 1.0f;
    float m_scaleStep = 0.0f;
    float m_fadeTarget = 1.0f;
    int32_t m_startX = 0;
    int32_t m_startY = 0;
    xuiContainer *m_savedParent = nullptr;  // borrowed: the picture it was lifted from
    int32_t m_savedIndex = 0;
    qelSpotDiffGame *m_game = nullptr;  // borrowed
};
