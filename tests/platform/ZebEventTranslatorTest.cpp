/*
 * Feeds hand-built SDL events to a zebEventTranslator and compares what it appends to an output
 * vector. The translator keeps state between calls, such as a key-down waiting for its text, the
 * screen bounds and the full-screen flag, so the order of the input matters. A final flush brings
 * out a key-down still held. Keyboard results are reduced to Key values, so that a whole expected
 * sequence compares at once.
 */
#include "zebEventTranslator.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

SDL_Event keyEvent(uint32_t type, SDL_Keycode key, uint16_t mod = 0, bool repeat = false) {
    SDL_Event event{};
    event.key.type = type;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.repeat = repeat;
    event.key.keysym.sym = key;
    event.key.keysym.mod = mod;
    return event;
}

SDL_Event textEvent(const char *utf8) {
    SDL_Event event{};
    event.text.type = SDL_TEXTINPUT;
    // Stopping one byte short keeps the terminating zero of the zeroed event, however long the
    // text.
    std::strncpy(event.text.text, utf8, sizeof event.text.text - 1);
    return event;
}

SDL_Event motionEvent(int32_t x, int32_t y, int32_t xrel, int32_t yrel, uint32_t state = 0) {
    SDL_Event event{};
    event.motion.type = SDL_MOUSEMOTION;
    event.motion.x = x;
    event.motion.y = y;
    event.motion.xrel = xrel;
    event.motion.yrel = yrel;
    event.motion.state = state;
    return event;
}

SDL_Event buttonEvent(uint32_t type, uint8_t button, int32_t x, int32_t y) {
    SDL_Event event{};
    event.button.type = type;
    event.button.button = button;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.x = x;
    event.button.y = y;
    return event;
}

SDL_Event wheelEvent(int32_t y, uint32_t direction = SDL_MOUSEWHEEL_NORMAL) {
    SDL_Event event{};
    event.wheel.type = SDL_MOUSEWHEEL;
    event.wheel.y = y;
    event.wheel.direction = direction;
    return event;
}

SDL_Event windowEvent(uint8_t what) {
    SDL_Event event{};
    event.window.type = SDL_WINDOWEVENT;
    event.window.event = what;
    return event;
}

/* A compact view of a key event for comparisons. */
struct Key {
    int32_t type, sym, mod, ch;
    bool operator==(const Key &) const = default;
};

std::ostream &operator<<(std::ostream &out, const Key &key) {
    return out << "{" << key.type << ", " << key.sym << ", " << key.mod << ", " << key.ch << "}";
}

// Checks state here, 1 for a key-down and 0 for a key-up, which lets Key leave it out.
std::vector<Key> keys(const std::vector<zebEvent> &events) {
    std::vector<Key> result;
    for (const zebEvent &event : events) {
        EXPECT_TRUE(event.type == zebEventKeyDown || event.type == zebEventKeyUp) << "type " << event.type;
        result.push_back({event.key.type, event.key.sym, event.key.mod, event.key.ch});
        EXPECT_EQ(event.key.state, event.type == zebEventKeyDown ? 1 : 0);
    }
    return result;
}

class ZebEventTranslatorTest : public ::testing::Test {
protected:
    // Each call collects into a new vector, but the translator and what it remembers carry over to
    // the next call in the same test.
    std::vector<zebEvent> feed(std::initializer_list<SDL_Event> events, bool flushAtEnd = true) {
        std::vector<zebEvent> out;
        for (const SDL_Event &event : events) translator.translate(event, out);
        if (flushAtEnd) translator.flush(out);
        return out;
    }

    zebEventTranslator translator;
};

TEST_F(ZebEventTranslatorTest, KeyDownTakesTheCharacterOfTheTextThatFollows) {
    // The text is absorbed, so three inputs give two events: the key-down takes the character 'A'
    // while the key-up carries 0. Mod 1 is the left shift.
    auto events =
        feed({keyEvent(SDL_KEYDOWN, SDLK_a, KMOD_LSHIFT), textEvent("A"), keyEvent(SDL_KEYUP, SDLK_a, KMOD_LSHIFT)});
    std::vector<Key> expected = {{zebEventKeyDown, 'a', 1, 'A'}, {zebEventKeyUp, 'a', 1, 0}};
    EXPECT_EQ(keys(events), expected);
}

TEST_F(ZebEventTranslatorTest, KeyDownIsHeldUntilTheNextEventOrFlush) {
    std::vector<zebEvent> out;
    // Nothing is put out yet, since only the next event can tell whether text belongs to the key;
    // the flush then sends it with character 0.
    translator.translate(keyEvent(SDL_KEYDOWN, SDLK_q, KMOD_LCTRL), out);
    EXPECT_TRUE(out.empty());
    EXPECT_TRUE(translator.holding());
    translator.flush(out);
    EXPECT_FALSE(translator.holding());
    std::vector<Key> expected = {{zebEventKeyDown, 'q', 0x40, 0}};
    EXPECT_EQ(keys(out), expected);
}

TEST_F(ZebEventTranslatorTest, AHeldKeyDownGoesOutBeforeAnUnrelatedEvent) {
    // The held key-down must not be overtaken: motion brings no text, so the key goes out first,
    // with character 0.
    auto events = feed({keyEvent(SDL_KEYDOWN, SDLK_b), motionEvent(10, 20, 1, 1)});
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].type, zebEventKeyDown);
    EXPECT_EQ(events[0].key.ch, 0);
    EXPECT_EQ(events[1].type, zebEventMouseMotion);
}

TEST_F(ZebEventTranslatorTest, ControlKeysCarryTheirCharacterAtOnce) {
    // No flush follows in this test, so a key held back would leave out empty. Left and Home are
    // not held either, though their character is 0.
    const struct {
        SDL_Keycode sdl;
        int32_t sym;
        int32_t ch;
    } cases[] = {{SDLK_BACKSPACE, 8, 8},  {SDLK_RETURN, 13, 13}, {SDLK_KP_ENTER, 271, 13},
                 {SDLK_DELETE, 127, 127}, {SDLK_LEFT, 276, 0},   {SDLK_HOME, 278, 0}};
    for (const auto &c : cases) {
        std::vector<zebEvent> out;
        translator.translate(keyEvent(SDL_KEYDOWN, c.sdl, KMOD_LSHIFT), out);
        std::vector<Key> expected = {{zebEventKeyDown, c.sym, 1, c.ch}};
        EXPECT_EQ(keys(out), expected) << "SDL key " << c.sdl;
        EXPECT_FALSE(translator.holding());
    }
}

TEST_F(ZebEventTranslatorTest, TextTypesLatin1AndDropsTheRest) {
    // In the expected rows 2 is a key-down and 3 a key-up. A character with no held key to take it
    // makes its own down and up pair, under the lower-case key: 'H' gives sym 'h' and ch 'H'. In
    // the "xy" case x gets no key-up, since that is left to the real key's release.
    const struct {
        const char *name;
        std::vector<SDL_Event> input;
        std::vector<Key> expected;
    } cases[] = {
        {"key then accented text", {keyEvent(SDL_KEYDOWN, 0xE9), textEvent("\xC3\xA9")}, {{2, 0xE9, 0, 0xE9}}},
        {"text outside Latin-1 leaves the character 0",
         {keyEvent(SDL_KEYDOWN, SDLK_e), textEvent("\xE2\x82\xAC")},
         {{2, 'e', 0, 0}}},
        {"text without a key", {textEvent("Hi")}, {{2, 'h', 0, 'H'}, {3, 'h', 0, 0}, {2, 'i', 0, 'i'}, {3, 'i', 0, 0}}},
        {"several characters after one key",
         {keyEvent(SDL_KEYDOWN, SDLK_x), textEvent("xy")},
         {{2, 'x', 0, 'x'}, {2, 'y', 0, 'y'}, {3, 'y', 0, 0}}},
        {"malformed text types nothing", {textEvent("\xFF\xC3")}, {}},
        {"keypad digit", {keyEvent(SDL_KEYDOWN, SDLK_KP_7), textEvent("7")}, {{2, 263, 0, '7'}}},
        {"shifted digit keeps its key and types the symbol",
         {keyEvent(SDL_KEYDOWN, SDLK_1, KMOD_RSHIFT), textEvent("!")},
         {{2, '1', 2, '!'}}},
    };
    for (const auto &c : cases) {
        // One translator serves the whole table, so a key still held must not reach the next case.
        translator.reset();
        std::vector<zebEvent> out;
        for (const SDL_Event &event : c.input) translator.translate(event, out);
        translator.flush(out);
        EXPECT_EQ(keys(out), c.expected) << c.name;
    }
}

TEST_F(ZebEventTranslatorTest, MotionIsClampedToTheScreenAndKeepsSignedRelativeMotion) {
    // Bounds of 1024 x 768 allow 0 to 1023 and 0 to 767, so (-5, 900) becomes (0, 767). Relative
    // motion is limited to 16 signed bits instead: -40000 becomes -32768 and -3 stays.
    translator.setBounds(1024, 768);
    auto events =
        feed({motionEvent(-5, 900, -3, -40000, SDL_BUTTON_LMASK | SDL_BUTTON_RMASK), motionEvent(1023, 767, 2, 3)});
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].motion.type, zebEventMouseMotion);
    EXPECT_EQ(events[0].motion.x, 0);
    EXPECT_EQ(events[0].motion.y, 767);
    EXPECT_EQ(events[0].motion.xrel, -3);
    EXPECT_EQ(events[0].motion.yrel, INT16_MIN);
    EXPECT_EQ(events[0].motion.state, 1 | 4);
    EXPECT_EQ(events[1].motion.x, 1023);
    EXPECT_EQ(events[1].motion.y, 767);
}

TEST_F(ZebEventTranslatorTest, ButtonsAndTheWheel) {
    // A wheel event becomes one press and release, even for a distance of 2: button 4 for
    // positive, 5 for negative, swapped when flipped, and nothing for 0. That makes 1 + 2 + 2 + 2
    // + 0 + 1 = 8 events. The wheel events take their position from the button press before them,
    // (100, 200).
    auto events = feed({buttonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 100, 200), wheelEvent(2), wheelEvent(-1),
                        wheelEvent(1, SDL_MOUSEWHEEL_FLIPPED), wheelEvent(0),
                        buttonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 101, 201)});
    const struct {
        int32_t type;
        uint8_t button;
        uint16_t x, y;
    } expected[] = {{5, 3, 100, 200}, {5, 4, 100, 200}, {6, 4, 100, 200}, {5, 5, 100, 200},
                    {6, 5, 100, 200}, {5, 5, 100, 200}, {6, 5, 100, 200}, {6, 3, 101, 201}};
    ASSERT_EQ(events.size(), std::size(expected));
    for (size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(events[i].button.type, expected[i].type) << i;
        EXPECT_EQ(events[i].button.button, expected[i].button) << i;
        EXPECT_EQ(events[i].button.state, expected[i].type == 5 ? 1 : 0) << i;
        EXPECT_EQ(events[i].button.x, expected[i].x) << i;
        EXPECT_EQ(events[i].button.y, expected[i].y) << i;
    }
}

TEST_F(ZebEventTranslatorTest, WindowEventsBecomeMessagesOrQuit) {
    const struct {
        SDL_Event input;
        int32_t type, msg, param;
    } cases[] = {
        {windowEvent(SDL_WINDOWEVENT_FOCUS_LOST), 13, 0x86, 0},
        {windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), 13, 0x86, 1},
        {windowEvent(SDL_WINDOWEVENT_MAXIMIZED), 13, 0x112, 0xF030},
        {windowEvent(SDL_WINDOWEVENT_CLOSE), 12, 0, 0},
        {SDL_Event{.type = SDL_QUIT}, 12, 0, 0},
    };
    for (const auto &c : cases) {
        auto events = feed({c.input});
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].type, c.type);
        // Only window messages have msg and param compared; the zeros in the quit rows are not
        // looked at.
        if (c.type == zebEventWindowMessage) {
            EXPECT_EQ(events[0].window.msg, c.msg);
            EXPECT_EQ(events[0].window.param, c.param);
        }
    }
    EXPECT_TRUE(feed({windowEvent(SDL_WINDOWEVENT_MOVED), windowEvent(SDL_WINDOWEVENT_EXPOSED)}).empty());
}

TEST_F(ZebEventTranslatorTest, MaximisingInFullScreenIsNoRequest) {
    // The flag acts on events translated while it is set: the same maximise is dropped now and
    // gives one event again once it is cleared.
    translator.setFullscreen(true);
    EXPECT_TRUE(feed({windowEvent(SDL_WINDOWEVENT_MAXIMIZED)}).empty());
    translator.setFullscreen(false);
    EXPECT_EQ(feed({windowEvent(SDL_WINDOWEVENT_MAXIMIZED)}).size(), 1u);
}

}  // namespace
