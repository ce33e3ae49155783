/* Platform event records, filled field by field (the rest zero). */
#ifndef ZEB_EVENT_RECORDS_H
#define ZEB_EVENT_RECORDS_H

#include "zebPlatform.h"

#include <cstdint>

/* Key down (state 1) or up (state 0). */
ZEB_API zebEvent zebMakeKeyEvent(int32_t type, int32_t sym, int32_t mod, uint8_t ch);
/* Button down (state 1) or up (state 0) at a point. */
ZEB_API zebEvent zebMakeButtonEvent(int32_t type, uint8_t button, uint16_t x, uint16_t y);
ZEB_API zebEvent zebMakeMotionEvent(uint16_t x, uint16_t y, int16_t xrel, int16_t yrel, uint8_t buttons);
/* A window message (type 13). */
ZEB_API zebEvent zebMakeWindowEvent(int32_t msg, int32_t param);
ZEB_API zebEvent zebMakeQuitEvent();

#endif
