// The tile puzzles' hover and selection frames pulse between dim and full while they show: a
// frame at full alpha starts fading to dim, one at dim or below starts back to full, and a fade
// between the two is left to run. Called every frame of a pulsing state; redraws the frame.
#pragma once

class xuiImage;

namespace qelPulsingFrame {

constexpr float kDim = 0.3f;
constexpr float kSeconds = 0.7f;

// Nothing without a frame.
void pulse(xuiImage *frame);
// Sets the alpha with no fade running (nothing without a frame).
void setAlpha(xuiImage *frame, float alpha);

}  // namespace qelPulsingFrame
