// The platform library binding: the table of its 63 entry points, bound by name when the library
// is loaded, and the thin wrappers through which the engine and the game call it. Every wrapper
// checks the table and its slot first and does nothing (answering 0 or null) while unbound.
#pragma once
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>

#include "zebPlatform.h"

// The 63 entry points in slot order; each slot is bound by the export of the same name.
// clang-format off
#define ZEB_SLOTS(X) \
    X(SDLInitialize) \
    X(SDLTerminate) \
    X(zebSDLSetCallBacksForRWOps) \
    X(zebSDLOpenDisplay) \
    X(zebSDLCloseDisplay) \
    X(zebSDLDisplayMode) \
    X(zebSDLSetActiveDisplay) \
    X(zebSDLGetActiveDisplay) \
    X(zebSDLUpdateRect) \
    X(zebSDLUpdateRects) \
    X(zebSDLFlip) \
    X(zebSDLShowDisplay) \
    X(zebSDLWINSetWindowClassCallback) \
    X(zebSDLWINSetOpenDisplayCallback) \
    X(zebSDLWINGetDisplayHWND) \
    X(zebSDLSetRenderTarget) \
    X(zebSDLGetRenderTarget) \
    X(zebSDLClearColor) \
    X(zebSDLClear) \
    X(zebSDLSetClipRect) \
    X(zebSDLGetClipRect) \
    X(zebSDLDrawGeometry) \
    X(zebSDLDrawGeometries) \
    X(zebSDLEnable) \
    X(zebSDLDisable) \
    X(zebSDLBlendMode) \
    X(zebSDLStretchMode) \
    X(zebSDLFlushTextureCache) \
    X(zebSDLTextureCacheSize) \
    X(zebSDLBindTexture) \
    X(zebSDLGetModState) \
    X(zebSDLGetKeyState) \
    X(zebSDLGetMouseState) \
    X(zebSDLMoveMouse) \
    X(zebSDLCreateCursor) \
    X(zebSDLFreeCursor) \
    X(zebSDLSetCursor) \
    X(zebSDLGetCursor) \
    X(zebSDLShowCursor) \
    X(zebSDLIsCursorVisible) \
    X(zebSDLPollEvents) \
    X(zebSDLWaitEvent) \
    X(zebSDLPushEvent) \
    X(zebSDLAddEventFilter) \
    X(zebSDLRemoveEventFilter) \
    X(zebSDLCreateTexture) \
    X(zebSDLCreateTextureFrom) \
    X(zebSDLLoadTexture) \
    X(zebSDLSaveTexture) \
    X(zebSDLFreeTexture) \
    X(zebSDLLockTexture) \
    X(zebSDLUnlockTexture) \
    X(zebSDLRotateTexture) \
    X(zebSDLScaleTexture) \
    X(zebSDLTransformTexture) \
    X(zebSDLGetTicks) \
    X(zebSDLSleep) \
    X(zebSDLSetTimer) \
    X(zebSDLRemoveTimer) \
    X(zebSDLDecodeTexture) \
    X(zebSDLMakeTexture) \
    X(zebSDLPrepareTransformTexture) \
    X(zebSDLPrepareRenderTarget)
// clang-format on

struct zebFunctionTable {
#define ZEB_SLOT(name) decltype(&::name) name = nullptr;
    ZEB_SLOTS(ZEB_SLOT)
#undef ZEB_SLOT
};

// Points at the table while the library may be called; null once it is unbound.
extern zebFunctionTable *theZebFunctionTable;

// Loads "libzeb.so" from the executable's folder and binds every slot in order, then registers
// the virtual file system's open, seek, read, write and close with the library. Throws Exception
// "unable to load library" or "unable to obtain function pointer address" (source "zeb"); the
// slots bound before a missing one stay filled until zebUnbind.
void zebBind();
// The same for a library at the given path (tests bind stand-in libraries with it).
void zebBindLibrary(const std::string &libraryPath);
// Starts the library: reads the tick count once, then initialises it. 0: the display driver
// failed to start.
int32_t zebStart();
// Terminates and frees the library and clears every slot; the wrappers become no-ops.
void zebUnbind();

// Calls a slot when the table and the slot exist; otherwise answers the zero of its result type.
template <auto Slot, typename... Args>
auto zebCall(Args &&...args) {
    using Fn = std::remove_reference_t<decltype(std::declval<zebFunctionTable &>().*Slot)>;
    using Result = std::invoke_result_t<Fn, Args...>;
    const zebFunctionTable *table = theZebFunctionTable;
    if (!table || !(table->*Slot)) {
        if constexpr (std::is_void_v<Result>)
            return;
        else
            return Result{};
    }
    return (table->*Slot)(std::forward<Args>(args)...);
}

// ---- the tick timer ---------------------------------------------------------------------------

// The event the tick timer pushes: type 24, then 1, 0, 0.
extern zebEvent theTickEvent;
// The timer callback: pushes a copy of theTickEvent and keeps the interval.
uint32_t xuiTickCallback(void *user, uint32_t interval);

// A 33 ms timer calling xuiTickCallback; the id is kept for zebStopTickTimer. 0: no timer.
int32_t zebStartTickTimer();
void zebStopTickTimer();
// Removes up to 10 queued tick events into buffer (room for 10) and answers how many.
inline int32_t zebDrainTickEvents(zebEvent *buffer) {
    return zebCall<&zebFunctionTable::zebSDLPollEvents>(buffer, 10, int32_t(zebPollGet), int32_t(zebEventUser));
}
inline int32_t zebPushTickEvent() { return zebCall<&zebFunctionTable::zebSDLPushEvent>(&theTickEvent); }

// ---- display ------------------------------------------------------------------------------------

inline zebDisplay *zebOpenDisplay() { return zebCall<&zebFunctionTable::zebSDLOpenDisplay>(0, 0, 32, 0); }
inline void zebCloseDisplay(zebDisplay *display) { zebCall<&zebFunctionTable::zebSDLCloseDisplay>(display); }
inline void zebDisplayMode(zebDisplay *display, int32_t mode) {
    zebCall<&zebFunctionTable::zebSDLDisplayMode>(display, mode);
}
inline void zebSetActiveDisplay(zebDisplay *display) { zebCall<&zebFunctionTable::zebSDLSetActiveDisplay>(display); }
inline zebDisplay *zebGetActiveDisplay() { return zebCall<&zebFunctionTable::zebSDLGetActiveDisplay>(); }
inline void zebUpdateRect(zebDisplay *display, int32_t x, int32_t y, int32_t w, int32_t h) {
    zebCall<&zebFunctionTable::zebSDLUpdateRect>(display, x, y, w, h);
}
inline void zebUpdateRects(zebDisplay *display, int32_t count, const int32_t *rects) {
    zebCall<&zebFunctionTable::zebSDLUpdateRects>(display, count, rects);
}
inline void zebFlip(zebDisplay *display) { zebCall<&zebFunctionTable::zebSDLFlip>(display); }
inline void zebShowDisplay(zebDisplay *display) { zebCall<&zebFunctionTable::zebSDLShowDisplay>(display, 1); }
inline void zebWINSetWindowClassCallback(zebWindowClassFn callback, void *user) {
    zebCall<&zebFunctionTable::zebSDLWINSetWindowClassCallback>(callback, user);
}
inline void zebWINSetOpenDisplayCallback(zebOpenDisplayFn callback, void *user) {
    zebCall<&zebFunctionTable::zebSDLWINSetOpenDisplayCallback>(callback, user);
}
inline void *zebWINGetDisplayHWND(zebDisplay *display) {
    return zebCall<&zebFunctionTable::zebSDLWINGetDisplayHWND>(display);
}

// ---- drawing ------------------------------------------------------------------------------------

inline zebImage *zebSetRenderTarget(zebImage *image) {
    return zebCall<&zebFunctionTable::zebSDLSetRenderTarget>(image);
}
inline zebImage *zebGetRenderTarget() { return zebCall<&zebFunctionTable::zebSDLGetRenderTarget>(); }
inline void zebClearColor(uint32_t color) { zebCall<&zebFunctionTable::zebSDLClearColor>(color); }
inline void zebClear() { zebCall<&zebFunctionTable::zebSDLClear>(); }
inline void zebSetClipRect(int32_t x, int32_t y, int32_t w, int32_t h) {
    zebCall<&zebFunctionTable::zebSDLSetClipRect>(x, y, w, h);
}
inline void zebGetClipRect(int32_t *x, int32_t *y, int32_t *w, int32_t *h) {
    zebCall<&zebFunctionTable::zebSDLGetClipRect>(x, y, w, h);
}
inline void zebDrawGeometry(const zebGeometry *geometry) { zebCall<&zebFunctionTable::zebSDLDrawGeometry>(geometry); }
inline void zebDrawGeometries(const zebGeometry *geometries, int32_t count) {
    zebCall<&zebFunctionTable::zebSDLDrawGeometries>(geometries, count);
}
inline void zebEnable(uint32_t options) { zebCall<&zebFunctionTable::zebSDLEnable>(options); }
inline void zebDisable(uint32_t options) { zebCall<&zebFunctionTable::zebSDLDisable>(options); }
inline void zebBlendMode(int32_t source, int32_t destination) {
    zebCall<&zebFunctionTable::zebSDLBlendMode>(source, destination);
}
inline void zebStretchMode(int32_t mode) { zebCall<&zebFunctionTable::zebSDLStretchMode>(mode); }
inline void zebFlushTextureCache() { zebCall<&zebFunctionTable::zebSDLFlushTextureCache>(); }
inline void zebTextureCacheSize(int32_t bytes) { zebCall<&zebFunctionTable::zebSDLTextureCacheSize>(bytes); }
inline void zebBindTexture(zebImage *image) { zebCall<&zebFunctionTable::zebSDLBindTexture>(image); }

// ---- keyboard, mouse and cursors ----------------------------------------------------------------

inline int32_t zebGetModState() { return zebCall<&zebFunctionTable::zebSDLGetModState>(); }
inline const uint8_t *zebGetKeyState(int32_t *count) { return zebCall<&zebFunctionTable::zebSDLGetKeyState>(count); }
inline uint32_t zebGetMouseState(int32_t *x, int32_t *y) {
    return zebCall<&zebFunctionTable::zebSDLGetMouseState>(x, y);
}
inline void zebMoveMouse(int32_t x, int32_t y) { zebCall<&zebFunctionTable::zebSDLMoveMouse>(x, y); }
// A 32 x 32 cursor from two bit planes.
inline zebCursor *zebCreateCursor(const uint8_t *data, const uint8_t *mask, int32_t hotX, int32_t hotY) {
    return zebCall<&zebFunctionTable::zebSDLCreateCursor>(data, mask, 32, 32, hotX, hotY);
}
inline void zebFreeCursor(zebCursor *cursor) { zebCall<&zebFunctionTable::zebSDLFreeCursor>(cursor); }
inline void zebSetCursor(zebCursor *cursor) { zebCall<&zebFunctionTable::zebSDLSetCursor>(cursor); }
inline zebCursor *zebGetCursor() { return zebCall<&zebFunctionTable::zebSDLGetCursor>(); }
inline int32_t zebShowCursor(int32_t show) { return zebCall<&zebFunctionTable::zebSDLShowCursor>(show); }
inline int32_t zebIsCursorVisible() { return zebCall<&zebFunctionTable::zebSDLIsCursorVisible>(); }

// ---- events ---------------------------------------------------------------------------------------

inline int32_t zebPollEvents(zebEvent *buffer, int32_t count, int32_t action, int32_t type) {
    return zebCall<&zebFunctionTable::zebSDLPollEvents>(buffer, count, action, type);
}
inline int32_t zebWaitEvent(zebEvent *event) { return zebCall<&zebFunctionTable::zebSDLWaitEvent>(event); }
inline int32_t zebPushEvent(const zebEvent *event) { return zebCall<&zebFunctionTable::zebSDLPushEvent>(event); }
inline void zebAddEventFilter(zebEventFilterFn filter, void *user) {
    zebCall<&zebFunctionTable::zebSDLAddEventFilter>(filter, user);
}
inline void zebRemoveEventFilter(zebEventFilterFn filter) {
    zebCall<&zebFunctionTable::zebSDLRemoveEventFilter>(filter);
}

// ---- textures -------------------------------------------------------------------------------------

// A new 32-bit ARGB image, reference count 0.
inline zebImage *zebCreateTexture(int32_t w, int32_t h) {
    return zebCall<&zebFunctionTable::zebSDLCreateTexture>(w, h, 32, 0xff0000u, 0xff00u, 0xffu, 0xff000000u);
}
inline zebImage *zebCreateTextureFrom(void *pixels, int32_t w, int32_t h, int32_t depth, int32_t pitch, uint32_t rmask,
                                      uint32_t gmask, uint32_t bmask, uint32_t amask) {
    return zebCall<&zebFunctionTable::zebSDLCreateTextureFrom>(pixels, w, h, depth, pitch, rmask, gmask, bmask, amask);
}
// Loads an image through the virtual file system; null on failure.
inline zebImage *zebLoadTexture(const char16_t *path) { return zebCall<&zebFunctionTable::zebSDLLoadTexture>(path); }
// Any thread, once the library is bound.
inline zebDecodedTexture *zebDecodeTexture(const uint8_t *bytes, int64_t size) {
    return zebCall<&zebFunctionTable::zebSDLDecodeTexture>(bytes, size);
}
inline zebImage *zebMakeTexture(zebDecodedTexture *decoded) {
    return zebCall<&zebFunctionTable::zebSDLMakeTexture>(decoded);
}
inline int32_t zebSaveTexture(zebImage *image, const char16_t *diskPath) {
    return zebCall<&zebFunctionTable::zebSDLSaveTexture>(image, diskPath);
}
inline void zebFreeTexture(zebImage *image) { zebCall<&zebFunctionTable::zebSDLFreeTexture>(image); }
inline int32_t zebLockTexture(zebImage *image) { return zebCall<&zebFunctionTable::zebSDLLockTexture>(image); }
inline void zebUnlockTexture(zebImage *image) { zebCall<&zebFunctionTable::zebSDLUnlockTexture>(image); }
// Smoothed copies; null while unbound.
inline zebImage *zebRotateTexture(zebImage *image, double degrees) {
    return zebCall<&zebFunctionTable::zebSDLRotateTexture>(image, degrees, 1);
}
inline zebImage *zebScaleTexture(zebImage *image, double scaleX, double scaleY) {
    return zebCall<&zebFunctionTable::zebSDLScaleTexture>(image, scaleX, scaleY, 1);
}
inline zebImage *zebTransformTexture(zebImage *image, double degrees, double scaleX, double scaleY) {
    return zebCall<&zebFunctionTable::zebSDLTransformTexture>(image, degrees, scaleX, scaleY, 1);
}
// Starts making ahead the copy that zebTransformTexture (or the rotation or the scale with the other
// side fixed: 1, 1 or angle 0) would give, for the next call to take.
inline void zebPrepareTransformTexture(zebImage *image, double degrees, double scaleX, double scaleY) {
    zebCall<&zebFunctionTable::zebSDLPrepareTransformTexture>(image, degrees, scaleX, scaleY, 1);
}
// Has a new image's drawing memory written now, for a frame that will draw into it.
inline void zebPrepareRenderTarget(zebImage *image) { zebCall<&zebFunctionTable::zebSDLPrepareRenderTarget>(image); }

// ---- time -----------------------------------------------------------------------------------------

inline uint32_t zebGetTicks() { return zebCall<&zebFunctionTable::zebSDLGetTicks>(); }
inline void zebSleep(uint32_t milliseconds) { zebCall<&zebFunctionTable::zebSDLSleep>(milliseconds); }
inline int32_t zebSetTimer(uint32_t interval, zebTimerFn callback, void *user, int32_t flags) {
    return zebCall<&zebFunctionTable::zebSDLSetTimer>(interval, callback, user, flags);
}
inline void zebRemoveTimer(int32_t id) { zebCall<&zebFunctionTable::zebSDLRemoveTimer>(id); }
