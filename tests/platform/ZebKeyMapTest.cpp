/*
 * Checks the pure mapping functions between SDL's key codes, modifier bits and mouse buttons and
 * the numbers the platform library uses. Each test walks a table or a few literal values and needs
 * no started library. Inputs without a counterpart are expected to give 0, so callers can tell
 * them apart from mapped ones.
 */
#include "zebKeyMap.h"

#include <gtest/gtest.h>

namespace {

struct KeyCase {
    SDL_Keycode sdl;
    int32_t sym;
};

TEST(ZebKeyMap, KeysTakeTheGamesNumbers) {
    // Keys with a one-byte character keep its code, as 'a' does with 97. Keypad, arrow and
    // function keys sit in runs from 256 up, so F15 is 282 + 14 = 296. A character beyond one
    // byte, such as 0x20AC, gives 0.
    const KeyCase cases[] = {
        {SDLK_BACKSPACE, 8},
        {SDLK_TAB, 9},
        {SDLK_RETURN, 13},
        {SDLK_ESCAPE, 27},
        {SDLK_SPACE, 32},
        {SDLK_a, 97},
        {SDLK_z, 122},
        {SDLK_0, 48},
        {SDLK_SLASH, 47},
        {SDLK_DELETE, 127},
        {SDLK_KP_0, 256},
        {SDLK_KP_9, 265},
        {SDLK_KP_PERIOD, 266},
        {SDLK_KP_DIVIDE, 267},
        {SDLK_KP_MULTIPLY, 268},
        {SDLK_KP_MINUS, 269},
        {SDLK_KP_PLUS, 270},
        {SDLK_KP_ENTER, 271},
        {SDLK_KP_EQUALS, 272},
        {SDLK_UP, 273},
        {SDLK_DOWN, 274},
        {SDLK_RIGHT, 275},
        {SDLK_LEFT, 276},
        {SDLK_INSERT, 277},
        {SDLK_HOME, 278},
        {SDLK_END, 279},
        {SDLK_PAGEUP, 280},
        {SDLK_PAGEDOWN, 281},
        {SDLK_F1, 282},
        {SDLK_F12, 293},
        {SDLK_F15, 296},
        {SDLK_NUMLOCKCLEAR, 300},
        {SDLK_CAPSLOCK, 301},
        {SDLK_RSHIFT, 303},
        {SDLK_LSHIFT, 304},
        {SDLK_RCTRL, 305},
        {SDLK_LCTRL, 306},
        {SDLK_RALT, 307},
        {SDLK_LALT, 308},
        {SDLK_LGUI, 311},
        {0xE9, 0xE9} /* é on a Latin-1 layout */,
        {0x20AC, 0} /* € has no number */,
        {SDLK_AUDIOPLAY, 0},
    };
    for (const KeyCase &c : cases) EXPECT_EQ(zebKeyFromSDL(c.sdl), c.sym) << "SDL key " << c.sdl;
}

TEST(ZebKeyMap, ModifiersKeepTheirBitsAndScrollLockIsDropped) {
    // The last row combines three modifiers: left shift gives 1, num lock gives 0x1000 and scroll
    // lock adds nothing, so the result is 0x1001.
    const struct {
        uint16_t sdl;
        int32_t mod;
    } cases[] = {
        {KMOD_LSHIFT, 1},    {KMOD_RSHIFT, 2},   {KMOD_LCTRL, 0x40},
        {KMOD_RCTRL, 0x80},  {KMOD_LALT, 0x100}, {KMOD_RALT, 0x200},
        {KMOD_CAPS, 0x2000}, {KMOD_SCROLL, 0},   {KMOD_LSHIFT | KMOD_SCROLL | KMOD_NUM, 0x1001},
    };
    for (const auto &c : cases) EXPECT_EQ(zebModFromSDL(c.sdl), c.mod) << "SDL mod " << c.sdl;
}

TEST(ZebKeyMap, ControlKeysTypeTheirControlCharacterAndWaitForNoText) {
    // A key with a control character has it at once, so mayType is false; keypad enter (271) gives
    // 13 like return. Arrows and shift have no character and expect none. Space, letters and the
    // keypad keys 256 and 272 answer 0 here but may still type, so their character has to come
    // from text input.
    const struct {
        int32_t sym;
        uint8_t ch;
        bool mayType;
    } cases[] = {
        {8, 8, false},    {9, 9, false},   {13, 13, false}, {27, 27, false}, {127, 127, false},
        {271, 13, false}, {273, 0, false}, {304, 0, false}, {32, 0, true},   {97, 0, true},
        {0xE9, 0, true},  {256, 0, true},  {272, 0, true},  {0, 0, false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(zebKeyControlChar(c.sym), c.ch) << "key " << c.sym;
        EXPECT_EQ(zebKeyMayType(c.sym), c.mayType) << "key " << c.sym;
    }
}

TEST(ZebKeyMap, TypedCharactersGiveLowerCaseSymbols) {
    EXPECT_EQ(zebKeyFromChar('A'), 'a');
    EXPECT_EQ(zebKeyFromChar('Z'), 'z');
    EXPECT_EQ(zebKeyFromChar('q'), 'q');
    EXPECT_EQ(zebKeyFromChar('!'), '!');
    // Lowering stops at ASCII: 0xC9 stays as it is and does not become 0xE9.
    EXPECT_EQ(zebKeyFromChar(0xC9), 0xC9);
}

TEST(ZebKeyMap, ButtonsAndMasks) {
    // The bit is 1 << (button - 1), so button 6 gives 32 and 7 gives 64. SDL numbers its extra
    // buttons 4 and 5, which is why they need moving.
    const struct {
        uint8_t sdl;
        uint8_t button;
        uint8_t bit;
    } cases[] = {
        {SDL_BUTTON_LEFT, 1, 1}, {SDL_BUTTON_MIDDLE, 2, 2}, {SDL_BUTTON_RIGHT, 3, 4},
        {SDL_BUTTON_X1, 6, 32},  {SDL_BUTTON_X2, 7, 64},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(zebButtonFromSDL(c.sdl), c.button);
        EXPECT_EQ(zebButtonBit(c.button), c.bit);
        // SDL's own mask for X1 is 8, yet the result must be 32, so a mask cannot be passed
        // through unchanged.
        EXPECT_EQ(zebButtonMaskFromSDL(SDL_BUTTON(c.sdl)), c.bit);
    }
    EXPECT_EQ(zebButtonMaskFromSDL(SDL_BUTTON_LMASK | SDL_BUTTON_RMASK | SDL_BUTTON_X2MASK), 1 | 4 | 64);
    // Numbers outside the range give no bit; button 9 would need 256, which is past eight bits.
    EXPECT_EQ(zebButtonBit(0), 0);
    EXPECT_EQ(zebButtonBit(9), 0);
}

}  // namespace
