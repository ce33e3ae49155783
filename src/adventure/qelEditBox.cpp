/*
 * Turns key and mouse events into edits of one line of text and draws it with its caret. Typing
 * and Backspace change m_editing at once, while caret moves, Delete and pointer actions wait in
 * m_pending, where a later one replaces an earlier one. render trims the text, runs apply on the
 * pending action and clears it. Pointer positions stay in pixels until then, because finding the
 * caret under them needs the context's font.
 */
#include "qelEditBox.h"

#include <algorithm>

#include "qelApplication.h"
#include "qelCellText.h"
#include "xuiCursor.h"
#include "xuiDrawContext.h"
#include "xuiEvent.h"
#include "xuiTexture.h"

namespace {

// The action of a caret key, with or without Shift; kNone for other keys.
qelEditBox::Action caretKeyAction(int32_t key, bool shift) {
    using B = qelEditBox;
    // Plain Up and Down give kNoMove, not kNone, so handleKey consumes them instead of trying them
    // as typed characters.
    switch (key) {
        case B::kKeyLeft:
            return shift ? B::kShiftLeft : B::kLeft;
        case B::kKeyRight:
            return shift ? B::kShiftRight : B::kRight;
        case B::kKeyHome:
            return shift ? B::kShiftHome : B::kHome;
        case B::kKeyEnd:
            return shift ? B::kShiftEnd : B::kEnd;
        case B::kKeyUp:
            return shift ? B::kShiftUp : B::kNoMove;
        case B::kKeyDown:
            return shift ? B::kShiftDown : B::kNoMove;
        default:
            return B::kNone;
    }
}

// Keeps an anchor already set, so repeated Shift moves stretch one selection from where it began.
void markAnchor(qelEditBox::Editing &editing) {
    if (editing.anchor < 0) editing.anchor = editing.caret;
}

}  // namespace

// The length is not limited here; render trims a text too wide for the box. The anchor is left
// alone, so deleteSelection has to clamp it.
void qelEditBox::setText(const std::u16string &text) {
    m_editing.text = text;
    m_editing.caret = clampCaret(m_editing.caret, text);
    invalidate();
}

bool qelEditBox::updateCursor(xuiCursor *cursor) {
    if (cursor) cursor->setShape(u"ibeam");
    return true;
}

void qelEditBox::toggleCaret() {
    m_caretVisible = !m_caretVisible;
    invalidate();
}

bool qelEditBox::isKindOf(int32_t kind) const { return answersKinds(kind, {kKindEditBox, kKindControl}); }

// A period of 0 or less stops the blinking. One call flips the caret at most once, however large
// dt is.
void qelEditBox::update(float dt) {
    if (m_blinkPeriod <= 0.0f) return;
    m_blinkClock.step(dt);
    if (m_blinkClock.elapsed() < m_blinkPeriod) return;
    m_blinkClock.restart();
    toggleCaret();
}

// m_shown follows the text only in a draw where it fits, so the last fitting text stays on screen
// while an overlong one shrinks. Trimming comes before apply, whose final clamp brings the caret
// back inside the shortened text.
void qelEditBox::render(xuiDrawContext &context) {
    const xuiRect &box = rect();
    context.setFont(m_font);
    // An overlong text loses its last character, one per draw, until it fits.
    if (context.stringWidth(m_editing.text) > int64_t(box.w) - kTextInset)
        m_editing.text.pop_back();
    else
        m_shown = m_editing.text;
    const bool pointed = m_pending == kPlaceCaret || m_pending == kDrag;
    m_editing = apply(m_editing, m_pending, pointed ? pointerCaret(context) : 0);
    qelCellText::draw(context, m_font, m_shown, {xuiSaturate(int64_t(box.x) + kTextInset), box.y, box.w, box.h},
                      xuiDrawContext::kAlignLeft);
    // During a drag the focus is kSelecting, so no caret is drawn. Its x counts from the box's
    // left edge: 4 at the start of the text, else the width of the characters before it.
    if (m_caretTexture && m_focus == kFocused && m_caretVisible) {
        int32_t width = kCaretAtStart, height = 0;
        if (m_editing.caret > 0)
            context.measureText(std::u16string_view(m_editing.text).substr(0, size_t(m_editing.caret)), width, height);
        context.drawTexture({0, 0, m_caretTexture->width(), m_caretTexture->height()}, m_caretTexture,
                            xuiSaturate(int64_t(box.x) + width), box.y);
    }
    m_pending = kNone;
}

bool qelEditBox::handleEvent(const xuiEvent &event) {
    const bool consumed = event.type == xuiEventKeyDown ? handleKey(event) : handleMouse(event);
    if (consumed) invalidate();
    return consumed;
}

// Keypad keys go by the key symbol, whatever character the event carries: key 258 is 256 + 2 and
// gives u'2'.
char16_t qelEditBox::typedCharacter(int32_t key, char16_t character) {
    if (key >= kKeyKeypad0 && key <= kKeyKeypad9) return char16_t(u'0' + (key - kKeyKeypad0));
    return character >= kFirstTyped && character <= kLastTyped ? character : u'\0';
}

// The length is checked before the selection is removed, so a text of 12 characters with 3
// selected stays whole. Otherwise the character goes in where the selection began.
qelEditBox::Editing qelEditBox::type(Editing editing, char16_t character, size_t maxLength) {
    if (editing.text.size() >= maxLength) return editing;
    editing = deleteSelection(editing);
    editing.caret = clampCaret(editing.caret, editing.text);
    editing.text.insert(size_t(editing.caret), 1, character);
    ++editing.caret;
    return editing;
}

qelEditBox::Editing qelEditBox::backspace(Editing editing) {
    editing.caret = clampCaret(editing.caret, editing.text);
    if (editing.anchor >= 0 || editing.caret == 0) return editing;
    editing.text.erase(size_t(editing.caret - 1), 1);
    --editing.caret;
    return editing;
}

qelEditBox::Editing qelEditBox::deleteForward(Editing editing) {
    if (editing.anchor >= 0) return deleteSelection(editing);
    editing.caret = clampCaret(editing.caret, editing.text);
    if (size_t(editing.caret) < editing.text.size()) editing.text.erase(size_t(editing.caret), 1);
    return editing;
}

// The anchor may lie on either side of the caret: anchor 5 with caret 2, or the reverse, removes
// three characters from index 2 and leaves the caret there. Both ends are clamped because the text
// may have become shorter since they were set.
qelEditBox::Editing qelEditBox::deleteSelection(Editing editing) {
    if (editing.anchor < 0) return editing;
    const int32_t from = clampCaret(std::min(editing.anchor, editing.caret), editing.text);
    const int32_t to = clampCaret(std::max(editing.anchor, editing.caret), editing.text);
    editing.text.erase(size_t(from), size_t(to - from));
    editing.caret = from;
    editing.anchor = -1;
    return editing;
}

// A case may step the caret past the end, as kRight does, since the clamp after the switch brings
// it back. kNoMove and kShiftUp reach the default and keep the selection.
qelEditBox::Editing qelEditBox::apply(Editing editing, Action action, int32_t pointerCaret) {
    const int32_t length = int32_t(editing.text.size());
    switch (action) {
        case kPlaceCaret:
            editing.caret = pointerCaret;
            editing.anchor = -1;
            break;
        case kDrag:
            // The caret is set before the anchor, so the first drag starts the selection at the
            // pointer and later ones move just the caret.
            editing.caret = pointerCaret;
            markAnchor(editing);
            break;
        case kShiftLeft:
            markAnchor(editing);
            editing.caret = std::max(editing.caret - 1, 0);
            break;
        case kShiftRight:
            markAnchor(editing);
            ++editing.caret;
            break;
        case kShiftHome:
            markAnchor(editing);
            editing.caret = 0;
            break;
        case kShiftEnd:
            markAnchor(editing);
            editing.caret = length;
            break;
        case kShiftDown:
            if (editing.anchor < 0 && editing.caret > 0) editing.anchor = editing.caret;
            if (editing.caret > 0) --editing.caret;
            break;
        case kLeft:
            editing.caret = std::max(editing.caret - 1, 0);
            editing.anchor = -1;
            break;
        case kRight:
            ++editing.caret;
            editing.anchor = -1;
            break;
        case kHome:
            editing.caret = 0;
            editing.anchor = -1;
            break;
        case kEnd:
            editing.caret = length;
            editing.anchor = -1;
            break;
        case kDelete:
            editing = deleteForward(editing);
            editing.anchor = -1;
            break;
        case kTyped:
            editing.anchor = -1;
            break;
        default:
            break;
    }
    editing.caret = clampCaret(editing.caret, editing.text);
    return editing;
}

// Gives the caret in front of the character under x. With widths {0, 8, 16, 24}, x = 10 stops at n
// = 2 and gives 1, x = 24 gives 2, and x = 25 is past the text and gives 3.
int32_t qelEditBox::caretAt(int32_t x, const std::vector<int32_t> &prefixWidths) {
    const int32_t length = prefixWidths.empty() ? 0 : int32_t(prefixWidths.size()) - 1;
    if (length == 0 || x <= 0) return 0;
    if (x > prefixWidths[length]) return length;
    for (int32_t n = 1; n <= length; ++n)
        if (prefixWidths[n] >= x) return n - 1;
    return length;
}

int32_t qelEditBox::clampCaret(int32_t caret, const std::u16string &text) {
    return std::clamp<int64_t>(caret, 0, int64_t(text.size()));
}

bool qelEditBox::handleKey(const xuiEvent &event) {
    if ((event.state & 1) == 0 || m_focus != kFocused) return false;
    const char16_t character = event.character;
    // Shift together with a character is ordinary typing and goes on below; without one, just the
    // caret keys are accepted.
    if ((event.modifiers & kShiftBits) != 0 && character == 0) {
        const Action action = caretKeyAction(event.key, true);
        if (action == kNone) return false;
        m_pending = action;
        return true;
    }
    if ((event.key == kKeyEnter || event.key == kKeyKeypadEnter) && owner()) {
        // Not consumed: the dialog's own key handling still sees it.
        owner()->buttonClicked(u"newPlayerOkBtn");
        return false;
    }
    if (const Action action = caretKeyAction(event.key, false); action != kNone) {
        m_pending = action;
        return true;
    }
    if (event.key == kKeyBackspace) {
        m_editing = backspace(m_editing);
        return true;
    }
    if (event.key == kKeyDelete) {
        m_pending = kDelete;
        return true;
    }
    const char16_t typed = typedCharacter(event.key, character);
    if (typed == 0) return false;
    m_pending = kTyped;
    m_editing = type(m_editing, typed, kMaxLength);
    return true;
}

bool qelEditBox::handleMouse(const xuiEvent &event) {
    const bool in = inside(event.x, event.y);
    switch (event.type) {
        case xuiEventMouseButtonDown:
            if (event.button != xuiEvent::kLeftButton || m_focus == kSelecting) return false;
            if (in) {
                m_focus = kFocused;
                // Cleared at once, because a motion before the next draw replaces kPlaceCaret by
                // kDrag, which would otherwise extend the old selection.
                m_editing.anchor = -1;
                m_pointerX = event.x;
                m_pointerY = event.y;
                m_pending = kPlaceCaret;
                return true;
            }
            if (m_focus != kFocused) return false;
            m_editing.anchor = -1;
            m_focus = kUnfocused;
            return true;
        case xuiEventMouseMotion:
            // Leaving the box during a drag keeps kSelecting, so the selection goes on when the
            // pointer returns.
            if (event.buttonMask == 0 || !in || m_focus == kUnfocused) return false;
            m_focus = kSelecting;
            m_pointerX = event.x;
            m_pointerY = event.y;
            m_pending = kDrag;
            return true;
        case xuiEventMouseButtonUp:
            if (event.button != xuiEvent::kLeftButton || m_focus != kSelecting) return false;
            m_focus = in ? kFocused : kUnfocused;
            return true;
        default:
            return false;
    }
}

// The right and bottom edges lie outside: with x 10 and w 100, 109 is in and 110 is not.
bool qelEditBox::inside(int32_t x, int32_t y) const {
    const xuiRect &box = rect();
    return x >= box.x && x < int64_t(box.x) + box.w && y >= box.y && y < int64_t(box.y) + box.h;
}

// Entry 0 stays 0 for the empty prefix, hence one entry more than characters. render sets the
// context's font before calling this, and the widths depend on it.
int32_t qelEditBox::pointerCaret(xuiDrawContext &context) const {
    const std::u16string &text = m_editing.text;
    std::vector<int32_t> prefixWidths(text.size() + 1, 0);
    for (size_t n = 1; n <= text.size(); ++n)
        prefixWidths[n] = context.stringWidth(std::u16string_view(text).substr(0, n));
    return caretAt(xuiSaturate(int64_t(m_pointerX) - rect().x), prefixWidths);
}
