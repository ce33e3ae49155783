/*
 * Translates SDL2 key codes, modifiers and mouse buttons into the game's numbers, and sorts key
 * symbols by what they type. Plain characters pass through by value, other keys go through a
 * table, and buttons are renumbered before they become mask bits. The functions keep no state, so
 * they can be called in any order.
 */
#include "zebKeyMap.h"

#include <algorithm>
#include <iterator>

namespace {

struct KeyPair {
    SDL_Keycode sdl;
    int32_t sym;
};

/* Keys that SDL2 numbers from their scan codes. */
constexpr KeyPair namedKeys[] = {
    {SDLK_KP_0, zebKeyPad0},
    {SDLK_KP_1, zebKeyPad0 + 1},
    {SDLK_KP_2, zebKeyPad0 + 2},
    {SDLK_KP_3, zebKeyPad0 + 3},
    {SDLK_KP_4, zebKeyPad0 + 4},
    {SDLK_KP_5, zebKeyPad0 + 5},
    {SDLK_KP_6, zebKeyPad0 + 6},
    {SDLK_KP_7, zebKeyPad0 + 7},
    {SDLK_KP_8, zebKeyPad0 + 8},
    {SDLK_KP_9, zebKeyPad0 + 9},
    {SDLK_KP_PERIOD, zebKeyPadPeriod},
    {SDLK_KP_DIVIDE, zebKeyPadDivide},
    {SDLK_KP_MULTIPLY, zebKeyPadMultiply},
    {SDLK_KP_MINUS, zebKeyPadMinus},
    {SDLK_KP_PLUS, zebKeyPadPlus},
    {SDLK_KP_ENTER, zebKeyPadEnter},
    {SDLK_KP_EQUALS, zebKeyPadEquals},
    {SDLK_UP, zebKeyUp},
    {SDLK_DOWN, zebKeyDown},
    {SDLK_RIGHT, zebKeyRight},
    {SDLK_LEFT, zebKeyLeft},
    {SDLK_INSERT, zebKeyInsert},
    {SDLK_HOME, zebKeyHome},
    {SDLK_END, zebKeyEnd},
    {SDLK_PAGEUP, zebKeyPageUp},
    {SDLK_PAGEDOWN, zebKeyPageDown},
    {SDLK_F1, zebKeyF1},
    {SDLK_F2, zebKeyF1 + 1},
    {SDLK_F3, zebKeyF1 + 2},
    {SDLK_F4, zebKeyF1 + 3},
    {SDLK_F5, zebKeyF1 + 4},
    {SDLK_F6, zebKeyF1 + 5},
    {SDLK_F7, zebKeyF1 + 6},
    {SDLK_F8, zebKeyF1 + 7},
    {SDLK_F9, zebKeyF1 + 8},
    {SDLK_F10, zebKeyF1 + 9},
    {SDLK_F11, zebKeyF1 + 10},
    {SDLK_F12, zebKeyF1 + 11},
    {SDLK_F13, zebKeyF1 + 12},
    {SDLK_F14, zebKeyF1 + 13},
    {SDLK_F15, zebKeyF1 + 14},
    {SDLK_NUMLOCKCLEAR, zebKeyNumLock},
    {SDLK_CAPSLOCK, zebKeyCapsLock},
    {SDLK_SCROLLLOCK, zebKeyScrollLock},
    {SDLK_RSHIFT, zebKeyRShift},
    {SDLK_LSHIFT, zebKeyLShift},
    {SDLK_RCTRL, zebKeyRCtrl},
    {SDLK_LCTRL, zebKeyLCtrl},
    {SDLK_RALT, zebKeyRAlt},
    {SDLK_LALT, zebKeyLAlt},
    {SDLK_LGUI, zebKeyLSuper},
    {SDLK_RGUI, zebKeyRSuper},
    {SDLK_MODE, zebKeyMode},
    {SDLK_HELP, zebKeyHelp},
    {SDLK_PRINTSCREEN, zebKeyPrint},
    {SDLK_SYSREQ, zebKeySysReq},
    {SDLK_PAUSE, zebKeyPause},
    {SDLK_MENU, zebKeyMenu},
    {SDLK_APPLICATION, zebKeyMenu},
    {SDLK_POWER, zebKeyPower},
    {SDLK_UNDO, zebKeyUndo},
    {SDLK_CLEAR, zebKeyClear},
};

}  // namespace

int32_t zebKeyFromSDL(SDL_Keycode key) {
    // Characters keep their code: ASCII (SDL2 reports letters in lower case)
    // and the Latin-1 letters of international layouts.
    if ((key > 0 && key < 128) || (key >= 160 && key <= 255)) return key;
    // Codes outside the two character ranges are looked up one by one; SDLK_F3, for example, gives
    // 282 + 2 = 284. A key that is not in the table becomes 0.
    auto found = std::find_if(std::begin(namedKeys), std::end(namedKeys),
                              [key](const KeyPair &pair) { return pair.sdl == key; });
    return found == std::end(namedKeys) ? zebKeyUnknown : found->sym;
}

int32_t zebModFromSDL(uint16_t mod) {
    // Both numberings put these modifiers on the same bits; SDL2's scroll
    // lock (0x8000) has no counterpart and is dropped.
    return mod & (KMOD_SHIFT | KMOD_CTRL | KMOD_ALT | KMOD_GUI | KMOD_NUM | KMOD_CAPS | KMOD_MODE);
}

// The first five symbols equal their character codes, so a cast is enough. Keypad enter is 271,
// which does not fit in a byte, and is given return's 13 instead.
uint8_t zebKeyControlChar(int32_t sym) {
    switch (sym) {
        case zebKeyBackspace:
        case zebKeyTab:
        case zebKeyReturn:
        case zebKeyEscape:
        case zebKeyDelete:
            return uint8_t(sym);
        case zebKeyPadEnter:
            return zebKeyReturn;
        default:
            return 0;
    }
}

bool zebKeyMayType(int32_t sym) {
    // This test has to come first: delete (127) and keypad enter (271) lie inside the ranges below
    // but type control characters.
    if (zebKeyControlChar(sym) != 0) return false;
    return (sym >= zebKeySpace && sym <= 255) || (sym >= zebKeyPad0 && sym <= zebKeyPadEquals);
}

// Gives the same symbol as zebKeyFromSDL does for the letter's key: 'Q' (81) becomes 'q' (113).
// Only ASCII capitals are lowered; a Latin-1 capital such as 0xC9 keeps its code.
int32_t zebKeyFromChar(uint8_t ch) {
    if (ch >= 'A' && ch <= 'Z') return ch - 'A' + 'a';
    return ch;
}

// SDL2 numbers its side buttons 4 and 5, which here mean the wheel, so they move to 6 and 7.
uint8_t zebButtonFromSDL(uint8_t button) {
    switch (button) {
        case SDL_BUTTON_X1:
            return 6;
        case SDL_BUTTON_X2:
            return 7;
        default:
            return button;
    }
}

uint8_t zebButtonMaskFromSDL(uint32_t mask) {
    uint8_t result = 0;
    // Each button is renumbered before its bit is set, so the mask cannot be copied as it is: left
    // and X1 held are 0x09 in SDL2 and 0x21 here. The wheel bits 0x08 and 0x10 are never set.
    for (uint8_t button = SDL_BUTTON_LEFT; button <= SDL_BUTTON_X2; ++button)
        if (mask & SDL_BUTTON(button)) result |= zebButtonBit(zebButtonFromSDL(button));
    return result;
}

// Button 3 gives 4 and button 8 gives 128. The range check keeps 0 from shifting by a negative
// count and 9 or more from being cut to the byte.
uint8_t zebButtonBit(uint8_t button) { return button >= 1 && button <= 8 ? uint8_t(1u << (button - 1)) : 0; }
