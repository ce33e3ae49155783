/*
 * Gives out cursor handles through the C functions at the end and looks each handle passed to
 * destroy() or select() up in one set before touching it. A handle outlives the SDL cursor behind
 * it: releaseAll() frees the SDL side but leaves the handle in the set with a null pointer, so
 * both methods test that pointer first. The selected handle and the visibility flag are file
 * state, kept apart from SDL's own.
 */
#include "zebCursor.h"

#include "zebSystem.h"

namespace {

zebCursor *currentCursor = nullptr;
bool cursorVisible = true;

/* The largest cursor accepted; SDL cursors are far smaller in practice. */
constexpr int32_t maxCursorSide = 256;

}  // namespace

std::set<zebCursor *> &zebCursor::live() {
    // Handles still held when the library is unloaded go with it.
    struct Registry {
        std::set<zebCursor *> cursors;
        ~Registry() {
            for (zebCursor *cursor : cursors) delete cursor;
        }
    };
    static Registry registry;
    return registry.cursors;
}

// The lookup compares pointer values only, so a handle that is no longer in the set is rejected
// without being dereferenced.
bool zebCursor::known(zebCursor *cursor) { return cursor && live().count(cursor) != 0; }

zebCursor *zebCursor::create(const uint8_t *data, const uint8_t *mask, int32_t w, int32_t h, int32_t hotX,
                             int32_t hotY) {
    // A plane packs eight pixels to a byte, so the width must be a multiple of 8: 32 pixels take 4
    // bytes a row, while 20 is refused.
    bool sizeOk = w > 0 && h > 0 && w % 8 == 0 && w <= maxCursorSide && h <= maxCursorSide;
    bool hotOk = hotX >= 0 && hotY >= 0 && hotX < w && hotY < h;
    if (!data || !mask || !sizeOk || !hotOk || !zebSystem::instance().running()) return nullptr;
    // A video driver without cursors (the headless ones) still gives a handle,
    // so choosing and freeing cursors works the same; it just shows nothing.
    auto *cursor = new zebCursor;
    cursor->sdl = SDL_CreateCursor(data, mask, w, h, hotX, hotY);
    live().insert(cursor);
    return cursor;
}

void zebCursor::destroy(zebCursor *cursor) {
    if (!known(cursor)) return;
    // Cleared before the delete, so that current() cannot return a freed handle.
    if (currentCursor == cursor) currentCursor = nullptr;
    if (cursor->sdl) SDL_FreeCursor(cursor->sdl);
    live().erase(cursor);
    delete cursor;
}

void zebCursor::select(zebCursor *cursor) {
    if (!known(cursor)) return;
    currentCursor = cursor;
    if (cursor->sdl) SDL_SetCursor(cursor->sdl);
}

zebCursor *zebCursor::current() { return currentCursor; }

int32_t zebCursor::show(int32_t show) {
    bool before = cursorVisible;
    if (show >= 0) {
        // The flag changes even while SDL is not running; applyAll() passes it on later.
        cursorVisible = show > 0;
        if (zebSystem::instance().running()) SDL_ShowCursor(cursorVisible ? SDL_ENABLE : SDL_DISABLE);
    }
    return before ? 1 : 0;
}

bool zebCursor::visible() { return cursorVisible; }

void zebCursor::applyAll() { SDL_ShowCursor(cursorVisible ? SDL_ENABLE : SDL_DISABLE); }

void zebCursor::releaseAll() {
    for (zebCursor *cursor : live()) {
        if (cursor->sdl) SDL_FreeCursor(cursor->sdl);
        // Null marks the SDL cursor as gone, so that a later destroy() does not free it a second
        // time.
        cursor->sdl = nullptr;
    }
    currentCursor = nullptr;
}

extern "C" {

ZEB_API zebCursor *zebSDLCreateCursor(const uint8_t *data, const uint8_t *mask, int32_t w, int32_t h, int32_t hotX,
                                      int32_t hotY) {
    return zebCursor::create(data, mask, w, h, hotX, hotY);
}

ZEB_API void zebSDLFreeCursor(zebCursor *cursor) { zebCursor::destroy(cursor); }

ZEB_API void zebSDLSetCursor(zebCursor *cursor) { zebCursor::select(cursor); }

ZEB_API zebCursor *zebSDLGetCursor(void) { return zebCursor::current(); }

ZEB_API int32_t zebSDLShowCursor(int32_t show) { return zebCursor::show(show); }

ZEB_API int32_t zebSDLIsCursorVisible(void) { return zebCursor::visible() ? 1 : 0; }

}  // extern "C"
