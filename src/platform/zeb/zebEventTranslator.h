/* Turns SDL2 events into the platform events the game reads (SDL 1.2
   numbering): keys with the character they type, mouse motion and buttons in
   game pixels, the wheel as buttons 4 and 5, focus and maximise as window
   messages, window close as quit.

   A key-down that may type a character is held back until the next event:
   when that is the text input the key produced, its first character goes into
   the key-down; otherwise the key-down is released as it is. flush() releases
   a held key-down when no further event is waiting. */
#ifndef ZEB_EVENT_TRANSLATOR_H
#define ZEB_EVENT_TRANSLATOR_H

#include "zebPlatform.h"

#include <SDL.h>
#include <cstdint>
#include <optional>
#include <vector>

class ZEB_API zebEventTranslator {
public:
    /* Appends the events that `event` stands for (none, one or several). */
    void translate(const SDL_Event &event, std::vector<zebEvent> &out);
    void flush(std::vector<zebEvent> &out);
    bool holding() const { return held_.has_value(); }

    /* The size of the screen in game pixels: positions are kept inside it. */
    void setBounds(int32_t width, int32_t height);
    /* In full screen the window manager's maximised state is not a request. */
    void setFullscreen(bool fullscreen) { fullscreen_ = fullscreen; }
    void reset();

private:
    void translateKey(const SDL_KeyboardEvent &key, std::vector<zebEvent> &out);
    void translateText(const char *utf8, std::vector<zebEvent> &out);
    void translateMotion(const SDL_MouseMotionEvent &motion, std::vector<zebEvent> &out);
    void translateButton(const SDL_MouseButtonEvent &button, std::vector<zebEvent> &out);
    void translateWheel(const SDL_MouseWheelEvent &wheel, std::vector<zebEvent> &out);
    void translateWindow(const SDL_WindowEvent &window, std::vector<zebEvent> &out);
    void typeCharacter(uint8_t ch, std::vector<zebEvent> &out) const;
    void pushButton(int32_t type, uint8_t button, std::vector<zebEvent> &out) const;
    uint16_t clampX(int32_t x) const;
    uint16_t clampY(int32_t y) const;

    std::optional<zebEvent> held_;
    int32_t width_ = 1024, height_ = 768;
    uint16_t x_ = 0, y_ = 0;
    uint8_t buttons_ = 0;
    int32_t mods_ = 0;
    bool fullscreen_ = false;
};

#endif
