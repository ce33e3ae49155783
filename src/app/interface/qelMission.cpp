/*
 * Spreads a text list of sets counts over a mission's levels by name, and adds the counts up
 * again.
 */
#include "qelMission.h"

#include <algorithm>

#include "qelLevel.h"
#include "qelParse.h"
#include "xmlNumber.h"

void qelMission::setSetsFromList(const std::u16string &text) {
    for (const std::u16string &token : qelCommaTokens(text)) {
        const auto [name, count] = qelKeyAndValue(token);
        if (qelLevel *level = findLevel(name)) level->sets = xmlParseInt(count);
    }
}

// Summed in 64 bits and clamped, so two levels of 2000000000 give 2147483647 and do not overflow.
int32_t qelMission::totalSets() const {
    int64_t total = 0;
    for (xuiControl *child : children())
        if (const qelLevel *level = xuiCast<qelLevel>(child)) total += level->sets;
    return static_cast<int32_t>(std::clamp<int64_t>(total, INT32_MIN, INT32_MAX));
}
