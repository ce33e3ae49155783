// What the scene benchmarks share: the real platform library beside the game, translucent
// test textures, and one frame of the game's loop (update, invalidate, render when dirty).
#pragma once
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "osPaths.h"
#include "osText.h"
#include "xuiDocument.h"
#include "xuiDrawContext.h"
#include "xuiEvent.h"
#include "xuiEventTraversal.h"
#include "xuiInvalidateTraversal.h"
#include "xuiRenderingTraversal.h"
#include "xuiTexture.h"
#include "xuiUpdateTraversal.h"
#include "zeb.h"
#include "zebvfs.h"

// Benchmarks live in bench/, the platform library in bin/ beside the game.
inline void benchBindPlatform() {
    static const bool bound = [] {
        const std::string exe = osExecutablePath();
        zebBindLibrary(exe.substr(0, exe.rfind('/')) + "/../bin/libzeb.so");
        zebStart();
        return true;
    }();
    (void)bound;
}

// The game's packed archive beside the game, mounted once as the default mount.
inline void benchMountArchive() {
    static const bool mounted = [] {
        const std::string exe = osExecutablePath();
        zebvfsMountArchive(u"archive", osToUtf16(exe.substr(0, exe.rfind('/')) + "/../bin/data/Quenthira5.z"));
        zebvfsSetDefaultMount(u"archive");
        return true;
    }();
    (void)mounted;
}

// A 1024 x 768 display on the headless video driver (unless one is chosen), opened once; its
// screen is the current render target.
inline zebDisplay *benchDisplay() {
    static zebDisplay *const display = [] {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        benchBindPlatform();
        zebWINSetOpenDisplayCallback(
            [](void *, zebDisplaySettings *settings) {
                settings->width = 1024;
                settings->height = 768;
                settings->bitsPerPixel = 32;
                std::strcpy(settings->title, "bench");
            },
            nullptr);
        return zebOpenDisplay();
    }();
    return display;
}

// A size x size texture whose alpha rises from left to right, tinted by shade.
inline xuiTexture *benchTranslucentTexture(int size, int shade) {
    auto *texture = new xuiTexture;
    texture->create(size, size);
    zebImage *image = texture->image();
    zebLockTexture(image);
    auto *pixels = static_cast<uint32_t *>(image->pixels);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            pixels[y * image->pitch / 4 + x] = (uint32_t(x * 255 / size) << 24) | (0x40u << (shade * 4)) | 0x202020u;
    zebUnlockTexture(image);
    return texture;
}

// One frame of the game's loop over a document.
inline void benchFrame(xuiDocument &document, xuiDrawContext &context, float dt) {
    xuiUpdateTraversal(dt).apply(&document);
    xuiInvalidateTraversal().apply(&document);
    if (document.isDirty()) xuiRenderingTraversal(context).apply(&document);
}

// A left-button press or a motion of the mouse at (x, y), handed to the document as the
// platform would hand it.
inline void benchMouse(xuiDocument &document, xuiEventType type, int x, int y) {
    zebEvent platform{};
    if (type == xuiEventMouseMotion) {
        platform.motion.type = zebEventMouseMotion;
        platform.motion.x = uint16_t(x);
        platform.motion.y = uint16_t(y);
    } else {
        platform.button.type = zebEventMouseButtonDown;
        platform.button.button = 1;
        platform.button.x = uint16_t(x);
        platform.button.y = uint16_t(y);
    }
    xuiEventTraversal(xuiConvertEvent(platform)).apply(&document);
}
