/*
 * Folds each event into the pointer, button, key and modifier state, which the C functions at the
 * end read back from the one instance held by zebSystem. Each call of apply builds on the state
 * left by the calls before it, so events must arrive in order.
 */
#include "zebInputState.h"

#include "zebSystem.h"

void zebInputState::apply(const zebEvent &event) {
    switch (event.type) {
        case zebEventKeyDown:
        case zebEventKeyUp:
            applyKey(event.key);
            break;
        case zebEventMouseMotion:
            x_ = event.motion.x;
            y_ = event.motion.y;
            // A motion event carries the whole button mask and replaces the stored one, while a
            // button event changes a single bit.
            buttons_ = event.motion.state;
            break;
        case zebEventMouseButtonDown:
        case zebEventMouseButtonUp:
            applyButton(event.button);
            break;
        default:
            break;
    }
}

void zebInputState::applyKey(const zebKeyEvent &key) {
    // Symbol 0 stands for every unknown key, so it is not recorded; the modifiers are taken even
    // then.
    if (key.sym > 0 && key.sym < keyCount) keys_[key.sym] = key.type == zebEventKeyDown ? 1 : 0;
    mods_ = key.mod;
}

void zebInputState::applyButton(const zebButtonEvent &button) {
    x_ = button.x;
    y_ = button.y;
    // The bit is 0 for a button outside 1 to 8, which leaves the mask unchanged in both branches.
    uint8_t bit = zebButtonBit(button.button);
    if (button.type == zebEventMouseButtonDown)
        buttons_ |= bit;
    else
        buttons_ &= uint8_t(~bit);
}

void zebInputState::reset() { *this = zebInputState(); }

void zebInputState::setPointer(int32_t x, int32_t y) {
    x_ = x;
    y_ = y;
}

extern "C" {

ZEB_API int32_t zebSDLGetModState(void) { return zebSystem::instance().input().mods(); }

ZEB_API const uint8_t *zebSDLGetKeyState(int32_t *count) {
    if (count) *count = zebInputState::keyCount;
    return zebSystem::instance().input().keys();
}

ZEB_API uint32_t zebSDLGetMouseState(int32_t *x, int32_t *y) {
    const zebInputState &input = zebSystem::instance().input();
    if (x) *x = input.x();
    if (y) *y = input.y();
    return input.buttons();
}

}  // extern "C"
