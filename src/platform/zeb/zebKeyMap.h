/* Conversion of SDL2 keyboard and mouse values into the numbering the game
   reads: the key symbols, modifier bits and mouse buttons of SDL 1.2. */
#ifndef ZEB_KEY_MAP_H
#define ZEB_KEY_MAP_H

#include "zebPlatform.h"

#include <SDL.h>
#include <cstdint>

/* Key symbols beyond plain characters, as the game numbers them. */
enum zebKeySym : int32_t {
    zebKeyUnknown = 0,
    zebKeyBackspace = 8,
    zebKeyTab = 9,
    zebKeyClear = 12,
    zebKeyReturn = 13,
    zebKeyPause = 19,
    zebKeyEscape = 27,
    zebKeySpace = 32,
    zebKeyDelete = 127,
    zebKeyPad0 = 256, /* keypad 0 to 9: 256 to 265 */
    zebKeyPadPeriod = 266,
    zebKeyPadDivide = 267,
    zebKeyPadMultiply = 268,
    zebKeyPadMinus = 269,
    zebKeyPadPlus = 270,
    zebKeyPadEnter = 271,
    zebKeyPadEquals = 272,
    zebKeyUp = 273,
    zebKeyDown = 274,
    zebKeyRight = 275,
    zebKeyLeft = 276,
    zebKeyInsert = 277,
    zebKeyHome = 278,
    zebKeyEnd = 279,
    zebKeyPageUp = 280,
    zebKeyPageDown = 281,
    zebKeyF1 = 282, /* F1 to F15: 282 to 296 */
    zebKeyNumLock = 300,
    zebKeyCapsLock = 301,
    zebKeyScrollLock = 302,
    zebKeyRShift = 303,
    zebKeyLShift = 304,
    zebKeyRCtrl = 305,
    zebKeyLCtrl = 306,
    zebKeyRAlt = 307,
    zebKeyLAlt = 308,
    zebKeyRMeta = 309,
    zebKeyLMeta = 310,
    zebKeyLSuper = 311,
    zebKeyRSuper = 312,
    zebKeyMode = 313,
    zebKeyHelp = 315,
    zebKeyPrint = 316,
    zebKeySysReq = 317,
    zebKeyMenu = 319,
    zebKeyPower = 320,
    zebKeyUndo = 322,
    zebKeyCount = 323 /* size of the key state array */
};

/* The key symbol of an SDL2 key code; 0 for keys the game has no number for. */
ZEB_API int32_t zebKeyFromSDL(SDL_Keycode key);

/* The modifier mask of an SDL2 modifier state (shift 1/2, ctrl 0x40/0x80,
   alt 0x100/0x200, meta 0x400/0x800, num 0x1000, caps 0x2000, mode 0x4000). */
ZEB_API int32_t zebModFromSDL(uint16_t mod);

/* The control character a key types by itself (backspace 8, tab 9, return and
   keypad enter 13, escape 27, delete 127), else 0. */
ZEB_API uint8_t zebKeyControlChar(int32_t sym);

/* Whether a key usually types a character, so that its key-down waits for the
   text input that follows it. */
ZEB_API bool zebKeyMayType(int32_t sym);

/* The key symbol of a typed Latin-1 character: lower case for letters. */
ZEB_API int32_t zebKeyFromChar(uint8_t ch);

/* Mouse buttons: 1 left, 2 middle, 3 right, 4 and 5 the wheel, 6 and 7 the
   side buttons. */
ZEB_API uint8_t zebButtonFromSDL(uint8_t button);

/* The held-button mask of an SDL2 button mask: bit (button - 1) per button. */
ZEB_API uint8_t zebButtonMaskFromSDL(uint32_t mask);

/* The mask bit of one button number (0 for numbers outside 1 to 8). */
ZEB_API uint8_t zebButtonBit(uint8_t button);

#endif
