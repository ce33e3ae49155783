// One entry of a scene's list of objects to find: the names it shows, one per step, and the
// images that belong to it. It draws the name of the first step not yet done (the last one when
// all are) centred in its rectangle, in the area's first font or, for a name too wide there, its
// second. Once shown it fades in; when every image has finished its found animation it dims to
// half, its strike-through line is drawn from left to right and it retires; a retired entry with
// a successor fades out with its line and leaves its cell to the successor.
#pragma once
#include <string>
#include <vector>

#include "qelKind.h"
#include "xuiControl.h"
#include "xuiStopwatch.h"

class qelEyeSpyImage;
class qelEyeSpyPlaylist;
class qelEyeSpySetArea;
class qelImageInterface;
class xuiFont;
class xuiImage;

class qelEyeSpySet : public xuiControl {
public:
    static constexpr int32_t kKind = kKindEyeSpySet;
    // Names wider than this in font1 are drawn in font2.
    static constexpr int32_t kFont1Width = 130;
    static constexpr float kDimDuration = 0.12f;
    static constexpr float kLineDuration = 1.0f;
    static constexpr float kFadeOutDuration = 0.2f;
    enum class State : int32_t {
        kAppearDelayed = 0,
        kAppear = 1,
        kDimming = 2,
        kLineDrawing = 3,
        kRetired = 4,
        kFadeOutStart = 5,
        kFadingOut = 6,
    };
    using enum State;

    explicit qelEyeSpySet(int32_t kind = kKindEyeSpySet) : xuiControl(kind) {}

    bool isKindOf(int32_t kind) const override;
    void render(xuiDrawContext &context) override;
    // The entry's animation, while both area and playlist are bound.
    void update(float dt) override;

    // Sets the update and render flags of every image, passing over done ones when asked.
    virtual void showImages(bool skipDone);
    // Stops every image's updates and events; they stay drawn.
    void freezeImages();

    // Every image is found (true without images); also kept as the all-found flag.
    bool checkAllFound();
    // Every image is found, without keeping the answer.
    bool entirelyFound() const;
    bool allImagesDone() const;
    bool hasClueImage() const;
    qelEyeSpyImage *imageAt(size_t index) const { return index < m_images.size() ? m_images[index] : nullptr; }
    const std::vector<qelEyeSpyImage *> &images() const { return m_images; }
    void addImage(qelEyeSpyImage *image) { m_images.push_back(image); }
    void addName(const std::u16string &name) { m_names.push_back(name); }
    const std::vector<std::u16string> &names() const { return m_names; }
    // The step the entry stands for, and its name (empty when the set has no such name).
    int32_t currentIndex() const { return currentIndex(m_images.size(), countNotDone()); }
    std::u16string currentName() const;
    // The step an entry of imageCount images names with notDone of them not done: the first not
    // done, the last when all are; -1 for a set without images.
    static int32_t currentIndex(size_t imageCount, size_t notDone);
    // The font a name of the given width in font1 is drawn in: font1, or font2 when wider than
    // the limit; null when the font tried is missing.
    static xuiFont *nameFont(int32_t widthInFont1, xuiFont *font1, xuiFont *font2);

    void setSuccessor(qelEyeSpySet *set);
    qelEyeSpySet *successor() const { return m_successor; }
    bool queued() const { return m_queued; }
    bool allFound() const { return m_allFound; }
    void setAllFound(bool found) { m_allFound = found; }
    bool retired() const { return m_retired; }
    void setRetired(bool retired) { m_retired = retired; }
    float delay() const { return m_delay; }

    // Called by an image whose found animation ended: once every image is done, the entry starts
    // dimming.
    void checkDone();
    // Fades in from 0 over the duration at once; the strike-through line hidden and rewound.
    void startAppear(float duration);
    // Fades in from 0 over the duration after a random delay of 0.125 to 0.525 s.
    void startAppearDelayed(float duration);

    void setArea(qelEyeSpySetArea *area) { m_area = area; }
    void setPlaylist(qelEyeSpyPlaylist *playlist) { m_playlist = playlist; }
    qelEyeSpyPlaylist *playlist() const { return m_playlist; }
    // The "scroll_line" image of the entry's cell (a game image, or null).
    void setStrikeLabel(xuiImage *label) { m_strikeLabel = label; }
    xuiImage *strikeLabel() const { return m_strikeLabel; }
    // The strike-through label exists and its reveal has ended.
    bool strikeLineDrawn() const;
    State state() const { return m_state; }
    float alpha() const { return m_alpha; }
    void setAlpha(float alpha) { m_alpha = alpha; }
    int32_t slot() const { return m_slot; }
    void setSlot(int32_t slot) { m_slot = slot; }

protected:
    void setState(State state) { m_state = state; }

private:
    size_t countNotDone() const;
    // The strike-through label as the game's image; null without one.
    qelImageInterface *strikeLine() const;
    // Reveals the strike-through line from left to right.
    void showStrikeLine();
    // The share of the duration gone, 0 to 1 (1 for no duration).
    float progress(float elapsed) const;
    // One frame of the entry's state; answers whether a state ran.
    bool step();

    qelEyeSpySetArea *m_area = nullptr;
    qelEyeSpyPlaylist *m_playlist = nullptr;
    qelEyeSpySet *m_successor = nullptr;
    xuiImage *m_strikeLabel = nullptr;
    std::vector<std::u16string> m_names;
    std::vector<qelEyeSpyImage *> m_images;
    State m_state = kAppearDelayed;
    int32_t m_slot = -1;
    bool m_retired = false;
    bool m_allFound = false;
    bool m_queued = false;
    float m_alpha = 1.0f;
    float m_duration = 0.0f;
    float m_delay = 0.0f;
    xuiStopwatch m_phaseClock;
};
