// The one-line field of the new-player dialog in which the player types a name: a small set of
// characters up to 12 and never more than fits the width, a blinking caret while focused, caret
// keys, Backspace, Delete and a selection made with Shift and the caret keys or by dragging.
// Enter hands the button id "newPlayerOkBtn" to the application. Keys and clicks record one
// pending action that the next draw carries out, where the text can be measured.
//
// The editing rules (which key types what, typing into a full box, Backspace, Delete, the
// selection, the caret under the pointer) are the plain functions at the end, on an `Editing`
// value, tested without a window; the box keeps the state, the timing and the drawing.
#pragma once
#include <string>
#include <vector>

#include "qelEditBoxInterface.h"
#include "qelKind.h"
#include "qelOwned.h"
#include "xuiControl.h"
#include "xuiStopwatch.h"

class xuiFont;
class xuiTexture;

class qelEditBox : public xuiControl, public qelEditBoxInterface, public qelOwned {
public:
    static constexpr int32_t kKind = kKindEditBox;
    // Focus states.
    static constexpr int32_t kUnfocused = 0;
    static constexpr int32_t kFocused = 2;
    static constexpr int32_t kSelecting = 3;
    // Pending actions.
    enum Action : int32_t {
        kNone,
        kPlaceCaret,
        kDrag,
        kShiftLeft,
        kShiftRight,
        kShiftHome,
        kShiftEnd,
        kShiftUp,
        kShiftDown,
        kLeft,
        kRight,
        kHome,
        kEnd,
        kNoMove,  // Up and Down: does nothing, but replaces an action not yet carried out
        kDelete,
        kTyped,
    };
    static constexpr size_t kMaxLength = 12;
    static constexpr float kBlinkPeriod = 0.55f;
    // The text starts this far right of the box's left edge, and must fit its width less this.
    static constexpr int32_t kTextInset = 2;
    // The caret's x at the start of the text.
    static constexpr int32_t kCaretAtStart = 4;
    // Key symbols and the characters that may be typed.
    static constexpr int32_t kKeyBackspace = 8;
    static constexpr int32_t kKeyEnter = 13;
    static constexpr int32_t kKeyDelete = 127;
    static constexpr int32_t kKeyKeypad0 = 256;
    static constexpr int32_t kKeyKeypad9 = 265;
    static constexpr int32_t kKeyKeypadEnter = 271;
    static constexpr int32_t kKeyUp = 273;
    static constexpr int32_t kKeyDown = 274;
    static constexpr int32_t kKeyRight = 275;
    static constexpr int32_t kKeyLeft = 276;
    static constexpr int32_t kKeyHome = 278;
    static constexpr int32_t kKeyEnd = 279;
    static constexpr char16_t kFirstTyped = u' ';
    static constexpr char16_t kLastTyped = u'z';
    // The Shift keys' modifier bits.
    static constexpr int32_t kShiftBits = 1 | 2;

    // The text, the caret (0 to the text's length) and the selection's other end (-1: none).
    struct Editing {
        std::u16string text;
        int32_t caret = 0;
        int32_t anchor = -1;
        bool operator==(const Editing &) const = default;
    };

    qelEditBox() : xuiControl(kKindEditBox) {}

    // ---- The application's operations.
    const std::u16string &text() const override { return m_editing.text; }
    void setText(const std::u16string &text) override;
    bool updateCursor(xuiCursor *cursor) override;

    void setFont(xuiFont *font) { m_font = font; }
    xuiFont *font() const { return m_font; }
    void setCaretTexture(xuiTexture *texture) { m_caretTexture = texture; }

    const Editing &editing() const { return m_editing; }
    const std::u16string &shownText() const { return m_shown; }
    int32_t focusState() const { return m_focus; }
    Action pendingAction() const { return m_pending; }
    bool caretVisible() const { return m_caretVisible; }
    // Flips the blink phase and redraws.
    void toggleCaret();

    // ---- The node.
    bool isKindOf(int32_t kind) const override;
    // The caret's blink.
    void update(float dt) override;
    // Fits the text, carries out the pending action, draws the text and the caret.
    void render(xuiDrawContext &context) override;
    bool handleEvent(const xuiEvent &event) override;

    // ---- The rules, on plain values.
    // The character a key types: keypad digits, or the event's character from space to "z";
    // 0 for every other key.
    static char16_t typedCharacter(int32_t key, char16_t character);
    // Types a character: below the length limit the selection goes and the character is
    // inserted at the caret; a full text is left as it is, selection included.
    static Editing type(Editing editing, char16_t character, size_t maxLength);
    // Removes the character before the caret, only without a selection.
    static Editing backspace(Editing editing);
    // Removes the selection, or without one the character at the caret.
    static Editing deleteForward(Editing editing);
    // Removes the characters between the anchor and the caret; the caret goes to the start of
    // the removed range. Nothing without a selection.
    static Editing deleteSelection(Editing editing);
    // Carries out a pending action; `pointerCaret` is the caret under the pointer, for placing
    // and dragging. The caret ends within the text.
    static Editing apply(Editing editing, Action action, int32_t pointerCaret);
    // The caret under a pointer `x` pixels right of the box's left edge, with prefixWidths[n] the
    // width of the text's first n characters (n from 0 to the length).
    static int32_t caretAt(int32_t x, const std::vector<int32_t> &prefixWidths);
    static int32_t clampCaret(int32_t caret, const std::u16string &text);

private:
    bool handleKey(const xuiEvent &event);
    bool handleMouse(const xuiEvent &event);
    bool inside(int32_t x, int32_t y) const;
    // The pointer's caret for the pending action, measured with the context's font.
    int32_t pointerCaret(xuiDrawContext &context) const;

    int32_t m_focus = kFocused;
    xuiFont *m_font = nullptr;  // not owned
    Editing m_editing;
    std::u16string m_shown;
    Action m_pending = kNone;
    float m_blinkPeriod = kBlinkPeriod;
    xuiStopwatch m_blinkClock;
    bool m_caretVisible = false;
    int32_t m_pointerX = 0;
    int32_t m_pointerY = 0;
    xuiTexture *m_caretTexture = nullptr;  // not owned
};
