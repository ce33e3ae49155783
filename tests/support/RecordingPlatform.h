// Header-only, so each test program that includes it gets its own copy (it needs the engine's
// binding, which not every test program links).
// A stand-in for the platform library's function table: installed for its lifetime (the table
// bound before comes back afterwards), it fills every slot, writes each call down as text and
// answers from values the test sets: ticks, the mouse, an event queue, the start-up's and the
// display's results. Quads drawn, with their bound texture and clip, and cursors made are also
// kept as records. The one slot called off the main thread, DecodeTexture, is not written down.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <deque>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "TestImage.h"
#include "zeb.h"

struct RecordedQuad {
    zebGeometry geometry;
    zebImage *texture;  // bound while the quad was drawn
    int32_t clipX, clipY, clipW, clipH;

    float x() const { return geometry.v[0].x; }
    float y() const { return geometry.v[0].y; }
    float u() const { return geometry.v[0].u; }
    float v() const { return geometry.v[0].v; }
    float w() const { return geometry.v[1].x - geometry.v[0].x; }
    float h() const { return geometry.v[1].y - geometry.v[0].y; }
};

struct RecordedCursor {
    uint8_t data[128];
    uint8_t mask[128];
    int32_t w, h, hotX, hotY;
};

class RecordingPlatform {
public:
    inline RecordingPlatform();
    inline ~RecordingPlatform();
    RecordingPlatform(const RecordingPlatform &) = delete;
    RecordingPlatform &operator=(const RecordingPlatform &) = delete;

    // The handle OpenDisplay answers.
    zebDisplay *display() { return reinterpret_cast<zebDisplay *>(&m_displayToken); }
    // Quads drawn with a given texture, in order.
    inline std::vector<RecordedQuad> quadsOf(const zebImage *texture) const;
    // How many calls went to the named entry point ("Flip", "ShowCursor").
    inline size_t callsTo(std::string_view name) const;

    // Every call in order: the entry point's name without its "zebSDL" or "SDL" prefix, then its
    // arguments: numbers, 'text', "screen" for the screen image, "image" for any other image,
    // "display" for the display handle, "ptr" for any other pointer, "null".
    std::vector<std::string> calls;
    std::vector<RecordedQuad> quads;
    std::vector<RecordedCursor> cursors;  // in the order they were made; handle = index + 1
    std::vector<zebCursor *> cursorsSet;
    // The records OpenDisplay had the registered callbacks fill, as the library does; every byte
    // starts as 0x55, so a field a callback leaves alone shows.
    zebWindowClass windowClass{};
    zebDisplaySettings displaySettings{};
    void *openDisplayUser = nullptr;  // the user pointer handed to the open-display callback

    // Answers, set by the test.
    int32_t initializeResult = 1;  // SDLInitialize
    bool displayOpens = true;      // OpenDisplay answers display(), otherwise null
    uint32_t ticks = 0;
    int32_t mouseX = 0;
    int32_t mouseY = 0;
    uint32_t mouseButtons = 0;
    // The event queue: WaitEvent takes the front (0 once empty), PollEvents takes the events of
    // the asked type, PushEvent appends.
    std::deque<zebEvent> events;
    // The render target while none is set; GetRenderTarget answers it at first.
    zebImage screen{};
    // CreateTexture answers an image the platform owns (its pixels transparent black) rather
    // than null, for tests that follow what is drawn with a texture made in the code under test.
    bool texturesHaveImages = false;

    static inline RecordingPlatform *active = nullptr;

private:
    template <size_t, typename, auto>
    friend struct RecordingSlot;
    friend struct RecordingPlatformAnswers;

    template <typename T>
    inline std::string describe(T value) const;
    template <typename... Args>
    inline void record(std::string_view entryPoint, Args... args);

    zebFunctionTable m_table;
    zebFunctionTable *m_previous;
    RecordingPlatform *m_previousActive;
    std::deque<TestImage> m_textures;
    zebImage *m_bound = nullptr;
    zebImage *m_target = &screen;
    int32_t m_clip[4] = {0, 0, 0, 0};
    zebWindowClassFn m_windowClassCallback = nullptr;
    void *m_windowClassUser = nullptr;
    zebOpenDisplayFn m_openDisplayCallback = nullptr;
    int m_displayToken = 0;
};

// One slot of the table: records its call, then answers with the given behaviour, or the zero of
// its result when it has none.
inline constexpr const char *kRecordingSlotNames[] = {
#define RECORDING_SLOT_NAME(name) #name,
    ZEB_SLOTS(RECORDING_SLOT_NAME)
#undef RECORDING_SLOT_NAME
};

template <size_t Index, typename Fn, auto Behaviour = nullptr>
struct RecordingSlot;

template <size_t Index, typename Result, typename... Args, auto Behaviour>
struct RecordingSlot<Index, Result (*)(Args...), Behaviour> {
    static Result call(Args... args) {
        RecordingPlatform &platform = *RecordingPlatform::active;
        platform.record(kRecordingSlotNames[Index], args...);
        if constexpr (!std::is_null_pointer_v<decltype(Behaviour)>)
            return Behaviour(platform, args...);
        else if constexpr (!std::is_void_v<Result>)
            return Result{};
    }
};

struct RecordingPlatformAnswers {
    using P = RecordingPlatform;

    static int32_t initialize(P &p, const char *) { return p.initializeResult; }
    static uint32_t getTicks(P &p) { return p.ticks; }
    static void setWindowClassCallback(P &p, zebWindowClassFn callback, void *user) {
        p.m_windowClassCallback = callback;
        p.m_windowClassUser = user;
    }
    static void setOpenDisplayCallback(P &p, zebOpenDisplayFn callback, void *user) {
        p.m_openDisplayCallback = callback;
        p.openDisplayUser = user;
    }
    static zebDisplay *openDisplay(P &p, int32_t, int32_t, int32_t, int32_t) {
        std::memset(&p.windowClass, 0x55, sizeof p.windowClass);
        std::memset(&p.displaySettings, 0x55, sizeof p.displaySettings);
        if (p.m_windowClassCallback) p.m_windowClassCallback(p.m_windowClassUser, &p.windowClass);
        if (p.m_openDisplayCallback) p.m_openDisplayCallback(p.openDisplayUser, &p.displaySettings);
        return p.displayOpens ? p.display() : nullptr;
    }
    static zebImage *setRenderTarget(P &p, zebImage *image) {
        zebImage *previous = p.m_target;
        p.m_target = image ? image : &p.screen;
        return previous;
    }
    static zebImage *getRenderTarget(P &p) { return p.m_target; }
    static void setClipRect(P &p, int32_t x, int32_t y, int32_t w, int32_t h) {
        p.m_clip[0] = x, p.m_clip[1] = y, p.m_clip[2] = w, p.m_clip[3] = h;
    }
    static zebImage *createTexture(P &p, int32_t w, int32_t h, int32_t, uint32_t, uint32_t, uint32_t, uint32_t) {
        if (!p.texturesHaveImages) return nullptr;
        return p.m_textures.emplace_back(w, h, 0u).get();
    }
    static void bindTexture(P &p, zebImage *image) { p.m_bound = image; }
    static void drawGeometry(P &p, const zebGeometry *geometry) {
        p.quads.push_back({*geometry, p.m_bound, p.m_clip[0], p.m_clip[1], p.m_clip[2], p.m_clip[3]});
    }
    static uint32_t getMouseState(P &p, int32_t *x, int32_t *y) {
        if (x) *x = p.mouseX;
        if (y) *y = p.mouseY;
        return p.mouseButtons;
    }
    static zebCursor *createCursor(P &p, const uint8_t *data, const uint8_t *mask, int32_t w, int32_t h, int32_t hx,
                                   int32_t hy) {
        RecordedCursor cursor{};
        std::memcpy(cursor.data, data, sizeof cursor.data);
        std::memcpy(cursor.mask, mask, sizeof cursor.mask);
        cursor.w = w, cursor.h = h, cursor.hotX = hx, cursor.hotY = hy;
        p.cursors.push_back(cursor);
        return reinterpret_cast<zebCursor *>(p.cursors.size());
    }
    static void setCursor(P &p, zebCursor *cursor) { p.cursorsSet.push_back(cursor); }
    static int32_t waitEvent(P &p, zebEvent *event) {
        if (p.events.empty()) return 0;
        *event = p.events.front();
        p.events.pop_front();
        return 1;
    }
    static int32_t pollEvents(P &p, zebEvent *buffer, int32_t count, int32_t action, int32_t type) {
        if (action != zebPollGet) return 0;
        int32_t taken = 0;
        for (auto it = p.events.begin(); it != p.events.end() && taken < count;) {
            if (it->type == type) {
                buffer[taken++] = *it;
                it = p.events.erase(it);
            } else {
                ++it;
            }
        }
        return taken;
    }
    static int32_t pushEvent(P &p, const zebEvent *event) {
        p.events.push_back(*event);
        return 1;
    }
};

inline RecordingPlatform::RecordingPlatform() : m_previous(theZebFunctionTable), m_previousActive(active) {
    using A = RecordingPlatformAnswers;
#define RECORDING_SLOT_INDEX(name) (offsetof(zebFunctionTable, name) / sizeof(m_table.name))
#define RECORDING_SLOT(name) m_table.name = &RecordingSlot<RECORDING_SLOT_INDEX(name), decltype(&::name)>::call;
#define ANSWERING_SLOT(name, answer) \
    m_table.name = &RecordingSlot<RECORDING_SLOT_INDEX(name), decltype(&::name), &A::answer>::call;
    ZEB_SLOTS(RECORDING_SLOT)
    ANSWERING_SLOT(SDLInitialize, initialize)
    ANSWERING_SLOT(zebSDLGetTicks, getTicks)
    ANSWERING_SLOT(zebSDLWINSetWindowClassCallback, setWindowClassCallback)
    ANSWERING_SLOT(zebSDLWINSetOpenDisplayCallback, setOpenDisplayCallback)
    ANSWERING_SLOT(zebSDLOpenDisplay, openDisplay)
    ANSWERING_SLOT(zebSDLSetRenderTarget, setRenderTarget)
    ANSWERING_SLOT(zebSDLGetRenderTarget, getRenderTarget)
    ANSWERING_SLOT(zebSDLSetClipRect, setClipRect)
    ANSWERING_SLOT(zebSDLCreateTexture, createTexture)
    ANSWERING_SLOT(zebSDLBindTexture, bindTexture)
    ANSWERING_SLOT(zebSDLDrawGeometry, drawGeometry)
    ANSWERING_SLOT(zebSDLGetMouseState, getMouseState)
    ANSWERING_SLOT(zebSDLCreateCursor, createCursor)
    ANSWERING_SLOT(zebSDLSetCursor, setCursor)
    ANSWERING_SLOT(zebSDLWaitEvent, waitEvent)
    ANSWERING_SLOT(zebSDLPollEvents, pollEvents)
    ANSWERING_SLOT(zebSDLPushEvent, pushEvent)
    // Called on worker threads: decodes nothing and writes nothing down (the image it would
    // give is made, and recorded, on the main thread).
    m_table.zebSDLDecodeTexture = [](const uint8_t *, int64_t) -> zebDecodedTexture * { return nullptr; };
#undef ANSWERING_SLOT
#undef RECORDING_SLOT
#undef RECORDING_SLOT_INDEX
    active = this;
    theZebFunctionTable = &m_table;
}

inline RecordingPlatform::~RecordingPlatform() {
    theZebFunctionTable = m_previous;
    active = m_previousActive;
}

inline std::vector<RecordedQuad> RecordingPlatform::quadsOf(const zebImage *texture) const {
    std::vector<RecordedQuad> result;
    for (const RecordedQuad &quad : quads) {
        if (quad.texture == texture) result.push_back(quad);
    }
    return result;
}

inline size_t RecordingPlatform::callsTo(std::string_view name) const {
    size_t count = 0;
    for (const std::string &call : calls) count += std::string_view(call).substr(0, call.find(' ')) == name;
    return count;
}

template <typename T>
inline std::string RecordingPlatform::describe(T value) const {
    if constexpr (std::is_arithmetic_v<T>) {
        std::ostringstream text;
        text << +value;
        return text.str();
    } else if constexpr (std::is_same_v<T, const char *>) {
        return std::string("'") + (value ? value : "") + "'";
    } else if constexpr (std::is_same_v<T, const char16_t *>) {
        std::string text = "'";
        for (const char16_t *c = value; c && *c; ++c) text += *c < 0x80 ? char(*c) : '?';
        return text + "'";
    } else if (value == nullptr) {
        return "null";
    } else if constexpr (std::is_same_v<T, zebImage *>) {
        return value == &screen ? "screen" : "image";
    } else if constexpr (std::is_same_v<T, zebDisplay *>) {
        return value == reinterpret_cast<const zebDisplay *>(&m_displayToken) ? "display" : "ptr";
    } else {
        return "ptr";
    }
}

template <typename... Args>
inline void RecordingPlatform::record(std::string_view entryPoint, Args... args) {
    for (std::string_view prefix : {"zebSDL", "SDL"}) {
        if (entryPoint.substr(0, prefix.size()) == prefix) {
            entryPoint.remove_prefix(prefix.size());
            break;
        }
    }
    std::string call(entryPoint);
    ((call += ' ', call += describe(args)), ...);
    calls.push_back(std::move(call));
}
