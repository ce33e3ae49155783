#include "zebSystem.h"

#include "zebCursor.h"
#include "zebRenderer.h"

#include <mutex>

namespace {

constexpr uint32_t subsystems = SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_EVENTS;

/* Stops what the library started. The audio layer shares the process's SDL,
   so SDL as a whole is shut down only when nothing else still runs on it. */
void quitSdl() {
    SDL_QuitSubSystem(subsystems);
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

}  // namespace

zebSystem &zebSystem::instance() {
    static zebSystem system;
    return system;
}

bool zebSystem::start() {
    if (running_) return true;
    // Closing the window is the game's quit event, once; SDL's own quit event
    // then only comes from SIGINT and SIGTERM.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    if (SDL_InitSubSystem(subsystems) != 0) return false;
    timers_.start();
    if (!events_.start(timers_.virtualClock())) {
        quitSdl();
        return false;
    }
    zebCursor::applyAll();
    running_ = true;
    return true;
}

void zebSystem::stop() {
    if (!running_) return;
    {
        std::unique_lock guard(pushLock_);
        running_ = false;
    }
    events_.stop();
    zebRendererShutdown();
    display_.reset();
    active_ = nullptr;
    zebCursor::releaseAll();
    quitSdl();
    timers_.forgetAll();
}

bool zebSystem::push(const zebEvent &event) {
    std::shared_lock guard(pushLock_);
    return running_ && events_.push(event, zebEventQueue::Origin::Pushed);
}

void zebSystem::setWindowClassCallback(zebWindowClassFn callback, void *user) {
    windowClassCallback_ = callback;
    windowClassUser_ = user;
}

void zebSystem::setOpenDisplayCallback(zebOpenDisplayFn callback, void *user) {
    openDisplayCallback_ = callback;
    openDisplayUser_ = user;
}

zebDisplaySettings zebSystem::askSettings() const {
    // The window class carries Windows resources (an icon number) that have no
    // use here; the callback is still called, as the game expects.
    zebWindowClass windowClass{};
    if (windowClassCallback_) windowClassCallback_(windowClassUser_, &windowClass);
    zebDisplaySettings settings{};
    settings.width = 1024;
    settings.height = 768;
    settings.bitsPerPixel = 32;
    if (openDisplayCallback_) openDisplayCallback_(openDisplayUser_, &settings);
    return settings;
}

zebDisplay *zebSystem::openDisplay() {
    if (!running_) return nullptr;
    if (display_) return display_.get();
    display_ = zebDisplay::open(askSettings());
    if (!display_) return nullptr;
    events_.translator().setBounds(display_->width(), display_->height());
    events_.translator().setFullscreen(false);
    active_ = display_.get();
    return active_;
}

void zebSystem::closeDisplay(zebDisplay *display) {
    if (!display || display != display_.get()) return;
    if (active_ == display) active_ = nullptr;
    display_.reset();
}

zebDisplay *zebSystem::display(zebDisplay *display) const {
    return display && display == display_.get() ? display : nullptr;
}

void zebSystem::setActiveDisplay(zebDisplay *display) {
    if (!display || display == display_.get()) active_ = display;
}

extern "C" {

ZEB_API int32_t SDLInitialize(const char *options) {
    (void)options;  // the game passes an empty text
    return zebSystem::instance().start() ? 1 : 0;
}

ZEB_API void SDLTerminate(void) { zebSystem::instance().stop(); }

}  // extern "C"
