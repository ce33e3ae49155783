// One entry of a scene's list of objects to find: the names it shows, one per step, and the
// images that belong to it. It draws the name of the first step not yet done (the last one when
// all are) centred in its rectangle, in the area's first font or, for a name too wide there, its
// second.
#pragma once
#include <string>
#include <vector>

#include "qelKind.h"
#include "xuiControl.h"

class qelEyeSpyImage;
class qelEyeSpySetArea;
class xuiFont;

class qelEyeSpySet : public xuiControl {
public:
    static constexpr int32_t kKind = kKindEyeSpySet;
    // Names wider than this in font1 are drawn in font2.
    static constexpr int32_t kFont1Width = 130;
    static constexpr float kDimDuration = 0.12f;
    enum State { kAppearDelayed = 0, kAppear = 1, kDimming = 2 };

    explicit qelEyeSpySet(int32_t kind = kKindEyeSpySet) : xuiControl(kind) {}

    bool isKindOf(int32_t kind) const override;
    void render(xuiDrawContext &context) override;

    // Sets the update and render flags of every image, passing over done ones when asked.
    virtual void showImages(bool skipDone);
    // Stops every image's updates and events; they stay drawn.
    void freezeImages();

    // Every image is found (true without images); also kept as the all-found flag.
    bool checkAllFound();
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

    // Called by an image whose found animation ended: once every image is done, the entry starts
    // dimming.
    void checkDone();

    void setArea(qelEyeSpySetArea *area) { m_area = area; }
    int32_t state() const { return m_state; }
    float alpha() const { return m_alpha; }
    void setAlpha(float alpha) { m_alpha = alpha; }
    int32_t slot() const { return m_slot; }
    void setSlot(int32_t slot) { m_slot = slot; }

protected:
    void setState(int32_t state) { m_state = state; }

private:
    size_t countNotDone() const;

    qelEyeSpySetArea *m_area = nullptr;
    qelEyeSpySet *m_successor = nullptr;
    std::vector<std::u16string> m_names;
    std::vector<qelEyeSpyImage *> m_images;
    int32_t m_state = kAppearDelayed;
    int32_t m_slot = -1;
    bool m_allFound = false;
    bool m_queued = false;
    float m_alpha = 1.0f;
    float m_duration = 0.0f;
    float m_elapsed = 0.0f;
};
