// Conversion of platform events and the translation of positions.
#include <gtest/gtest.h>

#include <cstring>

#include "xuiEvent.h"

namespace {
zebEvent platformOfType(int32_t type) {
    zebEvent e;
    std::memset(&e, 0, sizeof e);
    e.type = type;
    return e;
}

TEST(Event, ConversionTable) {
    zebEvent key = platformOfType(zebEventKeyDown);
    key.key.which = 2;
    key.key.state = 1;
    key.key.sym = 276;
    key.key.mod = 1;
    key.key.ch = 0;
    const xuiEvent k = xuiConvertEvent(key);
    EXPECT_EQ(k.type, xuiEventKeyDown);
    EXPECT_EQ(k.which, 2);
    EXPECT_EQ(k.state, 1);
    EXPECT_EQ(k.key, 276);
    EXPECT_EQ(k.modifiers, 1);
    EXPECT_EQ(k.character, 0);
    key.type = zebEventKeyUp;
    key.key.ch = 'a';
    EXPECT_EQ(xuiConvertEvent(key).type, xuiEventKeyUp);
    EXPECT_EQ(xuiConvertEvent(key).character, 'a');

    zebEvent motion = platformOfType(zebEventMouseMotion);
    motion.motion.state = 1;
    motion.motion.x = 1000;
    motion.motion.y = 700;
    motion.motion.xrel = -3;
    motion.motion.yrel = 4;
    const xuiEvent m = xuiConvertEvent(motion);
    EXPECT_EQ(m.type, xuiEventMouseMotion);
    EXPECT_EQ(m.buttonMask, 1);
    EXPECT_EQ(m.x, 1000);
    EXPECT_EQ(m.y, 700);
    EXPECT_EQ(m.dx, -3);
    EXPECT_EQ(m.dy, 4);

    zebEvent button = platformOfType(zebEventMouseButtonUp);
    button.button.button = 3;
    button.button.state = 0;
    button.button.x = 12;
    button.button.y = 34;
    const xuiEvent b = xuiConvertEvent(button);
    EXPECT_EQ(b.type, xuiEventMouseButtonUp);
    EXPECT_EQ(b.button, 3);
    EXPECT_EQ(b.x, 12);
    EXPECT_EQ(b.y, 34);

    zebEvent axis = platformOfType(zebEventJoyAxis);
    axis.jaxis.axis = 1;
    axis.jaxis.value = -20000;
    const xuiEvent a = xuiConvertEvent(axis);
    EXPECT_EQ(a.type, xuiEventJoyAxis);
    EXPECT_EQ(a.axis, 1);
    EXPECT_EQ(a.value, -20000);

    zebEvent joyButton = platformOfType(zebEventJoyButtonDown);
    joyButton.jbutton.button = 5;
    joyButton.jbutton.state = 1;
    EXPECT_EQ(xuiConvertEvent(joyButton).type, xuiEventJoyButtonDown);
    EXPECT_EQ(xuiConvertEvent(joyButton).button, 5);

    // Quit, window messages, ticks, joystick balls (8) and hats (9) are no input.
    for (int32_t type : {0, 1, 8, 9, int(zebEventQuit), int(zebEventWindowMessage), int(zebEventUser), 99}) {
        zebEvent other = platformOfType(type);
        std::memset(other.raw + 4, 0x5a, sizeof other.raw - 4);
        const xuiEvent none = xuiConvertEvent(other);
        EXPECT_EQ(none.type, xuiEventNone) << type;
        EXPECT_EQ(none.x, 0) << type;
        EXPECT_EQ(none.key, 0) << type;
    }
}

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
    EXPECT_EQ(xuiEventTranslate(key, {100, 100}).x, 0);
}
}  // namespace
