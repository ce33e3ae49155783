/*
 * Turns a platform input record into the engine's event and shifts event positions between
 * coordinate spaces. The constructor picks the platform record by its type and fills only the
 * fields that belong to it, leaving the rest at their defaults. Translation works on a copy, so
 * one event can be offered to many controls.
 */
#include "xuiEvent.h"

namespace {

// The fields mouse and joystick button records have in common.
template <class Record>
void copyButton(xuiEvent &event, const Record &record) {
    event.which = record.which;
    event.button = record.button;
    event.state = record.state;
}

}  // namespace

xuiEvent::xuiEvent(const zebEvent &platform) {
    switch (platform.type) {
        case zebEventKeyDown:
        case zebEventKeyUp:
            type = platform.type == zebEventKeyDown ? xuiEventKeyDown : xuiEventKeyUp;
            which = platform.key.which;
            state = platform.key.state;
            key = platform.key.sym;
            modifiers = platform.key.mod;
            character = platform.key.ch;
            break;
        case zebEventMouseMotion:
            type = xuiEventMouseMotion;
            which = platform.motion.which;
            // The motion record's state goes to buttonMask, so state stays 0 for motion events.
            buttonMask = platform.motion.state;
            x = platform.motion.x;
            y = platform.motion.y;
            dx = platform.motion.xrel;
            dy = platform.motion.yrel;
            break;
        case zebEventMouseButtonDown:
        case zebEventMouseButtonUp:
            type = platform.type == zebEventMouseButtonDown ? xuiEventMouseButtonDown : xuiEventMouseButtonUp;
            copyButton(*this, platform.button);
            x = platform.button.x;
            y = platform.button.y;
            break;
        case zebEventJoyAxis:
            type = xuiEventJoyAxis;
            which = platform.jaxis.which;
            axis = platform.jaxis.axis;
            value = platform.jaxis.value;
            break;
        case zebEventJoyButtonDown:
        case zebEventJoyButtonUp:
            type = platform.type == zebEventJoyButtonDown ? xuiEventJoyButtonDown : xuiEventJoyButtonUp;
            copyButton(*this, platform.jbutton);
            break;
        // The type stays xuiEventNone, which makes xuiEventTraversal::apply return before it
        // visits anything.
        default:
            break;
    }
}

xuiEvent xuiConvertEvent(const zebEvent &platform) { return xuiEvent(platform); }

xuiEvent xuiEventTranslate(const xuiEvent &event, xuiPoint offset) {
    xuiEvent moved(event);
    if (moved.hasPosition()) {
        // Unsigned arithmetic makes the wrap well defined for negative offsets: x 10 moved by -30
        // becomes 65516.
        moved.x = static_cast<uint16_t>(moved.x + static_cast<uint32_t>(offset.x));
        moved.y = static_cast<uint16_t>(moved.y + static_cast<uint32_t>(offset.y));
    }
    return moved;
}
