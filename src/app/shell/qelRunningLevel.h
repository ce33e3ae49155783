// What the running level holds when the player is saved, gathered by the application from the
// game nodes that exist; a part whose node is absent (no scene control, no score keeper, no
// device panel or clock, no spot-the-difference game) is left empty.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "qelPlayerProfile.h"
#include "qelScreens.h"

struct qelRunningLevel {
    struct Scene {
        std::u16string name;                      // the scene control's name
        int32_t foundEntries = 0;                 // list entries found so far in this visit
        std::vector<std::u16string> listEntries;  // the entries still open, as saved texts
    };
    struct ScoreKeeper {
        int32_t searchCount = 0;  // sets completed in a row without a hint
        int32_t total = 0;
    };
    struct SpotDiff {
        std::u16string sceneId;
        std::vector<qelPlayerProfile::SpotDiffObject> objects;
        int32_t state = 0;
    };

    int32_t playMode = kModeNone;
    bool creatingPlayer = false;  // a new player is being made: the level is not folded in
    bool quitPressed = false;     // the quit button was pressed during this run
    std::optional<Scene> scene;
    std::optional<ScoreKeeper> scoreKeeper;
    bool devicePanel = false;
    std::optional<float> clockElapsed;  // the device panel's level clock, seconds
    std::optional<SpotDiff> spotDiff;
};
