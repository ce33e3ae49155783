// One row of the high-score table as the high-score file "highscore.kqe" keeps it: a finished game
// of one player, tied to the player by the save file name.
#pragma once
#include <cstdint>
#include <string>

#include "qelParse.h"
#include "xmlAttributes.h"

struct qelHighScoreRecord {
    std::u16string id;  // the player's save file name
    std::u16string name;
    int32_t score = 0;
    int32_t rank = 0;
    float time = 0.0f;  // seconds
    int32_t specialItems1 = 0;
    int32_t specialItems2 = 0;
    int32_t hiddenItems = 0;
    int32_t daysUnlocked = 0;
    int32_t gamesPlayed = 0;
    int32_t level = 0;
    int32_t achievements = 0;
    int32_t gender = 0;  // 1 male, 2 female, else generic
    int32_t itemGoal = 0;

    bool operator==(const qelHighScoreRecord &) const = default;

    // The longest play time a row keeps (a time from any of the game's files): it converts to a
    // 32-bit number of seconds, which is how the table shows it.
    static constexpr float kMaxTime = kMaxFileSeconds;

    // The attributes of an "hscorerow" element: "id", "name", "score", "rank", "time",
    // "specialitem1", "specialitem2", "hiddenitem", "daysunlocked", "gamesplayed", "level",
    // "achievementsunlocked", "gender"; absent ones read as 0 or empty. A time that is not a
    // number reads 0; one below 0 or above kMaxTime is held at that end.
    static qelHighScoreRecord fromAttributes(const xmlAttributes &attributes);
};
