/*
 * Lets the match-one board answer to its own, container and control kinds.
 */
#include "qelMatchOneGameBoard.h"
#include "qelMatchOneNumbers.h"

bool qelMatchOneGameBoard::isKindOf(int32_t kind) const {
    return answersKinds(kind, {kKindMatchOneGameBoard, kKindContainer, kKindControl});
}
