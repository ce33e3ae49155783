// One player of the player list as "players.kqe" stores it: the name, the save file in the user's
// folder that holds the player's profile, the gender and whether the player is the one loaded at
// start-up.
#pragma once
#include <cstdint>
#include <string>

#include "xmlAttributes.h"

struct qelPlayerEntry {
    std::u16string name;
    std::u16string file;
    int32_t gender = 0;  // 0 generic, 1 male, 2 female
    bool isDefault = false;

    bool operator==(const qelPlayerEntry &) const = default;

    // The attributes of a "playeronlist" element: "name" and "file" whole, "gender" "male" or
    // "female" (anything else generic), "default" exactly "true".
    static qelPlayerEntry fromAttributes(const xmlAttributes &attributes);
};
