/*
 * Answers kind queries for a saved player's entry.
 */
#include "qelPlayerOnList.h"

bool qelPlayerOnList::isKindOf(int32_t kind) const { return answersKinds(kind, {kKindPlayerOnList, kKindControl}); }
