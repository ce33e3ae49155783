// The art of the common controls: push buttons, a round button with its hit
// mask, checkbox, slider, the cursor shapes and a dialog panel.
#pragma once
#include "rgbaImage.h"

// The four looks of a control, as its state textures use them.
enum class Look { Normal, Hover, Pushed, Disabled };

// What a round button shows: a star, or an arrow for scrolling a list.
enum class Symbol { Star, ArrowUp, ArrowDown };

class WidgetArt {
public:
    static constexpr int kButtonWidth = 200;
    static constexpr int kMenuButtonWidth = 300;
    static constexpr int kButtonHeight = 48;
    static constexpr int kRoundSize = 64;
    static constexpr int kCheckboxSize = 32;
    static constexpr int kSliderWidth = 200;
    static constexpr int kSliderHeight = 12;
    static constexpr int kKnobWidth = 20;
    static constexpr int kKnobHeight = 28;
    static constexpr int kCursorSize = 32;

    // A rounded push button; pushed moves the face 2 pixels down.
    static RgbaImage button(Look look, int width = kButtonWidth);
    // A round button with its symbol; the shadow lies outside its hit mask.
    static RgbaImage roundButton(Look look, Symbol symbol = Symbol::Star);
    // The round button's face as an opaque disc on transparency.
    static RgbaImage roundMask();
    // The box, ticked or not, brighter under the pointer.
    static RgbaImage checkbox(bool checked, bool over);
    static RgbaImage sliderBack();
    // Normal, Hover (under the pointer) or Pushed (dragged).
    static RgbaImage sliderKnob(Look look);
    // Arrow with its tip at (1, 1).
    static RgbaImage cursorArrow();
    // Pointing hand with the fingertip at (12, 1).
    static RgbaImage cursorHand();
    static RgbaImage panel(int width, int height);
};
