/*
 * Converts one SDL event at a time into platform records appended to the caller's vector. Some
 * results depend on earlier events: typed text takes its modifiers from the last key, and the
 * wheel its position from the last motion or button. A key-down parked in held_ leaves with the
 * next translate() or flush(), so the caller must flush when its input runs dry.
 */
#include "zebEventTranslator.h"

#include "zebEventRecords.h"
#include "zebInputText.h"
#include "zebKeyMap.h"

#include <algorithm>

void zebEventTranslator::translate(const SDL_Event &event, std::vector<zebEvent> &out) {
    // Tested before the flush below, which would send the key-down off without its character and
    // leave the text to make a second key press.
    if (held_ && event.type == SDL_TEXTINPUT) {
        translateText(event.text.text, out);
        return;
    }
    // Whatever else arrives, the held key-down goes out first, so a key's own key-up cannot
    // overtake it.
    flush(out);
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            translateKey(event.key, out);
            break;
        case SDL_TEXTINPUT:
            translateText(event.text.text, out);
            break;
        case SDL_MOUSEMOTION:
            translateMotion(event.motion, out);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            translateButton(event.button, out);
            break;
        case SDL_MOUSEWHEEL:
            translateWheel(event.wheel, out);
            break;
        case SDL_WINDOWEVENT:
            translateWindow(event.window, out);
            break;
        case SDL_QUIT:
            out.push_back(zebMakeQuitEvent());
            break;
        default:
            break;
    }
}

void zebEventTranslator::flush(std::vector<zebEvent> &out) {
    if (!held_) return;
    out.push_back(*held_);
    held_.reset();
}

void zebEventTranslator::translateKey(const SDL_KeyboardEvent &key, std::vector<zebEvent> &out) {
    // Kept for typeCharacter(), whose text events carry no modifiers.
    mods_ = zebModFromSDL(key.keysym.mod);
    int32_t sym = zebKeyFromSDL(key.keysym.sym);
    if (key.type == SDL_KEYUP) {
        out.push_back(zebMakeKeyEvent(zebEventKeyUp, sym, mods_, 0));
        return;
    }
    // The character starts as the one zebKeyControlChar() gives and stays so unless the key is
    // held and its text replaces it.
    zebEvent down = zebMakeKeyEvent(zebEventKeyDown, sym, mods_, zebKeyControlChar(sym));
    if (zebKeyMayType(sym))
        held_ = down;
    else
        out.push_back(down);
}

void zebEventTranslator::translateText(const char *utf8, std::vector<zebEvent> &out) {
    std::vector<uint32_t> points = zebInputDecodeUtf8(utf8);
    auto next = points.begin();
    if (held_) {
        // The character that the held key typed; one outside Latin-1 cannot
        // travel in the 8-bit field and leaves it 0.
        if (next != points.end() && *next <= 255) held_->key.ch = uint8_t(*next);
        // Skipped even when it did not fit, so it is not typed again below. With a held key and
        // the text "ab", 'a' goes into the key-down and 'b' becomes a press and release of its
        // own.
        if (next != points.end()) ++next;
        flush(out);
    }
    // Text without a key of its own (an input method, or several characters
    // at once) is typed as a key press per character.
    for (; next != points.end(); ++next)
        if (*next <= 255) typeCharacter(uint8_t(*next), out);
}

void zebEventTranslator::typeCharacter(uint8_t ch, std::vector<zebEvent> &out) const {
    int32_t sym = zebKeyFromChar(ch);
    out.push_back(zebMakeKeyEvent(zebEventKeyDown, sym, mods_, ch));
    // The matching release keeps the key from looking held down; like a real key-up it carries no
    // character.
    out.push_back(zebMakeKeyEvent(zebEventKeyUp, sym, mods_, 0));
}

void zebEventTranslator::translateMotion(const SDL_MouseMotionEvent &motion, std::vector<zebEvent> &out) {
    buttons_ = zebButtonMaskFromSDL(motion.state);
    x_ = clampX(motion.x);
    y_ = clampY(motion.y);
    // The relative motion is not bound to the screen, only to 16 bits: 40000 becomes 32767, where
    // a plain cast would wrap to -25536.
    out.push_back(zebMakeMotionEvent(x_, y_, int16_t(std::clamp<int32_t>(motion.xrel, INT16_MIN, INT16_MAX)),
                                     int16_t(std::clamp<int32_t>(motion.yrel, INT16_MIN, INT16_MAX)), buttons_));
}

void zebEventTranslator::translateButton(const SDL_MouseButtonEvent &button, std::vector<zebEvent> &out) {
    x_ = clampX(button.x);
    y_ = clampY(button.y);
    uint8_t number = zebButtonFromSDL(button.button);
    bool down = button.type == SDL_MOUSEBUTTONDOWN;
    if (down)
        buttons_ |= zebButtonBit(number);
    else
        buttons_ &= uint8_t(~zebButtonBit(number));
    pushButton(down ? zebEventMouseButtonDown : zebEventMouseButtonUp, number, out);
}

void zebEventTranslator::translateWheel(const SDL_MouseWheelEvent &wheel, std::vector<zebEvent> &out) {
    // A flipped wheel reports its values with the opposite sign; negating them gives both kinds
    // one direction.
    int32_t steps = wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -wheel.y : wheel.y;
    if (steps == 0) return;
    uint8_t number = steps > 0 ? 4 : 5;
    // One press and release for each SDL event, however far the wheel turned: 3 gives a single
    // pair for button 4, -1 a single pair for button 5.
    pushButton(zebEventMouseButtonDown, number, out);
    pushButton(zebEventMouseButtonUp, number, out);
}

void zebEventTranslator::pushButton(int32_t type, uint8_t button, std::vector<zebEvent> &out) const {
    out.push_back(zebMakeButtonEvent(type, button, x_, y_));
}

void zebEventTranslator::translateWindow(const SDL_WindowEvent &window, std::vector<zebEvent> &out) {
    switch (window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            out.push_back(zebMakeWindowEvent(zebMsgNcActivate, 1));
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            out.push_back(zebMakeWindowEvent(zebMsgNcActivate, 0));
            break;
        case SDL_WINDOWEVENT_MAXIMIZED:
            if (!fullscreen_) out.push_back(zebMakeWindowEvent(zebMsgSysCommand, zebSysCmdMaximize));
            break;
        case SDL_WINDOWEVENT_CLOSE:
            out.push_back(zebMakeQuitEvent());
            break;
        default:
            break;
    }
}

void zebEventTranslator::setBounds(int32_t width, int32_t height) {
    // At least 1, because std::clamp in clampX() and clampY() needs an upper bound that is not
    // below 0.
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
}

// A held key-down is discarded, not released. The bounds return to 1024 by 768 and full screen to
// false, so the owner has to set both again.
void zebEventTranslator::reset() { *this = zebEventTranslator(); }

// With a width of 1024, -5 becomes 0 and 1024 becomes 1023. The result fits 16 bits for widths up
// to 65536.
uint16_t zebEventTranslator::clampX(int32_t x) const { return uint16_t(std::clamp(x, 0, width_ - 1)); }

uint16_t zebEventTranslator::clampY(int32_t y) const { return uint16_t(std::clamp(y, 0, height_ - 1)); }
