// A block of the sliding-block puzzles: a control on whole cells of its board, drawn from its
// face for the look it has (normal, hovered, held) over its shadow, with a shadow image that
// travels and fades with it. It is dragged by steps its game shortens, snaps to a cell in a
// tenth of a second when dropped, slides on its own by a velocity in the final block puzzle,
// and fades out when its puzzle dissolves into the finished picture.
#pragma once
#include <cstdint>

#include "qelBlockPuzzleRules.h"
#include "qelCursorChoiceInterface.h"
#include "qelKind.h"
#include "xuiControl.h"
#include "xuiCountdown.h"
#include "xuiStopwatch.h"

class qelBlockPuzzleGame;
class xuiCursor;
class xuiImage;
class xuiTexture;

class qelBlockPuzzleGameBlock : public xuiControl, public qelCursorChoiceInterface {
public:
    static constexpr int32_t kKind = kKindBlockPuzzleGameBlock;
    enum class Motion : int32_t { kResting = 0, kSnapping = 3, kSliding = 4 };
    using enum Motion;
    // Looks.
    static constexpr int32_t kHidden = 0;
    static constexpr int32_t kNormal = 1;
    static constexpr int32_t kOver = 2;
    static constexpr int32_t kDown = 3;
    // Textures by look, and the shadow's.
    static constexpr int32_t kTextureNormal = 0;
    static constexpr int32_t kTextureOver = 1;
    static constexpr int32_t kTextureDown = 2;
    static constexpr int32_t kTextureShadow = 3;
    static constexpr float kSnapSeconds = 0.1f;
    // A small rightward or downward flick still slides this fast (pixels per frame).
    static constexpr int32_t kLeastSlideX = 6;
    static constexpr int32_t kLeastSlideY = 8;

    qelBlockPuzzleGameBlock() : xuiControl(kKindBlockPuzzleGameBlock) {}

    bool isKindOf(int32_t kind) const override;
    // The fade, then the snap or the slide.
    void update(float dt) override;
    void render(xuiDrawContext &context) override;

    // The alpha of the faces and of the shadow image.
    void setAlpha(float alpha);
    float alpha() const { return m_alpha; }
    // A fade of the alpha from start to target over the seconds, after the delay.
    void fadeAlpha(float start, float target, float seconds, float delay);
    // Moves the block's top-left corner, and its shadow image with it.
    void setPosition(int32_t x, int32_t y);
    // Resting on its cell, in its normal look, sized by its normal face.
    void placeAtCell(int32_t xoff, int32_t yoff, int32_t blockWidth, int32_t blockHeight);
    // A drag step, shortened by the game, along the block's direction.
    void dragBy(int32_t dx, int32_t dy);
    // Dropped: the game settles it in the nearest cell and it glides there.
    void snapToGrid();
    // The slide's velocity from a flick, raised to the least speed and shortened by the game.
    void setSlideVelocity(int32_t dx, int32_t dy);
    // One frame of the slide; false once the game stops it.
    bool slideStep();
    // The pointer on an opaque pixel of the face (the shadow's while hidden).
    bool hitTest(int32_t x, int32_t y) const;
    // The hand over a block that can be taken; false (the cursor untouched) otherwise.
    bool updateCursor(xuiCursor *cursor) override;

    // The block as the rules see it, under the number the game gave it.
    qelBlockPuzzleRules::Piece piece() const;
    void setCell(int32_t row, int32_t col) {
        m_row = row;
        m_col = col;
    }

    qelBlockPuzzleGame *owner() const { return m_owner; }
    void setOwner(qelBlockPuzzleGame *owner, int32_t number) {
        m_owner = owner;
        m_number = number;
    }
    // Borrowed from the document.
    void setTexture(int32_t index, xuiTexture *texture) { m_textures[index] = texture; }
    void setShadow(xuiImage *shadow) { m_shadow = shadow; }
    void setLayout(int32_t row, int32_t col, int32_t endRow, int32_t endCol, int32_t length) {
        m_row = row;
        m_col = col;
        m_endRow = endRow;
        m_endCol = endCol;
        m_length = length;
    }
    void setDirection(int32_t direction) { m_direction = direction; }
    void setKey(bool key) { m_key = key; }

    Motion motion() const { return m_motion; }
    void setMotion(Motion motion) { m_motion = motion; }
    int32_t look() const { return m_look; }
    void setLook(int32_t look);
    int32_t direction() const { return m_direction; }
    int32_t row() const { return m_row; }
    int32_t col() const { return m_col; }
    int32_t endRow() const { return m_endRow; }
    int32_t endCol() const { return m_endCol; }
    bool key() const { return m_key; }
    bool atEnd() const { return m_row == m_endRow && m_col == m_endCol; }
    int32_t slideX() const { return m_slideX; }
    int32_t slideY() const { return m_slideY; }

private:
    void stepFade(float dt);
    void stepSnap(float dt);

    qelBlockPuzzleGame *m_owner = nullptr;
    int32_t m_number = 0;
    xuiTexture *m_textures[4] = {};
    xuiImage *m_shadow = nullptr;
    Motion m_motion = kResting;
    int32_t m_look = kHidden;
    int32_t m_direction = qelBlockPuzzleRules::kFixed;
    int32_t m_snapFromX = 0;
    int32_t m_snapFromY = 0;
    int32_t m_snapToX = 0;
    int32_t m_snapToY = 0;
    float m_fadeSeconds = 0.0f;
    xuiStopwatch m_phaseClock;
    xuiCountdown m_fadeDelay;
    float m_alpha = 1.0f;
    float m_fadeTarget = 1.0f;
    float m_fadeStart = 1.0f;
    int32_t m_row = 0;
    int32_t m_col = 0;
    int32_t m_endRow = 0;
    int32_t m_endCol = 0;
    int32_t m_length = 0;
    int32_t m_slideX = 0;
    int32_t m_slideY = 0;
    bool m_key = false;
};
