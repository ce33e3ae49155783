/* The game's window: an SDL window showing the screen image through a
   streaming texture, in a window of the screen's size or full screen on the
   desktop. The renderer's logical size stays the screen size, so the picture
   is scaled to fit and mouse positions arrive in game pixels in both modes.

   Each flip also serves the test hooks: the frame log (zebDisplayFrameLog)
   and the input script (zebInputScript). Main thread only. */
#ifndef ZEB_DISPLAY_H
#define ZEB_DISPLAY_H

#include "zebDisplayFrameLog.h"
#include "zebInputScript.h"
#include "zebPlatform.h"

#include <SDL.h>
#include <cstdint>
#include <memory>

struct ZEB_API zebDisplay {
    /* A hidden window as the settings ask (a screen of 1024 x 768 when they
       give no usable size); null when SDL cannot make it. */
    static std::unique_ptr<zebDisplay> open(const zebDisplaySettings &settings);
    zebDisplay(const zebDisplay &) = delete;
    zebDisplay &operator=(const zebDisplay &) = delete;
    ~zebDisplay();

    void setMode(int32_t mode);
    void show(bool shown);
    /* Puts on the window what was drawn into the screen image since the
       last present; all of it after a mode switch, a show or an expose. */
    void present();
    /* Presents, then counts the frame for the test hooks. */
    void flip();
    /* Moves the pointer to a point in game pixels. */
    void moveMouse(int32_t x, int32_t y);

    SDL_Window *window() const { return window_; }
    int32_t width() const { return width_; }
    int32_t height() const { return height_; }
    bool fullscreen() const { return fullscreen_; }
    uint64_t frames() const { return frames_; }

private:
    zebDisplay() = default;
    bool create(const zebDisplaySettings &settings);
    void runScript();
    /* Whether the window keeps its picture between presents and shows the
       screen unscaled, so that changed boxes can be copied on their own. */
    bool copiesInPlace() const;
    static int SDLCALL watchWindow(void *display, SDL_Event *event);

    SDL_Window *window_ = nullptr;
    SDL_Renderer *renderer_ = nullptr;
    SDL_Texture *texture_ = nullptr;
    int32_t width_ = 0, height_ = 0;
    bool fullscreen_ = false;
    bool fullPresent_ = true;
    uint64_t frames_ = 0;
    zebDisplayFrameLog frameLog_;
    zebInputScript script_;
};

#endif
