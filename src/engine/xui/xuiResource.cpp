/*
 * Sets up asset nodes with updating, drawing and events off.
 */
#include "xuiResource.h"

xuiResource::xuiResource(int32_t kind) : xuiControl(kind) {
    setFlag(kNodeFlagUpdate | kNodeFlagRender | kNodeFlagEvents, false);
}
