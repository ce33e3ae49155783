// What differs between the starts of the final stages (qelApplication::startFinalStage): the row
// of each final stage's descriptor (qelMiniGameDescriptor). The start steps they share are the
// shell's; the row names what a stage takes of them. Every field has the value most stages take.
#pragma once
#include <cstdint>
#include <span>

#include "qelPlayerProfile.h"

struct qelFinalStageRow {
    enum Steps : uint8_t {
        kClockRuns = 1,   // else stopped
        kClockReset = 2,  // the limit of a final stage, nothing elapsed
        kScoreReset = 4,
        kSkipShown = 8,
        kPanelModeSet = 16,   // the panel's labels as outside the map and a level
        kButtonsKept = 32,    // buttons 7, 6, 0 disabled; 0 and 6 shown, 7 hidden
        kSkipKeptShown = 64,  // with kButtonsKept: 7 stays as it is
    };
    static constexpr int32_t kMiniGameTheme = 3;
    // The clock's limit of a final stage.
    static constexpr float kFinalStageSeconds = 1800.0f;

    // The music theme; the mini-game theme comes with a fade-out only when it changes.
    int32_t theme = kMiniGameTheme;
    // Without a profile the stage does not start.
    bool needsProfile = true;
    // Cleared by the start, then set by it; null: none.
    bool qelPlayerProfile::*clearedFlag = nullptr;
    bool qelPlayerProfile::*stageFlag = nullptr;
    uint8_t steps = kPanelModeSet | kButtonsKept;
    // The clock's limit when the stage is entered from the main menu; 0: none.
    float limitFromMenu = 0.0f;
    // The game's node is drawn from its start on.
    bool drawnAtStart = false;
    // The device panel's items shown, then hidden.
    std::span<const int32_t> shown = {}, hidden = {};
    // The how-to-play the screen's fade opens as it ends, made ready at the start; -1: none.
    int32_t howToPlay = -1;
};
