#include "osMessageBox.h"

#include "osText.h"

#include <SDL.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

bool isHeadlessDriver(const char *driver) {
    return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

// A box needs a desktop; a headless run (tests, CI) must never wait on an invisible modal box.
bool canShowBox() {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) return false;
    if (isHeadlessDriver(std::getenv("SDL_VIDEODRIVER"))) return false;
    return !(SDL_WasInit(SDL_INIT_VIDEO) && isHeadlessDriver(SDL_GetCurrentVideoDriver()));
}

}  // namespace

void osMessageBox(std::u16string_view caption, std::u16string_view text) {
    const std::string message = osToUtf8(text);
    std::fprintf(stderr, "%s\n", message.c_str());
    std::fflush(stderr);
    if (canShowBox()) {
        // The box is a courtesy; when it cannot be shown the text above is what remains.
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, osToUtf8(caption).c_str(), message.c_str(), nullptr);
    }
}
