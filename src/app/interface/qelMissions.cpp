/*
 * Fetches a mission by index, checking the bounds before the child's type.
 */
#include "qelMissions.h"

#include "qelMission.h"

qelMission *qelMissions::missionAt(int32_t index) const {
    return index >= 0 && index < childCount() ? xuiCast<qelMission>(childAt(index)) : nullptr;
}
