// One jigsaw piece on screen: the texture cut from the picture through its mask, its home, its
// emboss, highlight and drop-shadow looks and the two shadow images that follow it, and a small
// state machine of its moves: held, turning by quarters, growing out of the tray, flying home
// or back to where it was dealt, and placed for good. The game decides; the piece animates.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "qelJigSawPieceInterface.h"
#include "qelKind.h"
#include "xuiImage.h"
#include "xuiStopwatch.h"
#include "xuiTimedChange.h"

class qelJigSawGame;
class qelJigSawImageInfo;
class xuiContainer;
class xuiTexture;

class qelJigSawGamePiece : public xuiImage, public qelJigSawPieceInterface {
public:
    static constexpr int32_t kKind = kKindJigSawGamePiece;
    static constexpr float kFlyBackSeconds = 0.25f;

    explicit qelJigSawGamePiece(int32_t kind = kKindJigSawGamePiece) : xuiImage(kind) {}
    ~qelJigSawGamePiece() override;

    bool isKindOf(int32_t kind) const override;
    void update(float dt) override;
    void render(xuiDrawContext &context) override;

    // Picked up (lifted into the game above everything) or put back where it was taken from,
    // flying back to where it was dealt when asked. Nothing without a game.
    virtual void setHeld(bool held, bool animateBack);
    // The rotation set and every turned copy rebuilt, unless the copies were last made for this
    // angle and the piece's scale; the size follows the turned copy.
    virtual void applyRotation(float degrees);

    // The piece's texture: a new image of the mask's size where, from the mask offset on, each
    // pixel with a non-zero first mask byte takes the picture's colour at the source corner plus
    // its distance from the offset, with that byte as alpha, and 0 elsewhere. Rows past the
    // picture's last row are not written; columns past its edge (and before its corner) are 0.
    void cutFromPicture(const xuiTexture &mask, const xuiTexture &picture, xuiPoint source, xuiPoint maskOffset);
    // The looks and shadow images of its image info.
    void takeLooks(const qelJigSawImageInfo &info);

    // A quarter turn (or any) to the target over the seconds; below 0 it wraps through 360.
    void rotateTo(float degrees, float seconds);
    void flyHome(float seconds);
    // From its scale to full size over the seconds (taken out of the tray).
    void grow(float seconds);
    // The timed alpha fade of piece, shadow image and emboss.
    void fadeTo(float target, float seconds);
    void setScale(float scale);
    void setPosition(int32_t x, int32_t y);
    void moveShadows(int32_t x, int32_t y);
    void setShown(bool shown);
    bool isEmbossShown() const;
    bool isAtHome() const;
    // Out of wherever it stands (a fixed piece while dealing, a held one dropped home, one that
    // has flown home) into the game's completed container at home, its shadows under every
    // placed piece; placed for good.
    void placeAtHome();
    // Out of the tray into the container it came from, where the game picks it up; a piece that
    // was never picked up goes to the end of the game's loose pieces.
    void leaveTray();
    // Put back among the loose pieces at the positions it last left them, unturned and idle.
    void returnToPieces();

    // Only the pieces a game has built can be taken up.
    bool isGrabbable() const override { return m_game != nullptr; }
    // The hand over an idle piece that can be taken up.
    bool updateCursor(xuiCursor *cursor) override;

    State state() const override { return m_state; }
    void setState(State state) { m_state = state; }
    xuiPoint home() const { return m_home; }
    void setHome(xuiPoint home) { m_home = home; }
    xuiPoint returnPosition() const { return m_return; }
    void setReturnPosition(xuiPoint at) { m_return = at; }
    float scale() const { return m_scale; }
    const std::u16string &imageInfoName() const { return m_imageInfoName; }
    void setImageInfoName(std::u16string name) { m_imageInfoName = std::move(name); }
    qelJigSawGame *game() const { return m_game; }
    void setGame(qelJigSawGame *game) { m_game = game; }
    void setPieceNumber(int32_t number) { m_pieceNumber = number; }
    xuiImage *shadowImage() const { return m_shadowImage; }
    xuiImage *liftedShadowImage() const { return m_liftedShadowImage; }
    xuiTexture *embossTexture() const { return m_embossTexture; }
    xuiContainer *sourceContainer() const { return m_source; }
    // The size it is drawn at: the turned copy's while turned or scaled.
    xuiPoint displayedSize() const { return {textureWidth(), textureHeight()}; }

protected:
    // The frame's time noted: a move that an event begins before the next frame takes that frame
    // to be as long, and starts its copies ahead.
    void noteFrame(float dt) { m_lastStep = dt; }
    // One frame of a turn, a growth or a flight; the copies of the next frame, should it take
    // as long, started ahead.
    void stepMove(float dt);
    // The alpha fade's step; the alpha to apply, or none while no fade runs.
    bool stepFade(float dt, float &alpha);
    // A copy of the texture turned and scaled like the piece; none while the piece is neither.
    std::unique_ptr<xuiTexture> turnedCopy(const xuiTexture *texture) const;
    // Starts the copy that turnedCopy will make of the texture at this angle and scale.
    static void prepareTurnedCopy(const xuiTexture *texture, float degrees, float scale);
    // Starts every turned copy that a rotation to this angle at this scale will make.
    void prepareCopies(float degrees, float scale) const;
    // Those of the looks, beside the piece's own.
    virtual void prepareLooks(float degrees, float scale) const;
    // Whether the turned copies were last made for this angle and scale, the piece standing at
    // that angle.
    bool hasCopiesFor(float degrees, float scale) const;
    // New looks: the next rotation makes every copy again.
    void forgetCopies() { m_copiesMadeFor.reset(); }
    // Every turned copy's size taken into the rectangle, its corner kept.
    void fitRect(const xuiTexture *drawn);
    void remember(xuiContainer *from);
    xuiContainer *completedContainer() const;

    State m_state = kIdle;
    float m_animDuration = 0.0f;
    xuiStopwatch m_animClock;
    xuiTexture *m_highlightTexture = nullptr;
    xuiContainer *m_source = nullptr;
    int32_t m_sourceIndex = -1;

private:
    // Each shadow image that is drawn takes the piece's scale and rotation, its turned copy made
    // only when either differs from its own: a hidden one takes them when it is shown.
    void updateShadowTransform();
    // Whether a shadow image takes this angle and scale: drawn, and standing at others.
    static bool shadowTakes(const xuiImage *shadow, float degrees, float scale);
    float turnAngle(float t) const;
    // The angle of a turn's (or a flight's) frame once its clock reads this: the target once
    // the time is up, a full turn being none.
    float turnFrameAngle(const xuiStopwatch &clock) const;
    // The scale of a growth's frame once its clock reads this.
    float growthScale(const xuiStopwatch &clock) const;
    // The copies of the move's next frame, coming `dt` after the last.
    void prepareNextFrame(float dt) const;
    void detachShadows(xuiContainer *from);
    void attachShadows(xuiContainer *from, xuiContainer *to);

    int32_t m_shadowIndex = 0;
    float m_startAngle = 0.0f;
    float m_targetAngle = 0.0f;
    float m_scale = 1.0f;
    float m_startScale = 1.0f;
    float m_targetScale = 1.0f;
    // The time of its last frame: what it takes the next to be.
    float m_lastStep = 0.0f;
    xuiPoint m_home;
    xuiPoint m_start;
    xuiPoint m_return;
    std::u16string m_imageInfoName;
    xuiTexture *m_embossTexture = nullptr;
    std::array<xuiTexture *, 4> m_shadowTextures{};
    xuiImage *m_shadowImage = nullptr;
    xuiImage *m_liftedShadowImage = nullptr;
    std::unique_ptr<xuiTexture> m_cut;
    std::unique_ptr<xuiTexture> m_embossCopy;
    struct CopyTransform {
        float angle;
        float scale;
    };
    std::optional<CopyTransform> m_copiesMadeFor;
    xuiTimedChange<float> m_fade{1.0f};
    qelJigSawGame *m_game = nullptr;
    int32_t m_pieceNumber = 0;
    int32_t m_sourceShadowIndex = -1;
    int32_t m_sourceLiftedShadowIndex = -1;
};
