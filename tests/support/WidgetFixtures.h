// Header-only helpers of the widget tests: mouse events, a font built in code over
// a test image, and a drawing context ready to draw into a test target.
#pragma once
#include <memory>
#include <string>
#include "RecordingPlatform.h"
#include "xuiCharInfo.h"
#include "xuiDrawContext.h"
#include "xuiEvent.h"
#include "xuiFont.h"
#include "xuiKern.h"
#include "xuiPoint.h"
#include "xuiTexture.h"

inline xuiEvent mouseMotion(int x, int y, bool leftHeld = false) {
    xuiEvent e;
    e.type = xuiEventMouseMotion;
    e.x = uint16_t(x);
    e.y = uint16_t(y);
    e.buttonMask = leftHeld ? 1 : 0;
    return e;
}

inline xuiEvent mouseButton(xuiEventType type, int x, int y, int button = 1) {
    xuiEvent e;
    e.type = type;
    e.x = uint16_t(x);
    e.y = uint16_t(y);
    e.button = uint8_t(button);
    e.state = type == xuiEventMouseButtonDown ? 1 : 0;
    return e;
}

inline xuiEvent mouseDown(int x, int y, int button = 1) { return mouseButton(xuiEventMouseButtonDown, x, y, button); }
inline xuiEvent mouseUp(int x, int y, int button = 1) { return mouseButton(xuiEventMouseButtonUp, x, y, button); }
// A left-button event or a motion at a point, the left button held or not.
inline xuiEvent mouseAt(xuiEventType type, xuiPoint at, bool held) {
    return type == xuiEventMouseMotion ? mouseMotion(at.x, at.y, held) : mouseButton(type, at.x, at.y);
}

// A key event with the pressed bit on a key-down; the character is the 8-bit one the platform
// delivers.
inline xuiEvent keyEvent(xuiEventType type, int32_t symbol, char16_t character = 0, int32_t modifiers = 0) {
    xuiEvent e;
    e.type = type;
    e.key = symbol;
    e.state = type == xuiEventKeyDown ? 1 : 0;
    e.character = uint8_t(character);
    e.modifiers = modifiers;
    return e;
}

// A font whose glyph table is given in code: each glyph is (character, x in the texture,
// width, xadj); height 20, baseline 4, blank 6 wide, spacing 1.
struct CodeFont {
    struct Glyph {
        char16_t c;
        int32_t x, width, xadj;
    };

    explicit CodeFont(std::initializer_list<Glyph> glyphs) : image(256, 32), texture(image.get()) {
        font.setTexture(&texture);
        font.setHeight(20);
        font.setBaseline(4);
        font.setSpaceWidth(6);
        for (const Glyph &g : glyphs) {
            xuiCharInfo info;
            info.character = g.c;
            info.x = g.x;
            info.width = g.width;
            info.xadj = g.xadj;
            font.addCharInfo(info);
        }
    }
    void kern(char16_t first, char16_t second, float spacing) {
        xuiKern k;
        k.first = first;
        k.second = second;
        k.spacing = spacing;
        font.addKern(k);
    }

    TestImage image;
    xuiTexture texture;
    xuiFont font;
};

// A 1024 x 768 target with its clip applied, so that drawing reaches the platform.
struct TargetContext {
    TargetContext() : image(1, 1), texture(image.get()), context(&texture) {
        context.setClipRect(xuiRect(0, 0, 1024, 768));
    }
    TestImage image;
    xuiTexture texture;
    xuiDrawContext context;
};
