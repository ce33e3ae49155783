/*
 * Answers kind queries with the image info's own kind, the resource kind and the control kind.
 */
#include "qelJigSawImageInfo.h"
#include "qelJigSawNumbers.h"

bool qelJigSawImageInfo::isKindOf(int32_t kind) const {
    return answersKinds(kind, {kKindJigSawImageInfo, kKindResource, kKindControl});
}
