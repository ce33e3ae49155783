/*
 * Checks how script text becomes steps holding events, and when those steps run. A rejected line
 * adds an entry to the caller's problem list, while the lines around it still parse. For valid
 * text, parseClean and eventsOf give one flat event list that is compared with a table row by row.
 * The last test hands runDue a frame count and two callbacks, one for events and one for capture
 * paths, and logs both in one list so that their relative order shows.
 */
#include "zebInputScript.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Goes on after a failed expectation, so the caller still gets the script. The message calls
// front() on the list, which is fine when it is empty because gtest evaluates the streamed part
// only on failure.
zebInputScript parseClean(const std::string &text) {
    std::vector<std::string> problems;
    zebInputScript script = zebInputScript::parse(text, problems);
    EXPECT_TRUE(problems.empty()) << problems.front();
    return script;
}

// Joins the events of all steps in script order. Step boundaries and frame numbers are lost, so
// timing has to be tested through runDue instead.
std::vector<zebEvent> eventsOf(const zebInputScript &script) {
    std::vector<zebEvent> events;
    for (const auto &step : script.steps()) events.insert(events.end(), step.events.begin(), step.events.end());
    return events;
}

TEST(ZebInputScript, BadLinesAreReportedAndSkipped) {
    // Covers missing, surplus and malformed arguments, and values out of range: 70000 does not fit
    // a 16-bit coordinate, and 256 does not fit a one-byte character. A capture path of blanks
    // counts as missing, and "Move" fails because directive names are case-sensitive.
    const char *bad[] = {
        "frame",        "frame -1",   "frame 2x",   "frame 1 2",  "move 1",      "move 1 2 3", "move 70000 1",
        "move -1 5",    "down 1 2 9", "down 1 2 0", "up 1 2 1 1", "click 1 2 1", "wheel",      "wheel left",
        "key",          "key 999",    "key 13 256", "key x",      "key 13 1 2",  "focus 2",    "focus",
        "maximize now", "quit 1",     "capture",    "capture   ", "text",        "bogus 1 2",  "Move 1 2",
    };
    for (const char *line : bad) {
        std::vector<std::string> problems;
        zebInputScript script = zebInputScript::parse(std::string(line) + "\n", problems);
        EXPECT_TRUE(script.steps().empty()) << line;
        // Must be an ASSERT, since the next line reads problems[0].
        ASSERT_EQ(problems.size(), 1u) << line;
        EXPECT_NE(problems[0].find("line 1"), std::string::npos) << problems[0];
    }
}

TEST(ZebInputScript, GoodLinesAroundABadOneStillRun) {
    std::vector<std::string> problems;
    // Mixes CRLF and LF endings, an empty line, an indented note and a last line without a
    // newline. Just the second line may be reported, and the two quits stay separate steps.
    zebInputScript script = zebInputScript::parse("quit\r\nnot a directive\r\n\r\n  # note\r\nquit", problems);
    EXPECT_EQ(script.steps().size(), 2u);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("line 2"), std::string::npos);
}

TEST(ZebInputScript, PointerDirectivesMoveFirstAndTrackHeldButtons) {
    // "down 10 20 3" first moves to (10, 20), then presses button 3. The move to (15, 18) carries
    // the difference 5, -2 and mask 4, the bit of the held button 3. "up" and "click" name the
    // position already reached, so no motion comes before them. "wheel up" is a press and release
    // of button 4 at the last position.
    auto events = eventsOf(parseClean("down 10 20 3\nmove 15 18\nup 15 18 3\nclick 15 18\nwheel up\n"));
    // buttonOrMask holds the mask of held buttons in motion rows and the button number in the
    // other rows.
    const struct {
        int32_t type;
        uint16_t x, y;
        int32_t buttonOrMask;
        int16_t xrel, yrel;
    } expected[] = {
        {4, 10, 20, 0, 0, 0}, {5, 10, 20, 3, 0, 0}, {4, 15, 18, 4, 5, -2}, {6, 15, 18, 3, 0, 0},
        {5, 15, 18, 1, 0, 0}, {6, 15, 18, 1, 0, 0}, {5, 15, 18, 4, 0, 0},  {6, 15, 18, 4, 0, 0},
    };
    // Stops on a length mismatch, because the loop indexes expected by the event count.
    ASSERT_EQ(events.size(), std::size(expected));
    for (size_t i = 0; i < events.size(); ++i) {
        const auto &e = expected[i];
        EXPECT_EQ(events[i].type, e.type) << i;
        if (e.type == zebEventMouseMotion) {
            EXPECT_EQ(events[i].motion.x, e.x) << i;
            EXPECT_EQ(events[i].motion.y, e.y) << i;
            EXPECT_EQ(events[i].motion.state, e.buttonOrMask) << i;
            EXPECT_EQ(events[i].motion.xrel, e.xrel) << i;
            EXPECT_EQ(events[i].motion.yrel, e.yrel) << i;
        } else {
            EXPECT_EQ(events[i].button.x, e.x) << i;
            EXPECT_EQ(events[i].button.y, e.y) << i;
            EXPECT_EQ(events[i].button.button, e.buttonOrMask) << i;
            EXPECT_EQ(events[i].button.state, e.type == zebEventMouseButtonDown ? 1 : 0) << i;
        }
    }
}

TEST(ZebInputScript, KeysTextAndWindowDirectives) {
    // Without a second number, key 8 types character 8 and key 273 types 0; "key 97 65" sets the
    // character to 65. In the text, B becomes symbol 'b' with modifier 1, é becomes 0xE9, and the
    // euro sign yields no event and no problem.
    auto events =
        eventsOf(parseClean("key 8\nkey 273\nkey 97 65\ntext a B\xC3\xA9\xE2\x82\xAC#\nfocus 0\nfocus 1\n"
                            "maximize\nquit\n"));
    // Releases keep the modifier of their press but carry character 0.
    const struct {
        int32_t type, sym, mod, ch;
    } keys[] = {
        {2, 8, 0, 8},       {3, 8, 0, 0},    {2, 273, 0, 0},   {3, 273, 0, 0}, {2, 97, 0, 65},   {3, 97, 0, 0},
        {2, 'a', 0, 'a'},   {3, 'a', 0, 0},  {2, ' ', 0, ' '}, {3, ' ', 0, 0}, {2, 'b', 1, 'B'}, {3, 'b', 1, 0},
        {2, 0xE9, 0, 0xE9}, {3, 0xE9, 0, 0}, {2, '#', 0, '#'}, {3, '#', 0, 0},
    };
    // The 4 are the two focus events, the maximize and the quit, which follow the 16 key events.
    ASSERT_EQ(events.size(), std::size(keys) + 4);
    for (size_t i = 0; i < std::size(keys); ++i) {
        EXPECT_EQ(events[i].key.type, keys[i].type) << i;
        EXPECT_EQ(events[i].key.state, keys[i].type == zebEventKeyDown ? 1 : 0) << i;
        EXPECT_EQ(events[i].key.sym, keys[i].sym) << i;
        EXPECT_EQ(events[i].key.mod, keys[i].mod) << i;
        EXPECT_EQ(events[i].key.ch, keys[i].ch) << i;
    }
    const zebEvent *window = &events[std::size(keys)];
    EXPECT_EQ(window[0].window.msg, zebMsgNcActivate);
    EXPECT_EQ(window[0].window.param, 0);
    EXPECT_EQ(window[1].window.param, 1);
    EXPECT_EQ(window[2].window.msg, zebMsgSysCommand);
    EXPECT_EQ(window[2].window.param, zebSysCmdMaximize);
    EXPECT_EQ(window[3].type, zebEventQuit);
}

TEST(ZebInputScript, StepsRunOnceWhenTheirFrameHasBeenFlipped) {
    // The first quit stands before any frame line and is due at frame 0. The later "frame 2" sits
    // behind the steps of frame 3 on purpose.
    zebInputScript script =
        parseClean("quit\nframe 3\nfocus 1\ncapture /tmp/a b.png\nframe 2\nfocus 0\nframe 5\nquit\n");
    std::vector<std::string> ran;
    auto inject = [&ran](const zebEvent &event) {
        ran.push_back("event " + std::to_string(event.type));
        return true;
    };
    // The path is logged whole, which shows that the blank in "a b.png" does not end it.
    auto capture = [&ran](const std::string &path) { ran.push_back("capture " + path); };

    script.runDue(0, inject, capture);
    EXPECT_EQ(ran, (std::vector<std::string>{"event 12"}));
    // Nothing runs at 2 although a "frame 2" step exists: steps run in written order, and the
    // frame 3 steps ahead of it are not due yet.
    script.runDue(2, inject, capture);
    EXPECT_EQ(ran.size(), 1u);
    script.runDue(3, inject, capture);
    EXPECT_EQ(ran, (std::vector<std::string>{"event 12", "event 13", "capture /tmp/a b.png", "event 13"}))
        << "a smaller frame after a larger one runs with it";
    // Calling again with the same count must not repeat steps that have run.
    script.runDue(3, inject, capture);
    EXPECT_EQ(ran.size(), 4u);
    // The count jumps from 3 to 9, and the step for frame 5 still runs.
    script.runDue(9, inject, capture);
    EXPECT_EQ(ran.back(), "event 12");
    EXPECT_EQ(ran.size(), 5u);
}

}  // namespace
