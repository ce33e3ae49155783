/*
 * Builds key, mouse, window and quit records from values already in the platform's numbering,
 * without checking their ranges.
 */
#include "zebEventRecords.h"

zebEvent zebMakeKeyEvent(int32_t type, int32_t sym, int32_t mod, uint8_t ch) {
    zebEvent event{};
    event.key.type = type;
    // Derived from the type, so the two cannot disagree: anything but zebEventKeyDown gives 0.
    event.key.state = type == zebEventKeyDown ? 1 : 0;
    event.key.sym = sym;
    event.key.mod = mod;
    event.key.ch = ch;
    return event;
}

zebEvent zebMakeButtonEvent(int32_t type, uint8_t button, uint16_t x, uint16_t y) {
    zebEvent event{};
    event.button.type = type;
    event.button.button = button;
    event.button.state = type == zebEventMouseButtonDown ? 1 : 0;
    event.button.x = x;
    event.button.y = y;
    return event;
}

zebEvent zebMakeMotionEvent(uint16_t x, uint16_t y, int16_t xrel, int16_t yrel, uint8_t buttons) {
    zebEvent event{};
    event.motion.type = zebEventMouseMotion;
    // In a motion record the state is the mask of buttons held, not the 1 or 0 that a button
    // record carries.
    event.motion.state = buttons;
    event.motion.x = x;
    event.motion.y = y;
    event.motion.xrel = xrel;
    event.motion.yrel = yrel;
    return event;
}

zebEvent zebMakeWindowEvent(int32_t msg, int32_t param) {
    zebEvent event{};
    event.window.type = zebEventWindowMessage;
    event.window.msg = msg;
    event.window.param = param;
    return event;
}

zebEvent zebMakeQuitEvent() {
    zebEvent event{};
    event.type = zebEventQuit;
    return event;
}
