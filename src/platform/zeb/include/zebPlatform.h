/* The interface of the platform library libzeb.so: the records that cross it and
   its 63 entry points, exported with C linkage. The engine binds them by name
   (dlsym) and never includes anything of the library's own implementation. */
#ifndef ZEB_PLATFORM_H
#define ZEB_PLATFORM_H

#include <stdint.h>

#ifdef __cplusplus
#include <cstddef>
extern "C" {
#endif

/* ---- images ------------------------------------------------------------ */

typedef struct zebPixelFormat {
    int32_t bitsPerPixel;
    uint32_t rmask, gmask, bmask, amask;
    uint8_t rshift, gshift, bshift, ashift;
    uint8_t rloss, gloss, bloss, aloss;
} zebPixelFormat; /* 28 bytes */

/* An image. Pixels are 32-bit ARGB (straight alpha) for every image the
   library makes; images over caller memory keep the caller's format. */
typedef struct zebImage {
    int32_t refcount;
    int32_t w, h;
    zebPixelFormat format;
    uint8_t alpha; /* overall alpha, 255 = opaque */
    int32_t pitch; /* bytes per row */
    void *pixels;
    void *internal; /* the library's own state; callers never touch it */
} zebImage;

/* ---- events (SDL 1.2 numbering) ---------------------------------------- */

enum {
    zebEventKeyDown = 2,
    zebEventKeyUp = 3,
    zebEventMouseMotion = 4,
    zebEventMouseButtonDown = 5,
    zebEventMouseButtonUp = 6,
    zebEventJoyAxis = 7,
    zebEventJoyButtonDown = 10,
    zebEventJoyButtonUp = 11,
    zebEventQuit = 12,
    zebEventWindowMessage = 13,
    zebEventUser = 24
};

typedef struct zebKeyEvent { /* types 2, 3 */
    int32_t type;
    uint8_t which, state, pad0, pad1;
    int32_t sym; /* offset 8 */
    int32_t mod; /* offset 12 */
    uint8_t ch;  /* offset 16: the 8-bit character typed */
} zebKeyEvent;

typedef struct zebMotionEvent { /* type 4 */
    int32_t type;
    uint8_t which, state; /* state: button mask */
    uint16_t x;           /* offset 6 */
    uint16_t y;           /* offset 8 */
    int16_t xrel;         /* offset 10 */
    int16_t yrel;         /* offset 12 */
} zebMotionEvent;

typedef struct zebButtonEvent { /* types 5, 6 */
    int32_t type;
    uint8_t which, button, state, pad0;
    uint16_t x; /* offset 8 */
    uint16_t y; /* offset 10 */
} zebButtonEvent;

typedef struct zebJoyAxisEvent { /* type 7 */
    int32_t type;
    uint8_t which, axis;
    int16_t value; /* offset 6 */
} zebJoyAxisEvent;

typedef struct zebJoyButtonEvent { /* types 10, 11 */
    int32_t type;
    uint8_t which, button, state;
} zebJoyButtonEvent;

typedef struct zebWindowEvent { /* type 13 */
    int32_t type;
    int32_t code;
    int32_t msg;   /* offset 8: window message number */
    int32_t param; /* offset 12: its first parameter */
} zebWindowEvent;

typedef struct zebUserEvent { /* type 24 */
    int32_t type;
    int32_t code;
    int32_t data1, data2;
} zebUserEvent;

typedef union zebEvent {
    int32_t type;
    zebKeyEvent key;
    zebMotionEvent motion;
    zebButtonEvent button;
    zebJoyAxisEvent jaxis;
    zebJoyButtonEvent jbutton;
    zebWindowEvent window;
    zebUserEvent user;
    uint8_t raw[32];
} zebEvent;

/* Window messages delivered as type 13. */
enum {
    zebMsgNcActivate = 0x86,  /* param 0: focus lost, 1: focus gained */
    zebMsgSysCommand = 0x112, /* param 0xF030: maximise */
    zebSysCmdMaximize = 0xF030
};

/* Modifier bits and key symbols the game tests. */
enum { zebModLShift = 1, zebModRShift = 2 };

/* ---- geometry ------------------------------------------------------------ */

typedef struct zebVertex {
    float x, y;
    float reserved[4];
    float u, v;
    uint32_t color;
} zebVertex; /* 36 bytes */

/* One axis-aligned quad: vertex 0 top-left, vertex 1 bottom-right. */
typedef struct zebGeometry {
    int32_t kind; /* always 4 */
    zebVertex v[2];
} zebGeometry; /* 76 bytes */

/* Option bits of zebSDLEnable / zebSDLDisable. */
enum {
    zebOptTexture = 1,  /* textured quads: modulate by the vertex colour's low byte */
    zebOptBlend = 4,    /* blend textured quads over the target */
    zebOptClear = 32,   /* the next quad writes its colour raw (no blending, no clip) */
    zebOptFill = 64,    /* the next quad is an untextured fill, corners inclusive */
    zebOptStartup = 132 /* 128 | 4: set once when the display starts */
};

/* ---- callbacks ----------------------------------------------------------- */

typedef void *(*zebFileOpenFn)(const char16_t *name, const char16_t *mode);
typedef int32_t (*zebFileSeekFn)(void *handle, int32_t offset, int32_t whence);
typedef int32_t (*zebFileReadFn)(void *buffer, int32_t size, int32_t count, void *handle);
typedef int32_t (*zebFileWriteFn)(const void *buffer, int32_t size, int32_t count, void *handle);
typedef int32_t (*zebFileCloseFn)(void *handle);

typedef struct zebWindowClass {
    int32_t icon;
    int32_t style;
} zebWindowClass;

typedef struct zebDisplaySettings {
    int32_t width, height, bitsPerPixel, flags;
    int32_t reserved[3];
    char title[256];
    int32_t reserved2;
} zebDisplaySettings;

typedef void (*zebWindowClassFn)(void *user, zebWindowClass *record);
typedef void (*zebOpenDisplayFn)(void *user, zebDisplaySettings *record);
typedef uint32_t (*zebTimerFn)(void *user, uint32_t interval);
typedef int32_t (*zebEventFilterFn)(void *user, const zebEvent *event);

typedef struct zebDisplay zebDisplay;
typedef struct zebCursor zebCursor;
/* A picture file's bytes decoded and not yet an image (slots 59, 60). */
typedef struct zebDecodedTexture zebDecodedTexture;

/* Display modes of zebSDLDisplayMode. */
enum { zebModeFullscreen = 1, zebModeWindow = 2 };

/* zebSDLPollEvents action: remove the matching events from the queue. */
enum { zebPollGet = 2 };

/* zebSDLSetTimer flags: a periodic timer, the one value the game passes. */
enum { zebTimerPeriodic = 2 };

/* zebDisplaySettings flags: a windowed display, the one value the game passes. */
enum { zebDisplayWindowed = 2 };

/* ---- the 63 entry points, in slot order ---------------------------------- */

#ifdef ZEB_BUILDING_LIBRARY
#define ZEB_API __attribute__((visibility("default")))
#else
#define ZEB_API
#endif

ZEB_API int32_t SDLInitialize(const char *options); /* 0 */
ZEB_API void SDLTerminate(void);                    /* 1 */
ZEB_API void zebSDLSetCallBacksForRWOps(zebFileOpenFn open, zebFileSeekFn seek, zebFileReadFn read,
                                        zebFileWriteFn write, zebFileCloseFn close);              /* 2 */
ZEB_API zebDisplay *zebSDLOpenDisplay(int32_t x, int32_t y, int32_t bitsPerPixel, int32_t flags); /* 3 */
ZEB_API void zebSDLCloseDisplay(zebDisplay *display);                                             /* 4 */
ZEB_API void zebSDLDisplayMode(zebDisplay *display, int32_t mode);                                /* 5 */
ZEB_API void zebSDLSetActiveDisplay(zebDisplay *display);                                         /* 6 */
ZEB_API zebDisplay *zebSDLGetActiveDisplay(void);                                                 /* 7 */
ZEB_API void zebSDLUpdateRect(zebDisplay *display, int32_t x, int32_t y, int32_t w, int32_t h);   /* 8 */
ZEB_API void zebSDLUpdateRects(zebDisplay *display, int32_t count, const int32_t *rects);         /* 9: x,y,w,h each */
ZEB_API void zebSDLFlip(zebDisplay *display);                                                     /* 10 */
ZEB_API void zebSDLShowDisplay(zebDisplay *display, int32_t show);                                /* 11 */
ZEB_API void zebSDLWINSetWindowClassCallback(zebWindowClassFn callback, void *user);              /* 12 */
ZEB_API void zebSDLWINSetOpenDisplayCallback(zebOpenDisplayFn callback, void *user);              /* 13 */
ZEB_API void *zebSDLWINGetDisplayHWND(zebDisplay *display);                                       /* 14 */
ZEB_API zebImage *zebSDLSetRenderTarget(zebImage *image);                                         /* 15 */
ZEB_API zebImage *zebSDLGetRenderTarget(void);                                                    /* 16 */
ZEB_API void zebSDLClearColor(uint32_t color);                                                    /* 17 */
ZEB_API void zebSDLClear(void);                                                                   /* 18 */
ZEB_API void zebSDLSetClipRect(int32_t x, int32_t y, int32_t w, int32_t h);                       /* 19 */
ZEB_API void zebSDLGetClipRect(int32_t *x, int32_t *y, int32_t *w, int32_t *h);                   /* 20 */
ZEB_API void zebSDLDrawGeometry(const zebGeometry *geometry);                                     /* 21 */
ZEB_API void zebSDLDrawGeometries(const zebGeometry *geometries, int32_t count);                  /* 22 */
ZEB_API void zebSDLEnable(uint32_t options);                                                      /* 23 */
ZEB_API void zebSDLDisable(uint32_t options);                                                     /* 24 */
ZEB_API void zebSDLBlendMode(int32_t source, int32_t destination);                                /* 25 */
ZEB_API void zebSDLStretchMode(int32_t mode);                                                     /* 26 */
ZEB_API void zebSDLFlushTextureCache(void);                                                       /* 27 */
ZEB_API void zebSDLTextureCacheSize(int32_t bytes);                                               /* 28 */
ZEB_API void zebSDLBindTexture(zebImage *image);                                                  /* 29 */
ZEB_API int32_t zebSDLGetModState(void);                                                          /* 30 */
ZEB_API const uint8_t *zebSDLGetKeyState(int32_t *count);                                         /* 31 */
ZEB_API uint32_t zebSDLGetMouseState(int32_t *x, int32_t *y);                                     /* 32 */
ZEB_API void zebSDLMoveMouse(int32_t x, int32_t y);                                               /* 33 */
ZEB_API zebCursor *zebSDLCreateCursor(const uint8_t *data, const uint8_t *mask, int32_t w, int32_t h, int32_t hotX,
                                      int32_t hotY);                                             /* 34 */
ZEB_API void zebSDLFreeCursor(zebCursor *cursor);                                                /* 35 */
ZEB_API void zebSDLSetCursor(zebCursor *cursor);                                                 /* 36 */
ZEB_API zebCursor *zebSDLGetCursor(void);                                                        /* 37 */
ZEB_API int32_t zebSDLShowCursor(int32_t show);                                                  /* 38 */
ZEB_API int32_t zebSDLIsCursorVisible(void);                                                     /* 39 */
ZEB_API int32_t zebSDLPollEvents(zebEvent *buffer, int32_t count, int32_t action, int32_t type); /* 40 */
ZEB_API int32_t zebSDLWaitEvent(zebEvent *event);                                                /* 41 */
ZEB_API int32_t zebSDLPushEvent(const zebEvent *event);                                          /* 42 */
ZEB_API void zebSDLAddEventFilter(zebEventFilterFn filter, void *user);                          /* 43 */
ZEB_API void zebSDLRemoveEventFilter(zebEventFilterFn filter);                                   /* 44 */
ZEB_API zebImage *zebSDLCreateTexture(int32_t w, int32_t h, int32_t depth, uint32_t rmask, uint32_t gmask,
                                      uint32_t bmask, uint32_t amask); /* 45 */
ZEB_API zebImage *zebSDLCreateTextureFrom(void *pixels, int32_t w, int32_t h, int32_t depth, int32_t pitch,
                                          uint32_t rmask, uint32_t gmask, uint32_t bmask, uint32_t amask); /* 46 */
ZEB_API zebImage *zebSDLLoadTexture(const char16_t *path);                                                 /* 47 */
ZEB_API int32_t zebSDLSaveTexture(zebImage *image, const char16_t *diskPath);                              /* 48: PNG */
ZEB_API void zebSDLFreeTexture(zebImage *image);                                                           /* 49 */
ZEB_API int32_t zebSDLLockTexture(zebImage *image);                                                        /* 50 */
ZEB_API void zebSDLUnlockTexture(zebImage *image);                                                         /* 51 */
ZEB_API zebImage *zebSDLRotateTexture(zebImage *image, double degrees, int32_t smooth);                    /* 52 */
ZEB_API zebImage *zebSDLScaleTexture(zebImage *image, double scaleX, double scaleY, int32_t smooth);       /* 53 */
ZEB_API zebImage *zebSDLTransformTexture(zebImage *image, double degrees, double scaleX, double scaleY,
                                         int32_t smooth);                                          /* 54 */
ZEB_API uint32_t zebSDLGetTicks(void);                                                             /* 55 */
ZEB_API void zebSDLSleep(uint32_t milliseconds);                                                   /* 56 */
ZEB_API int32_t zebSDLSetTimer(uint32_t interval, zebTimerFn callback, void *user, int32_t flags); /* 57 */
ZEB_API void zebSDLRemoveTimer(int32_t id);                                                        /* 58 */
/* zebSDLLoadTexture in two halves, for files the program has read itself: the
   bytes of a picture file decoded, safe to call on any thread and never null
   (the same bytes always decode the same way); then, on the main thread, the
   image that zebSDLLoadTexture gives for a file of those bytes, or null when it
   gives null. The second frees what the first answered. */
ZEB_API zebDecodedTexture *zebSDLDecodeTexture(const uint8_t *bytes, int64_t size); /* 59 */
ZEB_API zebImage *zebSDLMakeTexture(zebDecodedTexture *decoded);                    /* 60 */
/* The copy that zebSDLTransformTexture would give for these arguments, started
   on another thread: the next call that asks for exactly that copy of the
   image, its pixels unchanged, takes it, and gives the same pixels either way.
   Each image keeps one such copy, the last asked for. */
ZEB_API void zebSDLPrepareTransformTexture(zebImage *image, double degrees, double scaleX, double scaleY,
                                           int32_t smooth); /* 61 */
/* Readies a new image to be drawn into: an image of zero bytes not drawn into
   yet gets the memory its drawing will go into now, its pages written, rather
   than in the frame that first draws into it. Any other image is left alone. */
ZEB_API void zebSDLPrepareRenderTarget(zebImage *image); /* 62 */

#ifdef __cplusplus
}

/* A quad from (x0, y0) to (x1, y1) sampling (u0, v0)-(u1, v1), with the
   colour of vertex 0 (vertex 1's colour stays 0). */
inline zebGeometry zebQuad(float x0, float y0, float x1, float y1, uint32_t color, float u0 = 0, float v0 = 0,
                           float u1 = 0, float v1 = 0) {
    zebGeometry g{};
    g.kind = 4;
    g.v[0].x = x0;
    g.v[0].y = y0;
    g.v[0].u = u0;
    g.v[0].v = v0;
    g.v[0].color = color;
    g.v[1].x = x1;
    g.v[1].y = y1;
    g.v[1].u = u1;
    g.v[1].v = v1;
    return g;
}

static_assert(sizeof(zebPixelFormat) == 28, "pixel format is 28 bytes");
static_assert(sizeof(zebGeometry) == 76, "geometry record is 76 bytes");
static_assert(offsetof(zebKeyEvent, sym) == 8 && offsetof(zebKeyEvent, mod) == 12 && offsetof(zebKeyEvent, ch) == 16);
static_assert(offsetof(zebMotionEvent, x) == 6 && offsetof(zebMotionEvent, yrel) == 12);
static_assert(offsetof(zebButtonEvent, x) == 8 && offsetof(zebButtonEvent, y) == 10);
static_assert(offsetof(zebWindowEvent, msg) == 8 && offsetof(zebWindowEvent, param) == 12);
#endif

#endif
