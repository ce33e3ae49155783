/*
 * Answers kind queries with the group's own kind, the container kind and the control kind.
 */
#include "qelJigSawGamePieceGroup.h"
#include "qelJigSawNumbers.h"

bool qelJigSawGamePieceGroup::isKindOf(int32_t kind) const {
    return answersKinds(kind, {kKindJigSawGamePieceGroup, kKindContainer, kKindControl});
}
