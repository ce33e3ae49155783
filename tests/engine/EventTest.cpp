// Conversion of platform events and the translation of positions.
#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <string>
#include <utility>

#include "xuiEvent.h"

namespace {
// The converted event as text: its type, then every field that is not 0, in declaration order.
std::string describe(const xuiEvent &e) {
    // Indexed by the event type, so the names must stay in the order of the type values. A type
    // outside the table is printed as its number.
    static const char *const types[] = {"None",          "KeyDown", "KeyUp",         "MouseMotion", "MouseButtonDown",
                                        "MouseButtonUp", "JoyAxis", "JoyButtonDown", "JoyButtonUp"};
    std::string text = e.type >= 0 && e.type < int32_t(std::size(types)) ? types[e.type] : std::to_string(e.type);
    const std::pair<const char *, int32_t> fields[] = {
        {"which", e.which},
        {"state", e.state},
        {"buttonMask", e.buttonMask},
        {"button", e.button},
        {"axis", e.axis},
        {"character", e.character},
        {"key", e.key},
        {"modifiers", e.modifiers},
        {"x", e.x},
        {"y", e.y},
        {"dx", e.dx},
        {"dy", e.dy},
        {"value", e.value},
    };
    for (const auto &[name, value] : fields) {
        // Fields that are 0 are left out, so an expected text also states that every field it does
        // not mention is 0.
        if (value != 0) text += std::string(" ") + name + " " + std::to_string(value);
    }
    return text;
}

// A platform record of a type that carries no input, every byte after the type set.
zebEvent noInput(int32_t type) {
    zebEvent e;
    // Every byte is set to a value other than 0, so a field copied by mistake would appear in the
    // described text. The type is written afterwards because the fill covers it too.
    std::memset(e.raw, 0x5a, sizeof e.raw);
    e.type = type;
    return e;
}

TEST(Event, ConversionTable) {
    struct Case {
        const char *what;
        // Each case names the union member that fits its type, and the values follow that member's
        // field order.
        zebEvent platform;
        std::string converted;
    };
    const Case cases[] = {
        {"key down", zebEvent{.key = {zebEventKeyDown, 2, 1, 0, 0, 276, 1, 0}},
         "KeyDown which 2 state 1 key 276 modifiers 1"},
        {"key up with its character", zebEvent{.key = {zebEventKeyUp, 2, 1, 0, 0, 276, 1, 'a'}},
         "KeyUp which 2 state 1 character 97 key 276 modifiers 1"},
        {"mouse motion", zebEvent{.motion = {zebEventMouseMotion, 0, 1, 1000, 700, -3, 4}},
         "MouseMotion buttonMask 1 x 1000 y 700 dx -3 dy 4"},
        {"mouse button up", zebEvent{.button = {zebEventMouseButtonUp, 0, 3, 0, 0, 12, 34}},
         "MouseButtonUp button 3 x 12 y 34"},
        {"joystick axis", zebEvent{.jaxis = {zebEventJoyAxis, 0, 1, -20000}}, "JoyAxis axis 1 value -20000"},
        {"joystick button down", zebEvent{.jbutton = {zebEventJoyButtonDown, 0, 5, 1}},
         "JoyButtonDown state 1 button 5"},
        // Quit, window messages, ticks, joystick balls (8) and hats (9) are no input.
        {"type 0", noInput(0), "None"},
        {"type 1", noInput(1), "None"},
        {"joystick ball", noInput(8), "None"},
        {"joystick hat", noInput(9), "None"},
        {"quit", noInput(zebEventQuit), "None"},
        {"window message", noInput(zebEventWindowMessage), "None"},
        {"tick", noInput(zebEventUser), "None"},
        {"unknown type", noInput(99), "None"},
    };
    // For a type that is no input the whole text must be "None", which means that no field was
    // taken over.
    for (const Case &c : cases) EXPECT_EQ(describe(xuiConvertEvent(c.platform)), c.converted) << c.what;
}

// Positions are kept to 16 bits: 5 - 10 = -5 becomes 65536 - 5 = 65531, and 5 + 65536 + 3 comes
// back as 8.
TEST(Event, TranslateWrapsPositionsOnly) {
    xuiEvent click;
    click.type = xuiEventMouseButtonDown;
    click.x = 5;
    click.y = 5;
    const xuiEvent moved = xuiEventTranslate(click, {-10, 0});
    EXPECT_EQ(moved.x, 65531);
    EXPECT_EQ(moved.y, 5);
    EXPECT_EQ(xuiEventTranslate(click, {65536 + 3, -70000}).x, 8);
    xuiEvent key;
    key.type = xuiEventKeyDown;
    key.key = 13;
    // A key event has no position, so the offset must not be added and x stays 0.
    EXPECT_EQ(xuiEventTranslate(key, {100, 100}).x, 0);
}
}  // namespace
