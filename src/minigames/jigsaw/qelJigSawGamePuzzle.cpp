/*
 * Answers kind queries with the puzzle's own kind, the container kind and the control kind.
 */
#include "qelJigSawGamePuzzle.h"

bool qelJigSawGamePuzzle::isKindOf(int32_t kind) const {
    return answersKinds(kind, {kKindJigSawGamePuzzle, kKindContainer, kKindControl});
}
