// The name entry box: what each key types or records, the length limit, Backspace and Delete
// with and without a selection, the caret under the pointer, the fit to the box's width, the
// caret's blink and Enter handed to the application.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RecordingApplication.h"
#include "RecordingPlatform.h"
#include "WidgetFixtures.h"
#include "qelEditBox.h"

namespace {

using Editing = qelEditBox::Editing;

// The result follows the character, not the key: key 'a' with character 'A' types a capital.
// Accepted characters end at 'z', so the brace and the tilde, which come after it, give 0, as does
// a tab. Only the keypad digit is worked out from the key itself, as its distance from
// kKeyKeypad0.
TEST(EditBoxRulesTest, TheCharactersAKeyTypes) {
    struct Case {
        const char *name;
        int32_t key;
        char16_t character;
        char16_t typed;
    };
    const Case cases[] = {
        {"a letter", 'a', u'a', u'a'},
        {"a space", ' ', u' ', u' '},
        {"the last typed character", 'z', u'z', u'z'},
        {"a capital", 'a', u'A', u'A'},
        {"an open brace", '[', u'{', 0},
        {"a tilde", '`', u'~', 0},
        {"a keypad digit without a character", qelEditBox::kKeyKeypad0 + 7, 0, u'7'},
        {"a key without a character", 282, 0, 0},
        {"a control character", 9, u'\t', 0},
    };
    for (const Case &c : cases) EXPECT_EQ(qelEditBox::typedCharacter(c.key, c.character), c.typed) << c.name;
}

// An Editing is the text, the caret and the other end of the selection, with -1 for no selection.
// The two ends may come in either order: {abcde, 4, 1} and {abcde, 1, 4} both cover the characters
// from 1 up to but not including 4, so Delete leaves "ae" with the caret at the lower end.
TEST(EditBoxRulesTest, EditingTheText) {
    struct Case {
        const char *name;
        Editing before;
        Editing (*edit)(Editing);
        Editing after;
    };
    // It captures nothing, which lets it convert to the plain function pointer in Case; a capture
    // would stop the table from compiling.
    const auto typeX = [](Editing e) { return qelEditBox::type(e, u'x', qelEditBox::kMaxLength); };
    // The length check comes before the selection is removed: a full box refuses the character
    // even where replacing three selected ones would have made room. Positions past the end are
    // pulled back to the text's length, as with the caret at 9 in "ab" that types at 2 and ends at
    // 3.
    const Case cases[] = {
        {"typing inserts at the caret", {u"abc", 1, -1}, typeX, {u"axbc", 2, -1}},
        {"typing replaces the selection", {u"abcd", 1, 3}, typeX, {u"axd", 2, -1}},
        {"a full box takes nothing", {u"abcdefghijkl", 12, -1}, typeX, {u"abcdefghijkl", 12, -1}},
        {"a full box keeps its selection", {u"abcdefghijkl", 2, 5}, typeX, {u"abcdefghijkl", 2, 5}},
        {"a caret past the text is brought back", {u"ab", 9, -1}, typeX, {u"abx", 3, -1}},
        {"Backspace", {u"abc", 2, -1}, qelEditBox::backspace, {u"ac", 1, -1}},
        {"Backspace at the start", {u"abc", 0, -1}, qelEditBox::backspace, {u"abc", 0, -1}},
        {"Backspace with a selection", {u"abc", 2, 0}, qelEditBox::backspace, {u"abc", 2, 0}},
        {"Delete at the caret", {u"abc", 1, -1}, qelEditBox::deleteForward, {u"ac", 1, -1}},
        {"Delete at the end", {u"abc", 3, -1}, qelEditBox::deleteForward, {u"abc", 3, -1}},
        {"Delete with a selection", {u"abcde", 4, 1}, qelEditBox::deleteForward, {u"ae", 1, -1}},
        {"a selection beyond the text", {u"ab", 1, 7}, qelEditBox::deleteSelection, {u"a", 1, -1}},
    };
    for (const Case &c : cases) EXPECT_EQ(c.edit(c.before), c.after) << c.name;
}

TEST(EditBoxRulesTest, PendingActions) {
    struct Case {
        const char *name;
        Editing before;
        qelEditBox::Action action;
        Editing after;
    };
    // A Shift action sets the anchor to the old caret only when there is none: from {3, -1} the
    // anchor becomes 3, while from {3, 4} it stays 4. A plain move drops the anchor. Dragging
    // without an anchor sets both ends to the pointer's position, 2, and not to the old caret at
    // 0.
    const Case cases[] = {
        {"Shift+Down at 3 selects the character before", {u"abcde", 3, -1}, qelEditBox::kShiftDown, {u"abcde", 2, 3}},
        {"Shift+Left marks the anchor once", {u"abcde", 3, 4}, qelEditBox::kShiftLeft, {u"abcde", 2, 4}},
        {"Shift+End", {u"abcde", 1, -1}, qelEditBox::kShiftEnd, {u"abcde", 5, 1}},
        {"Shift+Up does nothing", {u"abcde", 3, -1}, qelEditBox::kShiftUp, {u"abcde", 3, -1}},
        {"Right clears the selection", {u"abc", 1, 3}, qelEditBox::kRight, {u"abc", 2, -1}},
        {"Right stops at the end", {u"abc", 3, -1}, qelEditBox::kRight, {u"abc", 3, -1}},
        {"Home", {u"abc", 2, -1}, qelEditBox::kHome, {u"abc", 0, -1}},
        {"a typed character ends the selection", {u"abc", 1, 3}, qelEditBox::kTyped, {u"abc", 1, -1}},
        {"placing the caret", {u"abc", 0, 2}, qelEditBox::kPlaceCaret, {u"abc", 2, -1}},
        {"dragging selects from where it began", {u"abc", 0, -1}, qelEditBox::kDrag, {u"abc", 2, 2}},
    };
    // The last argument is the position under the pointer. The placing and dragging rows move the
    // caret to it; Home and Shift+End end elsewhere in spite of it.
    for (const Case &c : cases) EXPECT_EQ(qelEditBox::apply(c.before, c.action, 2), c.after) << c.name;
}

TEST(EditBoxRulesTest, TheCaretUnderThePointer) {
    // Characters 10 pixels wide.
    const std::vector<int32_t> widths = {0, 10, 20, 30};
    struct Case {
        int32_t x;
        int32_t caret;
    };
    const Case cases[] = {{-3, 0}, {0, 0}, {5, 0}, {10, 0}, {11, 1}, {25, 2}, {30, 2}, {31, 3}, {500, 3}};
    for (const Case &c : cases) EXPECT_EQ(qelEditBox::caretAt(c.x, widths), c.caret) << "x " << c.x;
    EXPECT_EQ(qelEditBox::caretAt(40, {0}), 0) << "empty text";
}

xuiEvent keyDown(int32_t symbol, char16_t character = 0, int32_t modifiers = 0) {
    return keyEvent(xuiEventKeyDown, symbol, character, modifiers);
}

// Key symbol and character are the same here, which suits lower-case letters, digits and the
// space; other keys go through keyDown with both given.
xuiEvent typed(char c) { return keyDown(c, char16_t(c)); }

// A box at (10, 10), 200 x 30, in a font whose characters are 9 pixels wide with 1 of spacing,
// with a caret texture and an owner.
struct Field {
    Field()
        : font({{u'a', 0, 9, 0},
                {u'b', 10, 9, 0},
                {u'W', 20, 9, 0},
                {u'x', 30, 9, 0},
                {u'1', 40, 9, 0},
                {u'7', 50, 9, 0}}),
          caretImage(2, 30),
          caret(caretImage.get()) {
        box.setRect(10, 10, 200, 30, false);
        box.setFont(&font.font);
        box.setCaretTexture(&caret);
        box.setOwner(&app);
    }
    void type(const std::string &text) {
        for (char c : text) box.handleEvent(typed(c));
    }
    void draw() { box.render(target.context); }
    size_t caretsDrawn() { return platform.quadsOf(caretImage.get()).size(); }

    // Members are built in this order whatever the initializer list says: caretImage has to stand
    // before caret, which is made from it. The box comes last and so is destroyed first, ahead of
    // the font, the caret texture and the application it was given.
    RecordingPlatform platform;
    RecordingApplication app;
    CodeFont font;
    TestImage caretImage;
    xuiTexture caret;
    TargetContext target;
    qelEditBox box;
};

TEST(EditBoxTest, TypingStopsAtTwelveCharacters) {
    Field f;
    // Thirteen characters are sent and the last "a" is dropped.
    f.type("ab1ab1ab1ab1a");
    f.draw();
    EXPECT_EQ(f.box.text(), u"ab1ab1ab1ab1");
    EXPECT_EQ(f.box.editing().caret, 12);
    EXPECT_TRUE(f.box.handleEvent(typed('x'))) << "a full box still takes the key";
    EXPECT_FALSE(f.box.handleEvent(keyDown('[', u'{')));
    // Typing and Backspace change the text at once, with no draw in between: the twelfth
    // character, "1", goes and the keypad's 7 takes its place.
    EXPECT_TRUE(f.box.handleEvent(keyDown(qelEditBox::kKeyBackspace, 8)));
    EXPECT_TRUE(f.box.handleEvent(keyDown(qelEditBox::kKeyKeypad0 + 7)));
    EXPECT_EQ(f.box.text(), u"ab1ab1ab1ab7");
}

TEST(EditBoxTest, KeysBeforeADrawRecordOneAction) {
    Field f;
    f.type("abab");
    f.box.handleEvent(keyDown(qelEditBox::kKeyLeft));
    f.box.handleEvent(keyDown(qelEditBox::kKeyLeft));
    f.draw();
    EXPECT_EQ(f.box.editing().caret, 3) << "two Lefts before a draw move the caret by one";
    // The anchor is the caret left by the draw before, 3, so the selection covers "aba" and the
    // Delete below leaves "b".
    f.box.handleEvent(keyDown(qelEditBox::kKeyHome, 0, 1));
    f.draw();
    EXPECT_EQ(f.box.editing(), (Editing{u"abab", 0, 3})) << "Shift+Home selects to the start";
    EXPECT_TRUE(f.box.handleEvent(keyDown(qelEditBox::kKeyDelete, 127)));
    f.draw();
    EXPECT_EQ(f.box.editing(), (Editing{u"b", 0, -1}));
    EXPECT_FALSE(f.box.handleEvent(keyDown(282, 0, 2))) << "Shift with a key that is no caret key";
}

// Enter returns false even though the application has been told, so the key stays open to other
// handlers; each of the two Enter keys dispatches once.
TEST(EditBoxTest, EnterHandsTheOkButtonToTheApplicationWithoutConsumingIt) {
    Field f;
    f.type("ab");
    EXPECT_FALSE(f.box.handleEvent(keyDown(qelEditBox::kKeyEnter, 13)));
    EXPECT_FALSE(f.box.handleEvent(keyDown(qelEditBox::kKeyKeypadEnter, 13)));
    EXPECT_EQ(f.app.clicked, (std::vector<std::u16string>{u"newPlayerOkBtn", u"newPlayerOkBtn"}));
    qelEditBox orphan;
    EXPECT_FALSE(orphan.handleEvent(keyDown(qelEditBox::kKeyEnter, 13))) << "without an owner Enter does nothing";
}

TEST(EditBoxTest, ATooWideNameLosesItsLastCharacterOneDrawAtATime) {
    Field f;
    f.box.setRect(10, 10, 42, 30, false);
    // "abab" is 39 wide and fits 42 - 2; "ababa" does not.
    f.type("abab");
    f.box.handleEvent(keyDown(qelEditBox::kKeyHome));
    // The Home key is only recorded until a draw applies it. This draw puts the caret at 0, so
    // that "WW" lands in front of "abab" and not after it.
    f.draw();
    f.type("WW");
    // With n characters 10n - 1 pixels wide and 40 available, "WWabab" is 59 wide and loses one
    // character in this draw. "WWaba" is 49 and loses another in the next one, and "WWab" at 39
    // fits. Until a text fits, shownText keeps the previous fitting one.
    f.draw();
    EXPECT_EQ(f.box.text(), u"WWaba");
    EXPECT_EQ(f.box.shownText(), u"abab") << "the last text that fitted is shown";
    f.draw();
    EXPECT_EQ(f.box.text(), u"WWab");
    f.draw();
    EXPECT_EQ(f.box.text(), u"WWab") << "fits now";
    EXPECT_EQ(f.box.shownText(), u"WWab");
}

TEST(EditBoxTest, ClicksPlaceTheCaretAndFocus) {
    Field f;
    f.type("abab");
    // The text starts at the box's left edge for the caret: x 10; characters 10 apart.
    EXPECT_TRUE(f.box.handleEvent(mouseDown(25, 20)));
    f.draw();
    EXPECT_EQ(f.box.editing().caret, 1);
    EXPECT_TRUE(f.box.handleEvent(mouseMotion(45, 20, true)));
    EXPECT_EQ(f.box.focusState(), qelEditBox::kSelecting);
    f.draw();
    EXPECT_EQ(f.box.editing(), (Editing{u"abab", 3, 3})) << "a drag marks where it began";
    EXPECT_TRUE(f.box.handleEvent(mouseUp(45, 20)));
    EXPECT_EQ(f.box.focusState(), qelEditBox::kFocused);

    f.box.update(qelEditBox::kBlinkPeriod);
    EXPECT_TRUE(f.box.caretVisible());
    f.draw();
    EXPECT_EQ(f.caretsDrawn(), 1u);
    // The press that takes the focus away is consumed; the next one at the same place changes
    // nothing and is passed on.
    EXPECT_TRUE(f.box.handleEvent(mouseDown(400, 20))) << "a click outside the focused box";
    EXPECT_EQ(f.box.focusState(), qelEditBox::kUnfocused);
    f.draw();
    // The recorded quads add up over the draws, so a count still at 1 means that this draw added
    // no caret.
    EXPECT_EQ(f.caretsDrawn(), 1u) << "no caret without the focus";
    EXPECT_FALSE(f.box.handleEvent(mouseDown(400, 20))) << "outside again, already unfocused";
    EXPECT_FALSE(f.box.handleEvent(typed('a'))) << "keys need the focus";
}

TEST(EditBoxTest, TheCaretBlinks) {
    Field f;
    EXPECT_FALSE(f.box.caretVisible());
    // The caret starts hidden and changes over once the time since the last change reaches the
    // period: not yet at 0.5, but at 0.55 in total. Another 0.55 hides it again.
    f.box.update(0.5f);
    EXPECT_FALSE(f.box.caretVisible());
    f.box.update(0.05f);
    EXPECT_TRUE(f.box.caretVisible());
    f.box.update(0.55f);
    EXPECT_FALSE(f.box.caretVisible());
}

}  // namespace
