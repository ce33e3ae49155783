// A frame animation template of a scene (hint, success, mini success, wrong, device panel). The
// template stays invisible in the document; the scene spawns copies, and each copy hides itself
// when its cycle ends and says so, for the scene to delete it. The mini-games play copies of the
// same templates through the shell's view of them.
#pragma once
#include <memory>

#include "qelEyeSpyAnimationInterface.h"
#include "qelKind.h"
#include "xuiImage.h"

class qelEyeSpyAnimation : public xuiImage, public qelEyeSpyAnimationInterface {
public:
    static constexpr int32_t kKind = kKindEyeSpyAnimation;

    qelEyeSpyAnimation() : xuiImage(kKindEyeSpyAnimation) {}

    bool isKindOf(int32_t kind) const override {
        return answersKinds(kind, {kKindEyeSpyAnimation, kKindImage, kKindControl});
    }
    // Hides the animation (update, render and events off) and marks its cycle ended.
    void animationCycleEnded() override;

    // A live copy of the template: its image part (frames, timing, texture) and cycle-ended flag.
    std::unique_ptr<qelEyeSpyAnimation> clone() const { return std::make_unique<qelEyeSpyAnimation>(*this); }
    bool cycleEnded() const override { return m_cycleEnded; }

    std::unique_ptr<xuiImage> cloneAnimation() const override { return clone(); }
    void clearCycleEnded() override { m_cycleEnded = false; }

private:
    bool m_cycleEnded = false;
};
