/*
 * Runs a generator program to its end, and decodes PNG files into RGBA rows that checks can index
 * by pixel.
 */
#include "GeneratorRun.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

TestProcessResult runGenerator(const std::string &name, const std::vector<std::string> &args) {
    TestProcess process(std::string(QUENTHIRA_BIN_DIR) + "/" + name, args);
    process.start();
    return process.wait(std::chrono::seconds(60));
}

RgbaPixels loadPng(const std::string &path) {
    RgbaPixels pixels;
    SDL_Surface *loaded = IMG_Load(path.c_str());
    if (!loaded) return pixels;
    // RGBA32 means red, green, blue, alpha in memory order on any platform, which alpha() relies
    // on when it reads byte 3.
    SDL_Surface *rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return pixels;
    pixels.width = rgba->w;
    pixels.height = rgba->h;
    pixels.bytes.resize(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
    // Rows are copied one at a time because a surface's pitch may exceed width times 4, while
    // bytes has no padding.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&pixels.bytes[static_cast<std::size_t>(y) * rgba->w * 4],
                    static_cast<const std::uint8_t *>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * 4);
    SDL_FreeSurface(rgba);
    return pixels;
}
