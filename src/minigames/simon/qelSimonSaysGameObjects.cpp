/*
 * Answers kind queries for the pads' container, which also counts as container and control.
 */
#include "qelSimonSaysGameObjects.h"
#include "qelSimonSaysNumbers.h"

qelSimonSaysGameObjects::~qelSimonSaysGameObjects() = default;

bool qelSimonSaysGameObjects::isKindOf(int32_t kind) const {
    return answersKinds(kind, {kKindSimonSaysGameObjects, kKindContainer, kKindControl});
}
