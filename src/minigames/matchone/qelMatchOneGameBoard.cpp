#include "qelMatchOneGameBoard.h"

bool qelMatchOneGameBoard::isKindOf(int32_t kind) const {
    return answersKinds(kind, {kKindMatchOneGameBoard, kKindContainer, kKindControl});
}
