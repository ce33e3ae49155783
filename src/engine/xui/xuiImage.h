// A control that shows a texture, or one frame of a grid of frames in it, animated at a fixed
// frame time (repeat, bounce or single shot), faded in alpha, optionally rotated and scaled
// through a transformed copy that the platform makes.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <memory>
#include "xuiControl.h"
#include "xuiStopwatch.h"
#include "xuiTimedChange.h"

class xuiFrameCover;
class xuiKeptBlend;
class xuiTexture;

class xuiImage : public xuiControl {
public:
    // Play types of the frame animation.
    static constexpr int32_t kPlayStop = 0;
    static constexpr int32_t kPlayRepeat = 1;
    static constexpr int32_t kPlayBounce = 2;
    static constexpr int32_t kPlaySingleShot = 4;
    static constexpr int32_t kKind = kKindImage;

    explicit xuiImage(int32_t kind = kKindImage);
    // Copies every field; the frame timer restarts at 0 and the transformed copy is rebuilt.
    xuiImage(const xuiImage &other);
    ~xuiImage() override;

    void update(float dt) override;
    void render(xuiDrawContext &context) override;
    void applyParentAlpha(float alpha) override;
    virtual void animationCycleEnded();
    virtual void frameAdvanced();

    void setTexture(xuiTexture *texture);
    xuiTexture *texture() const { return m_texture; }
    // The transformed copy, null when none was made.
    xuiTexture *transformed() const { return m_transformed.get(); }
    void setFrameSize(int32_t w, int32_t h);
    void setFrameOrigin(int32_t x, int32_t y);
    // -1 picks a random frame below the frame count.
    void setFrame(int32_t n);
    int32_t frame() const { return m_frame; }
    void setFrameTime(float seconds) { m_frameTime = seconds; }
    float frameTime() const { return m_frameTime; }
    float frameTimer() const { return m_frameClock.elapsed(); }
    void setPlayCount(int32_t n) { m_playCount = n; }
    int32_t playCount() const { return m_playCount; }
    void setPlayType(int32_t type) { m_playType = type; }
    int32_t playType() const { return m_playType; }
    void setDirection(int32_t direction) { m_direction = direction; }
    int32_t direction() const { return m_direction; }
    int32_t frameCount() const { return m_frameCount; }
    int32_t frameWidth() const { return m_frameWidth; }
    int32_t frameHeight() const { return m_frameHeight; }
    void updateFrameCount();

    void setAlpha(float alpha);
    float alpha() const { return m_alpha; }
    void fadeTo(float target, float duration, float delay);
    // Whether a timed fade is under way (its delay included).
    bool fading() const { return m_fade.running(); }
    // A translucent image drawn over an opaque one may keep its blend over it, drawn as a copy
    // while neither changes and no fade is under way (xuiKeptBlend); off drops the blend.
    void keepBlendOver(bool keep);
    const xuiKeptBlend *keptBlend() const { return m_keptBlend.get(); }
    // Reads once, for the texture and the frames' layout as they stand, what each frame draws
    // (xuiFrameCover): a later step then redraws only where the frame it leaves or the frame it
    // shows draws, and where the frame shown covers opaque at full alpha, only from this image on.
    // A change of texture or layout drops what was read.
    void coverFrames();
    // With the frames read, whether the frame shown draws nothing.
    bool drawsNothing() const override;
    // With the frames read, invalidates only what the frame shown draws, and where it covers
    // opaque at full alpha only from this image on; false, nothing invalidated, when not read.
    bool invalidateShownFrame();

    void setScale(float scaleX, float scaleY) {
        m_scaleX = scaleX;
        m_scaleY = scaleY;
    }
    float scaleX() const { return m_scaleX; }
    float scaleY() const { return m_scaleY; }
    float angle() const { return m_angle; }
    // Stores the angle and rebuilds the transformed copy from the angle and scales; with no
    // rotation and unit scales the copy is dropped.
    void setRotation(float angle);
    // Asks the platform to start the copy that setRotation would make at this angle with these
    // scales, for the frame that sets them to find it made; nothing when that is no copy.
    void prepareTransform(float angle, float scaleX, float scaleY) const;
    // Whether setRotation makes a copy at this angle with these scales.
    static bool isTransform(float angle, float scaleX, float scaleY);

    int32_t textureWidth() const;
    int32_t textureHeight() const;
    // Inside rect and a non-transparent texture pixel at the point.
    bool hitTest(const xuiRect &rect, int32_t x, int32_t y) const;
    bool containsPoint(int32_t x, int32_t y) const { return hitTest(rect(), x, y); }

private:
    void step();
    bool finishCycle();
    void applyAlphaByte();
    bool isTransformed() const;
    // Whether render draws the transformed copy (a turn other than 0 and 360, or a scale).
    bool drawsTransformed() const;
    // Where render puts an untransformed frame: the frame's size at the frame origin, in the
    // parent's coordinates.
    xuiRect frameArea() const;
    // Where an untransformed frame's pixels lie in the texture; the texture is at least one
    // frame wide.
    xuiRect frameSource(int32_t frame) const;
    // Redraws what a step from the frame left to the one shown changes, as coverFrames says.
    void redrawStep(int32_t left);
    // Redraws where any of the frames draws, beneath the opaque part of the frame shown only from
    // this image on.
    void redrawFrames(std::initializer_list<int32_t> frames);

    std::unique_ptr<xuiTexture> m_transformed;
    std::unique_ptr<xuiKeptBlend> m_keptBlend;
    std::unique_ptr<xuiFrameCover> m_frameCover;  // not copied
    xuiTexture *m_texture = nullptr;
    float m_alpha = 1.0f;
    xuiTimedChange<float> m_fade{1.0f};
    float m_frameTime = 0.0f;
    xuiStopwatch m_frameClock;
    float m_angle = 0.0f;
    float m_scaleX = 1.0f;
    float m_scaleY = 1.0f;
    int32_t m_frameOriginX = 0;
    int32_t m_frameOriginY = 0;
    int32_t m_frameWidth = 0;
    int32_t m_frameHeight = 0;
    int32_t m_frameCount = 0;
    int32_t m_playCount = -1;
    int32_t m_frame = 0;
    int32_t m_direction = 0;
    int32_t m_playType = kPlayRepeat;
};
