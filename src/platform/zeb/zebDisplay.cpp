/*
 * Owns the SDL window, renderer and streaming texture, and carries the screen image to the window
 * through them. present() takes the image's damaged boxes, uploads them to the texture and draws
 * either those boxes or the whole texture; flip() adds the per-frame work around it. A shared
 * flag, fullPresent_, asks for a complete redraw: mode switches, show() and the window event watch
 * set it, and the next present() that draws clears it. The C functions at the end first resolve a
 * display handle through zebSystem and do nothing, or answer null, when that gives none.
 */
#include "zebDisplay.h"

#include "zebImageData.h"
#include "zebRenderer.h"
#include "zebSystem.h"
#include "zebTransformCache.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

constexpr int32_t defaultWidth = 1024, defaultHeight = 768;
constexpr int32_t maxSide = 16384;

// Both sides must lie in 1 to 16384; if either fails, create() replaces both with the default
// size.
bool usableSize(const zebDisplaySettings &settings) {
    return settings.width > 0 && settings.height > 0 && settings.width <= maxSide && settings.height <= maxSide;
}

bool headlessDriver() {
    const char *driver = SDL_GetCurrentVideoDriver();
    return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

}  // namespace

std::unique_ptr<zebDisplay> zebDisplay::open(const zebDisplaySettings &settings) {
    std::unique_ptr<zebDisplay> display(new zebDisplay);
    // On failure the unique_ptr runs the destructor, which releases whatever create() had made so
    // far; hence the null checks there.
    if (!display->create(settings)) return nullptr;
    display->frameLog_.openFromEnvironment();
    display->script_ = zebInputScript::fromEnvironment();
    // Runs the steps due at frame 0, before the first flip.
    display->runScript();
    return display;
}

bool zebDisplay::create(const zebDisplaySettings &settings) {
    bool sized = usableSize(settings);
    width_ = sized ? settings.width : defaultWidth;
    height_ = sized ? settings.height : defaultHeight;
    char title[sizeof settings.title];
    std::copy(std::begin(settings.title), std::end(settings.title), title);
    // The settings' title is a fixed array that may be full to the last byte, so the copy is
    // terminated here by force.
    title[sizeof title - 1] = '\0';

    // Resizable, so that the window offers its maximise command (the game
    // answers it by going full screen); the picture scales to any size.
    window_ = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width_, height_,
                               SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE);
    if (!window_) return false;
    // Without a screen there is nothing for a GPU to do: the headless drivers
    // present in software, into the driver's own frame buffer, rather than
    // load a GL stack they do not need.
    if (headlessDriver())
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    else
        renderer_ = SDL_CreateRenderer(window_, -1, 0);
    // Reached in two cases: a headless driver, where no renderer was tried yet, and a failed first
    // attempt.
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_ || SDL_RenderSetLogicalSize(renderer_, width_, height_) != 0) return false;
    // The presented pixels are opaque (0xFFRRGGBB): copied, never blended, into a texture without
    // alpha, the format of a software window, so that showing it copies rows rather than converts.
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, width_, height_);
    if (!texture_) return false;
    SDL_SetTextureScaleMode(texture_, SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    // The watch holds a raw pointer to this display, so the destructor has to remove it before
    // anything else goes.
    SDL_AddEventWatch(watchWindow, this);
    zebImage *screen = zebImageCreate(width_, height_);
    if (!screen) return false;
    zebRendererSetScreen(screen);
    return true;
}

zebDisplay::~zebDisplay() {
    SDL_DelEventWatch(watchWindow, this);
    zebRendererSetScreen(nullptr);
    // Taken down in reverse order of creation: the texture belongs to the renderer, and the
    // renderer draws into the window.
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
}

void zebDisplay::setMode(int32_t mode) {
    if (mode == zebModeFullscreen) {
        SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
        fullscreen_ = true;
    } else if (mode == zebModeWindow) {
        // Full screen is left and maximising undone before the size is set, so that the size
        // applies to an ordinary window.
        SDL_SetWindowFullscreen(window_, 0);
        if (SDL_GetWindowFlags(window_) & SDL_WINDOW_MAXIMIZED) SDL_RestoreWindow(window_);
        SDL_SetWindowSize(window_, width_, height_);
        fullscreen_ = false;
    }
    // Also reached for a mode that is neither of the two: the window stays as it is, but is
    // redrawn in full.
    fullPresent_ = true;
    zebSystem::instance().events().translator().setFullscreen(fullscreen_);
}

void zebDisplay::show(bool shown) {
    fullPresent_ = true;
    if (shown)
        SDL_ShowWindow(window_);
    else
        SDL_HideWindow(window_);
}

int SDLCALL zebDisplay::watchWindow(void *display, SDL_Event *event) {
    auto *self = static_cast<zebDisplay *>(display);
    // A watch sees the events of every window, so the window ID is compared before the flag is
    // set.
    if (event->type == SDL_WINDOWEVENT && event->window.windowID == SDL_GetWindowID(self->window_) &&
        (event->window.event == SDL_WINDOWEVENT_EXPOSED || event->window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
         event->window.event == SDL_WINDOWEVENT_RESTORED))
        self->fullPresent_ = true;
    // SDL ignores what an event watch returns; the event is queued either way.
    return 1;
}

bool zebDisplay::copiesInPlace() const {
    // Asked anew at each partial present, because the user can resize the window at any time. With
    // an output exactly the size of the screen the logical scale is 1, so a texture rectangle and
    // its place in the window are the same.
    SDL_RendererInfo info{};
    int w = 0, h = 0;
    return SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) &&
           SDL_GetRendererOutputSize(renderer_, &w, &h) == 0 && w == width_ && h == height_;
}

void zebDisplay::present() {
    zebImageData *screen = zebImageData::of(zebRendererScreen());
    const bool fits = screen && screen->image()->w == width_ && screen->image()->h == height_;
    // The damage is taken even when a full present follows, since the full box covers it and it
    // would otherwise be uploaded again next time. If the screen image is missing or of another
    // size, nothing is uploaded, and a full present shows the texture as it stands.
    std::vector<zebBox> boxes = fits ? screen->takeDamage() : std::vector<zebBox>{};
    if (fits && fullPresent_) boxes = {screen->bounds()};
    if (boxes.empty() && !fullPresent_) return;
    std::vector<SDL_Rect> rects;
    for (const zebBox &box : boxes) {
        int32_t pitch = 0;
        const uint32_t *pixels = screen->presentPixels(box, &pitch);
        if (!pixels) continue;
        rects.push_back({box.x0, box.y0, int(box.width()), int(box.height())});
        // The upload is finished for each box before the next one is asked for, so only one pixel
        // pointer is in use at a time.
        SDL_UpdateTexture(texture_, &rects.back(), pixels, pitch);
    }
    // A software window keeps its picture: only the changed boxes are copied, unscaled. Otherwise
    // the whole texture is shown, over black where the picture does not fill the window.
    if (!fullPresent_ && copiesInPlace()) {
        for (const SDL_Rect &rect : rects) SDL_RenderCopy(renderer_, texture_, &rect, &rect);
    } else {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    }
    SDL_RenderPresent(renderer_);
    // Cleared only after drawing, so a request made earlier holds until a present has served it.
    fullPresent_ = false;
}

void zebDisplay::flip() {
    present();
    // Copies kept for the images of this frame go with it.
    zebTransformCache::instance().clear();
    // Counted before the log and the script, so both see the first flip as frame 1.
    ++frames_;
    frameLog_.write(frames_, zebSystem::instance().timers().now());
    runScript();
}

void zebDisplay::runScript() {
    script_.runDue(
        frames_,
        [](const zebEvent &event) {
            return zebSystem::instance().events().push(event, zebEventQueue::Origin::Injected);
        },
        [](const std::string &path) {
            if (!zebImageSavePng(zebRendererScreen(), path.c_str()))
                std::fprintf(stderr, "ZEB_INPUT_SCRIPT: cannot save the screen as %s\n", path.c_str());
        });
}

void zebDisplay::moveMouse(int32_t x, int32_t y) {
    // Clamped to the last pixel of the screen: at a width of 1024, an x of 1024 or more becomes
    // 1023.
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    int windowX = x, windowY = y;
    // SDL warps in window coordinates, which differ from game pixels when the picture is scaled:
    // in a window twice the screen's size, without borders, 100 becomes 200. The input state below
    // keeps the game pixels.
    SDL_RenderLogicalToWindow(renderer_, float(x), float(y), &windowX, &windowY);
    SDL_WarpMouseInWindow(window_, windowX, windowY);
    zebSystem::instance().input().setPointer(x, y);
}

extern "C" {

ZEB_API zebDisplay *zebSDLOpenDisplay(int32_t x, int32_t y, int32_t bitsPerPixel, int32_t flags) {
    (void)x, (void)y, (void)bitsPerPixel, (void)flags;  // the open-display callback decides
    return zebSystem::instance().openDisplay();
}

ZEB_API void zebSDLCloseDisplay(zebDisplay *display) { zebSystem::instance().closeDisplay(display); }

ZEB_API void zebSDLDisplayMode(zebDisplay *display, int32_t mode) {
    if (zebDisplay *open = zebSystem::instance().display(display)) open->setMode(mode);
}

ZEB_API void zebSDLSetActiveDisplay(zebDisplay *display) { zebSystem::instance().setActiveDisplay(display); }

ZEB_API zebDisplay *zebSDLGetActiveDisplay(void) { return zebSystem::instance().activeDisplay(); }

ZEB_API void zebSDLUpdateRect(zebDisplay *display, int32_t x, int32_t y, int32_t w, int32_t h) {
    (void)x, (void)y, (void)w, (void)h;  // what was drawn is presented, wherever it is
    if (zebDisplay *open = zebSystem::instance().display(display)) open->present();
}

ZEB_API void zebSDLUpdateRects(zebDisplay *display, int32_t count, const int32_t *rects) {
    (void)rects;
    // A count of zero or less presents nothing; otherwise the rectangles do not matter, as
    // present() goes by the recorded damage.
    if (zebDisplay *open = zebSystem::instance().display(display); open && count > 0) open->present();
}

ZEB_API void zebSDLFlip(zebDisplay *display) {
    if (zebDisplay *open = zebSystem::instance().display(display)) open->flip();
}

ZEB_API void zebSDLShowDisplay(zebDisplay *display, int32_t show) {
    if (zebDisplay *open = zebSystem::instance().display(display)) open->show(show != 0);
}

ZEB_API void zebSDLWINSetWindowClassCallback(zebWindowClassFn callback, void *user) {
    zebSystem::instance().setWindowClassCallback(callback, user);
}

ZEB_API void zebSDLWINSetOpenDisplayCallback(zebOpenDisplayFn callback, void *user) {
    zebSystem::instance().setOpenDisplayCallback(callback, user);
}

ZEB_API void *zebSDLWINGetDisplayHWND(zebDisplay *display) {
    zebDisplay *open = zebSystem::instance().display(display);
    return open ? open->window() : nullptr;
}

ZEB_API void zebSDLMoveMouse(int32_t x, int32_t y) {
    // With no active display there is no window to warp in and no size to clamp to, so the
    // position is only recorded, with negative values raised to 0.
    if (zebDisplay *open = zebSystem::instance().display(zebSystem::instance().activeDisplay()))
        open->moveMouse(x, y);
    else
        zebSystem::instance().input().setPointer(std::max(x, 0), std::max(y, 0));
}

}  // extern "C"
