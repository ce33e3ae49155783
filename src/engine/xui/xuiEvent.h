// An input event as the engine passes it down the tree, converted from the platform's record.
#pragma once
#include <cstdint>
#include "xuiPoint.h"
#include "zebPlatform.h"

enum xuiEventType : int32_t {
    xuiEventNone = 0,
    xuiEventKeyDown = 1,
    xuiEventKeyUp = 2,
    xuiEventMouseMotion = 3,
    xuiEventMouseButtonDown = 4,
    xuiEventMouseButtonUp = 5,
    xuiEventJoyAxis = 6,
    xuiEventJoyButtonDown = 7,
    xuiEventJoyButtonUp = 8,
};

// Only the fields of the event's type carry values; the others stay 0.
struct xuiEvent {
    xuiEventType type = xuiEventNone;
    uint8_t which = 0;
    uint8_t state = 0;       // keys: 1 pressed; mouse and joystick buttons: button state
    uint8_t buttonMask = 0;  // mouse motion
    uint8_t button = 0;      // mouse and joystick buttons
    uint8_t axis = 0;        // joystick axis
    uint8_t character = 0;   // key events: the 8-bit character typed
    int32_t key = 0;         // key symbol (SDL 1.2 numbering)
    int32_t modifiers = 0;
    uint16_t x = 0;  // mouse motion and buttons
    uint16_t y = 0;
    int16_t dx = 0;  // mouse motion
    int16_t dy = 0;
    int16_t value = 0;  // joystick axis

    static constexpr uint8_t kLeftButton = 1;  // mouse button numbers

    xuiEvent() = default;
    explicit xuiEvent(const zebEvent &platform);

    bool hasPosition() const {
        return type == xuiEventMouseMotion || type == xuiEventMouseButtonDown || type == xuiEventMouseButtonUp;
    }
};

// Platform types other than keys, mouse and joystick axis and buttons give type 0.
xuiEvent xuiConvertEvent(const zebEvent &platform);
// A copy whose position (motion and button events) is moved by offset, wrapping modulo 65536.
xuiEvent xuiEventTranslate(const xuiEvent &event, xuiPoint offset);
