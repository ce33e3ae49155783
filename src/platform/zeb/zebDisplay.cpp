#include "zebDisplay.h"

#include "zebRenderer.h"
#include "zebSystem.h"
#include "zebTimer.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

constexpr int32_t defaultWidth = 1024, defaultHeight = 768;
constexpr int32_t maxSide = 16384;

bool usableSize(const zebDisplaySettings &settings)
{
    return settings.width > 0 && settings.height > 0 && settings.width <= maxSide && settings.height <= maxSide;
}

bool headlessDriver()
{
    const char *driver = SDL_GetCurrentVideoDriver();
    return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

} // namespace

std::unique_ptr<zebDisplay> zebDisplay::open(const zebDisplaySettings &settings)
{
    std::unique_ptr<zebDisplay> display(new zebDisplay);
    if (!display->create(settings))
        return nullptr;
    display->frameLog_.openFromEnvironment();
    display->script_ = zebInputScript::fromEnvironment();
    display->runScript();
    return display;
}

bool zebDisplay::create(const zebDisplaySettings &settings)
{
    bool sized = usableSize(settings);
    width_ = sized ? settings.width : defaultWidth;
    height_ = sized ? settings.height : defaultHeight;
    char title[sizeof settings.title];
    std::copy(std::begin(settings.title), std::end(settings.title), title);
    title[sizeof title - 1] = '\0';

    // Resizable, so that the window offers its maximise command (the game
    // answers it by going full screen); the picture scales to any size.
    window_ = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width_, height_,
                               SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE);
    if (!window_)
        return false;
    // Without a screen there is nothing for a GPU to do: the headless drivers
    // present in software, into the driver's own frame buffer, rather than
    // load a GL stack they do not need.
    if (headlessDriver())
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    else
        renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (!renderer_)
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_ || SDL_RenderSetLogicalSize(renderer_, width_, height_) != 0)
        return false;
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width_, height_);
    if (!texture_)
        return false;
    SDL_SetTextureScaleMode(texture_, SDL_ScaleModeLinear);
    zebImage *screen = zebImageCreate(width_, height_);
    if (!screen)
        return false;
    zebRendererSetScreen(screen);
    return true;
}

zebDisplay::~zebDisplay()
{
    zebRendererSetScreen(nullptr);
    if (texture_)
        SDL_DestroyTexture(texture_);
    if (renderer_)
        SDL_DestroyRenderer(renderer_);
    if (window_)
        SDL_DestroyWindow(window_);
}

void zebDisplay::setMode(int32_t mode)
{
    if (mode == zebModeFullscreen) {
        SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
        fullscreen_ = true;
    } else if (mode == zebModeWindow) {
        SDL_SetWindowFullscreen(window_, 0);
        if (SDL_GetWindowFlags(window_) & SDL_WINDOW_MAXIMIZED)
            SDL_RestoreWindow(window_);
        SDL_SetWindowSize(window_, width_, height_);
        fullscreen_ = false;
    }
    zebSystem::instance().events().translator().setFullscreen(fullscreen_);
}

void zebDisplay::show(bool shown)
{
    if (shown)
        SDL_ShowWindow(window_);
    else
        SDL_HideWindow(window_);
}

void zebDisplay::present()
{
    zebImage *screen = zebRendererScreen();
    int32_t pitch = 0;
    const uint32_t *pixels = zebImagePresentPixels(screen, &pitch);
    if (pixels && screen->w == width_ && screen->h == height_)
        SDL_UpdateTexture(texture_, nullptr, pixels, pitch);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
}

void zebDisplay::flip()
{
    present();
    ++frames_;
    frameLog_.write(frames_, zebTimer::ticks());
    runScript();
}

void zebDisplay::runScript()
{
    script_.runDue(
        frames_,
        [](const zebEvent &event) { zebSystem::instance().events().push(event, zebEventQueue::Origin::Injected); },
        [](const std::string &path) {
            if (!zebImageSavePng(zebRendererScreen(), path.c_str()))
                std::fprintf(stderr, "ZEB_INPUT_SCRIPT: cannot save the screen as %s\n", path.c_str());
        });
}

void zebDisplay::moveMouse(int32_t x, int32_t y)
{
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    int windowX = x, windowY = y;
    SDL_RenderLogicalToWindow(renderer_, float(x), float(y), &windowX, &windowY);
    SDL_WarpMouseInWindow(window_, windowX, windowY);
    zebSystem::instance().input().setPointer(x, y);
}

extern "C" {

ZEB_API zebDisplay *zebSDLOpenDisplay(int32_t x, int32_t y, int32_t bitsPerPixel, int32_t flags)
{
    (void)x, (void)y, (void)bitsPerPixel, (void)flags; // the open-display callback decides
    return zebSystem::instance().openDisplay();
}

ZEB_API void zebSDLCloseDisplay(zebDisplay *display)
{
    zebSystem::instance().closeDisplay(display);
}

ZEB_API void zebSDLDisplayMode(zebDisplay *display, int32_t mode)
{
    if (zebDisplay *open = zebSystem::instance().display(display))
        open->setMode(mode);
}

ZEB_API void zebSDLSetActiveDisplay(zebDisplay *display)
{
    zebSystem::instance().setActiveDisplay(display);
}

ZEB_API zebDisplay *zebSDLGetActiveDisplay(void)
{
    return zebSystem::instance().activeDisplay();
}

ZEB_API void zebSDLUpdateRect(zebDisplay *display, int32_t x, int32_t y, int32_t w, int32_t h)
{
    (void)x, (void)y, (void)w, (void)h; // the whole screen is presented each time
    if (zebDisplay *open = zebSystem::instance().display(display))
        open->present();
}

ZEB_API void zebSDLUpdateRects(zebDisplay *display, int32_t count, const int32_t *rects)
{
    (void)rects;
    if (zebDisplay *open = zebSystem::instance().display(display); open && count > 0)
        open->present();
}

ZEB_API void zebSDLFlip(zebDisplay *display)
{
    if (zebDisplay *open = zebSystem::instance().display(display))
        open->flip();
}

ZEB_API void zebSDLShowDisplay(zebDisplay *display, int32_t show)
{
    if (zebDisplay *open = zebSystem::instance().display(display))
        open->show(show != 0);
}

ZEB_API void zebSDLWINSetWindowClassCallback(zebWindowClassFn callback, void *user)
{
    zebSystem::instance().setWindowClassCallback(callback, user);
}

ZEB_API void zebSDLWINSetOpenDisplayCallback(zebOpenDisplayFn callback, void *user)
{
    zebSystem::instance().setOpenDisplayCallback(callback, user);
}

ZEB_API void *zebSDLWINGetDisplayHWND(zebDisplay *display)
{
    zebDisplay *open = zebSystem::instance().display(display);
    return open ? open->window() : nullptr;
}

ZEB_API void zebSDLMoveMouse(int32_t x, int32_t y)
{
    if (zebDisplay *open = zebSystem::instance().display(zebSystem::instance().activeDisplay()))
        open->moveMouse(x, y);
    else
        zebSystem::instance().input().setPointer(std::max(x, 0), std::max(y, 0));
}

} // extern "C"
