// A stand-in platform library for the binding tests: every entry point records its name and its
// arguments; the test reads them back through the zebStub* exports.
#include <string>
#include <vector>

#define ZEB_BUILDING_LIBRARY
#include "zebPlatform.h"

namespace {

// Holds one call only: the next entry point overwrites the name and arguments. The zebStub*
// exports do not record, so reading them back changes nothing.
std::string theLastCall;
// A double holds every 32-bit integer exactly, and addresses up to 2^53.
std::vector<double> theLastArgs;
zebFileOpenFn theOpen;
zebFileSeekFn theSeek;
zebFileReadFn theRead;
zebFileWriteFn theWrite;
zebFileCloseFn theClose;
// A copy of the event last pushed, all zero before the first push.
zebEvent thePushed;
zebImage theImage;
// Only the address of this and of theCursor is used, as a handle to compare; nothing is read
// through it as a display or cursor.
int theDisplay;
int theCursor;

// Pointers are recorded as addresses, so a string argument can be compared by where it lies but
// not by its text. Object pointers convert to this overload by themselves; function pointers do
// not.
double arg(const void *pointer) { return static_cast<double>(reinterpret_cast<uintptr_t>(pointer)); }
double arg(double value) { return value; }

template <typename... Args>
void record(const char *name, Args... args) {
    theLastCall = name;
    // arg() turns each value into a double first, as a braced list would reject a narrowing
    // integer. A call without arguments leaves the list empty, so the count is 0.
    theLastArgs = {arg(args)...};
}

zebDisplay *display() { return reinterpret_cast<zebDisplay *>(&theDisplay); }
zebCursor *cursor() { return reinterpret_cast<zebCursor *>(&theCursor); }

}  // namespace

// A macro because __func__ must expand inside the entry point to give its name. __VA_OPT__ drops
// the comma when there are no arguments.
#define RECORD(...) record(__func__ __VA_OPT__(, ) __VA_ARGS__)

extern "C" {

// The text belongs to theLastCall, so the pointer is good only until the next recorded call; copy
// it to keep it.
ZEB_API const char *zebStubLastCall() { return theLastCall.c_str(); }
ZEB_API int zebStubArgCount() { return static_cast<int>(theLastArgs.size()); }
// An index outside the list, negative ones included, throws std::out_of_range instead of reading
// past the end.
ZEB_API double zebStubArg(int i) { return theLastArgs.at(i); }
ZEB_API const zebEvent *zebStubPushed() { return &thePushed; }
// Null until zebSDLSetCallBacksForRWOps has been called, like the other three callback getters.
ZEB_API zebFileOpenFn zebStubOpen() { return theOpen; }
ZEB_API zebFileSeekFn zebStubSeek() { return theSeek; }
ZEB_API zebFileReadFn zebStubRead() { return theRead; }
ZEB_API zebFileCloseFn zebStubClose() { return theClose; }

int32_t SDLInitialize(const char *options) {
    RECORD(options);
    return 7;
}
void SDLTerminate(void) { RECORD(); }
void zebSDLSetCallBacksForRWOps(zebFileOpenFn open, zebFileSeekFn seek, zebFileReadFn read, zebFileWriteFn write,
                                zebFileCloseFn close) {
    // Records only the name: the five function pointers do not convert for arg() and are kept in
    // their own variables instead.
    RECORD();
    theOpen = open, theSeek = seek, theRead = read, theWrite = write, theClose = close;
}
zebDisplay *zebSDLOpenDisplay(int32_t x, int32_t y, int32_t bits, int32_t flags) {
    RECORD(x, y, bits, flags);
    // The same address that zebSDLGetActiveDisplay gives, whatever the arguments; closing a
    // display does not change it.
    return display();
}
void zebSDLCloseDisplay(zebDisplay *d) { RECORD(d); }
void zebSDLDisplayMode(zebDisplay *d, int32_t mode) { RECORD(d, mode); }
void zebSDLSetActiveDisplay(zebDisplay *d) { RECORD(d); }
zebDisplay *zebSDLGetActiveDisplay(void) {
    RECORD();
    return display();
}
void zebSDLUpdateRect(zebDisplay *d, int32_t x, int32_t y, int32_t w, int32_t h) { RECORD(d, x, y, w, h); }
// Only the address of the rectangles is kept; none of them is read, so the caller may not expect a
// copy.
void zebSDLUpdateRects(zebDisplay *d, int32_t count, const int32_t *rects) { RECORD(d, count, rects); }
void zebSDLFlip(zebDisplay *d) { RECORD(d); }
void zebSDLShowDisplay(zebDisplay *d, int32_t show) { RECORD(d, show); }
// The callback is dropped and not recorded, so argument 0 is the user pointer. The next function
// does the same.
void zebSDLWINSetWindowClassCallback(zebWindowClassFn, void *user) { RECORD(user); }
void zebSDLWINSetOpenDisplayCallback(zebOpenDisplayFn, void *user) { RECORD(user); }
void *zebSDLWINGetDisplayHWND(zebDisplay *d) {
    RECORD(d);
    // Hands back its argument, so the result matches the display passed in, null included.
    return d;
}
zebImage *zebSDLSetRenderTarget(zebImage *image) {
    RECORD(image);
    // Not the target set before: no target is tracked, and the getter below gives this same image.
    return &theImage;
}
zebImage *zebSDLGetRenderTarget(void) {
    RECORD();
    return &theImage;
}
void zebSDLClearColor(uint32_t color) { RECORD(color); }
void zebSDLClear(void) { RECORD(); }
void zebSDLSetClipRect(int32_t x, int32_t y, int32_t w, int32_t h) { RECORD(x, y, w, h); }
// The four pointers are recorded but not written through, so the caller's variables keep what they
// held. zebSDLGetMouseState behaves the same way.
void zebSDLGetClipRect(int32_t *x, int32_t *y, int32_t *w, int32_t *h) { RECORD(x, y, w, h); }
void zebSDLDrawGeometry(const zebGeometry *g) { RECORD(g); }
void zebSDLDrawGeometries(const zebGeometry *g, int32_t count) { RECORD(g, count); }
void zebSDLEnable(uint32_t options) { RECORD(options); }
void zebSDLDisable(uint32_t options) { RECORD(options); }
void zebSDLBlendMode(int32_t source, int32_t destination) { RECORD(source, destination); }
void zebSDLStretchMode(int32_t mode) { RECORD(mode); }
void zebSDLFlushTextureCache(void) { RECORD(); }
void zebSDLTextureCacheSize(int32_t bytes) { RECORD(bytes); }
void zebSDLBindTexture(zebImage *image) { RECORD(image); }
int32_t zebSDLGetModState(void) {
    RECORD();
    return 3;
}
const uint8_t *zebSDLGetKeyState(int32_t *count) {
    RECORD(count);
    // No key table, and *count is left as it was.
    return nullptr;
}
uint32_t zebSDLGetMouseState(int32_t *x, int32_t *y) {
    RECORD(x, y);
    return 1;
}
void zebSDLMoveMouse(int32_t x, int32_t y) { RECORD(x, y); }
zebCursor *zebSDLCreateCursor(const uint8_t *data, const uint8_t *mask, int32_t w, int32_t h, int32_t hotX,
                              int32_t hotY) {
    RECORD(data, mask, w, h, hotX, hotY);
    return cursor();
}
void zebSDLFreeCursor(zebCursor *c) { RECORD(c); }
void zebSDLSetCursor(zebCursor *c) { RECORD(c); }
zebCursor *zebSDLGetCursor(void) {
    RECORD();
    return cursor();
}
int32_t zebSDLShowCursor(int32_t show) {
    RECORD(show);
    return 1;
}
int32_t zebSDLIsCursorVisible(void) {
    RECORD();
    return 1;
}
int32_t zebSDLPollEvents(zebEvent *buffer, int32_t count, int32_t action, int32_t type) {
    RECORD(buffer, count, action, type);
    // Reports no events and leaves the buffer untouched.
    return 0;
}
int32_t zebSDLWaitEvent(zebEvent *event) {
    RECORD(event);
    // Reports an event without filling it in, so the caller's struct keeps its old contents.
    return 1;
}
int32_t zebSDLPushEvent(const zebEvent *event) {
    RECORD(event);
    // Copied because the caller's event may be gone by the time zebStubPushed is read. The pointer
    // is followed, so it must not be null.
    thePushed = *event;
    return 1;
}
void zebSDLAddEventFilter(zebEventFilterFn, void *user) { RECORD(user); }
void zebSDLRemoveEventFilter(zebEventFilterFn) { RECORD(); }
zebImage *zebSDLCreateTexture(int32_t w, int32_t h, int32_t depth, uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
    // Unsigned values stay positive as doubles: 0xFF000000 reads back as 4278190080.
    RECORD(w, h, depth, r, g, b, a);
    return &theImage;
}
zebImage *zebSDLCreateTextureFrom(void *pixels, int32_t w, int32_t h, int32_t depth, int32_t pitch, uint32_t r,
                                  uint32_t g, uint32_t b, uint32_t a) {
    // The leading pointer and the pitch shift the indexes against zebSDLCreateTexture: w is
    // argument 1 here, not 0, and r is 5, not 3.
    RECORD(pixels, w, h, depth, pitch, r, g, b, a);
    return &theImage;
}
zebImage *zebSDLLoadTexture(const char16_t *path) {
    RECORD(path);
    return &theImage;
}
int32_t zebSDLSaveTexture(zebImage *image, const char16_t *path) {
    RECORD(image, path);
    return 1;
}
// Nothing is released: theImage is static, and later calls hand it out again.
void zebSDLFreeTexture(zebImage *image) { RECORD(image); }
int32_t zebSDLLockTexture(zebImage *image) {
    RECORD(image);
    return 1;
}
void zebSDLUnlockTexture(zebImage *image) { RECORD(image); }
zebImage *zebSDLRotateTexture(zebImage *image, double degrees, int32_t smooth) {
    RECORD(image, degrees, smooth);
    return &theImage;
}
zebImage *zebSDLScaleTexture(zebImage *image, double sx, double sy, int32_t smooth) {
    RECORD(image, sx, sy, smooth);
    return &theImage;
}
zebImage *zebSDLTransformTexture(zebImage *image, double degrees, double sx, double sy, int32_t smooth) {
    RECORD(image, degrees, sx, sy, smooth);
    return &theImage;
}
uint32_t zebSDLGetTicks(void) {
    RECORD();
    return 1234;
}
void zebSDLSleep(uint32_t milliseconds) { RECORD(milliseconds); }
int32_t zebSDLSetTimer(uint32_t interval, zebTimerFn callback, void *user, int32_t flags) {
    // The cast lets the callback be recorded by address, as argument 1. It is not kept or called,
    // so no timer ever fires.
    RECORD(interval, reinterpret_cast<void *>(callback), user, flags);
    return 42;
}
void zebSDLRemoveTimer(int32_t id) { RECORD(id); }
zebDecodedTexture *zebSDLDecodeTexture(const uint8_t *bytes, int64_t size) {
    RECORD(bytes, double(size));
    // Null whatever the bytes are.
    return nullptr;
}
#ifndef ZEB_STUB_WITHOUT_LAST_EXPORT
// This and the two functions after it drop out when ZEB_STUB_WITHOUT_LAST_EXPORT is defined, which
// builds a library that lacks three exports and has all those above.
zebImage *zebSDLMakeTexture(zebDecodedTexture *decoded) {
    RECORD(decoded);
    return &theImage;
}
void zebSDLPrepareTransformTexture(zebImage *image, double degrees, double sx, double sy, int32_t smooth) {
    RECORD(image, degrees, sx, sy, smooth);
}
void zebSDLPrepareRenderTarget(zebImage *image) { RECORD(image); }
#endif

}  // extern "C"
