// The tuning of match three's falling and vanishing items, read from "match3.xml" (each key a
// float; a missing one keeps its value), and the drop acceleration of the move being resolved:
// kDropVelIncr, plus kDropVelCascadeIncr for each cascade so far.
#pragma once
#include <string>

struct qelMatchThreeTuning {
    float dropInVelocity = 0.0f;       // kDropInVel
    float dropDownVelocity = 0.0f;     // kDropDownVel
    float dropAcceleration = 0.0f;     // kDropVelIncr
    float cascadeAcceleration = 0.0f;  // kDropVelCascadeIncr
    float scaleOutStep = 0.0f;         // kClearIconScaleOutStep
    float scaleOutStepGrowth = 0.0f;   // kClearIconScaleOutStepIncr
    float powerUpFrameSeconds = 0.0f;  // kPowerUpFrameDuration
    float blastFrameSeconds = 0.0f;    // kBombAnimFrameDuration
    float currentAcceleration = 0.0f;

    // Nothing for an empty path or a file that cannot be read; the current acceleration then
    // becomes the drop acceleration.
    void load(const std::u16string &path);
};
