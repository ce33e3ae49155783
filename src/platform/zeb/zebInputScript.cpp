/*
 * Reads a text script of input directives and replays it as events, frame by frame. Parsing turns
 * each accepted line, apart from blanks, comments and frame changes, into one step holding a frame
 * number, events and possibly a capture path. Steps are stored in script order with frame numbers
 * that never fall, which lets the replay walk them with a single cursor and stop at the first one
 * not yet due. Rejected lines are reported and skipped, and the rest of the script still runs.
 */
#include "zebInputScript.h"

#include "zebEventRecords.h"
#include "zebInputText.h"
#include "zebKeyMap.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

// The words are views into `line`, not copies, and are never empty, so callers may look at a
// word's first character unchecked.
std::vector<std::string_view> splitWords(std::string_view line) {
    std::vector<std::string_view> words;
    size_t at = 0;
    while (at < line.size()) {
        size_t start = line.find_first_not_of(" \t", at);
        if (start == std::string_view::npos) break;
        size_t end = line.find_first_of(" \t", start);
        if (end == std::string_view::npos) end = line.size();
        words.push_back(line.substr(start, end - start));
        at = end;
    }
    return words;
}

/* A whole decimal word within [low, high]. */
template <typename T>
std::optional<T> number(std::string_view word, T low, T high) {
    // Parsing must consume the whole word: "12x" fails, as does "300" for a uint8_t, which
    // overflows, or "9" where the range is 1 to 8.
    T value{};
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size() || value < low || value > high) return std::nullopt;
    return value;
}

/* The text after the directive word and the blanks that follow it. */
std::string_view restAfterWord(std::string_view line) {
    // Expects a line with at least one word. Inner and trailing blanks survive: "text  a b" gives
    // "a b".
    size_t start = line.find_first_not_of(" \t");
    size_t end = line.find_first_of(" \t", start);
    if (end == std::string_view::npos) return {};
    size_t rest = line.find_first_not_of(" \t", end);
    return rest == std::string_view::npos ? std::string_view() : line.substr(rest);
}

}  // namespace

/* Turns directives into steps, keeping the pointer position and held
   buttons that the scripted events imply. */
class zebInputScript::Parser {
public:
    explicit Parser(std::vector<Step> &steps) : steps_(steps) {}

    bool line(std::string_view text);

private:
    using Words = std::vector<std::string_view>;

    bool frame(const Words &words);
    bool pointer(const Words &words);
    bool wheel(const Words &words);
    bool key(const Words &words);
    bool text(std::string_view line);
    bool focus(const Words &words);
    bool single(const Words &words, zebEvent event);
    bool capture(std::string_view line);

    // Reads words 1 and 2 without checking that they exist; the caller checks the count first.
    std::optional<std::pair<uint16_t, uint16_t>> position(const Words &words) const;
    void moveTo(uint16_t x, uint16_t y, Step &step);
    void button(int32_t type, uint8_t number, Step &step);
    void keyPress(int32_t sym, int32_t mod, uint8_t ch, Step &step) const;
    Step &newStep();

    std::vector<Step> &steps_;
    // The frame given to steps made from here on.
    uint64_t frame_ = 0;
    // Empty until the first pointer directive.
    std::optional<std::pair<uint16_t, uint16_t>> at_;
    // A mask of the buttons held down, sent along with motion events.
    uint8_t buttons_ = 0;
};

bool zebInputScript::Parser::line(std::string_view text) {
    Words words = splitWords(text);
    // Blank lines and comments count as understood, so they are not reported as problems.
    if (words.empty() || words[0].front() == '#') return true;
    std::string_view verb = words[0];
    if (verb == "frame") return frame(words);
    if (verb == "move" || verb == "down" || verb == "up" || verb == "click") return pointer(words);
    if (verb == "wheel") return wheel(words);
    if (verb == "key") return key(words);
    if (verb == "text") return this->text(text);
    if (verb == "focus") return focus(words);
    if (verb == "maximize") return single(words, zebMakeWindowEvent(zebMsgSysCommand, zebSysCmdMaximize));
    if (verb == "quit") return single(words, zebMakeQuitEvent());
    if (verb == "capture") return capture(text);
    return false;
}

zebInputScript::Step &zebInputScript::Parser::newStep() {
    // The reference holds only until the next step is added, since the vector may then move its
    // elements.
    steps_.push_back(Step{frame_, {}, {}});
    return steps_.back();
}

bool zebInputScript::Parser::frame(const Words &words) {
    if (words.size() != 2) return false;
    auto n = number<uint64_t>(words[1], 0, UINT64_MAX);
    if (!n) return false;
    // Frames never go back: "frame 5" after "frame 10" leaves 10 in force. runDue relies on this
    // order.
    frame_ = std::max(frame_, *n);
    return true;
}

std::optional<std::pair<uint16_t, uint16_t>> zebInputScript::Parser::position(const Words &words) const {
    auto x = number<uint16_t>(words[1], 0, UINT16_MAX);
    auto y = number<uint16_t>(words[2], 0, UINT16_MAX);
    if (!x || !y) return std::nullopt;
    return std::pair(*x, *y);
}

bool zebInputScript::Parser::pointer(const Words &words) {
    std::string_view verb = words[0];
    bool takesButton = verb == "down" || verb == "up";
    // Only down and up accept a button number as fourth word; click and move take just the
    // position.
    if (words.size() < 3 || words.size() > (takesButton ? 4u : 3u)) return false;
    auto at = position(words);
    std::optional<uint8_t> number = uint8_t(1);
    if (words.size() == 4) number = ::number<uint8_t>(words[3], 1, 8);
    if (!at || !number) return false;
    // The step is made only after all words have proved valid, so a rejected line leaves nothing
    // behind.
    Step &step = newStep();
    // Motion comes before the button events, so a press at a new place is preceded by the move
    // there.
    moveTo(at->first, at->second, step);
    if (verb == "down" || verb == "click") button(zebEventMouseButtonDown, *number, step);
    if (verb == "up" || verb == "click") button(zebEventMouseButtonUp, *number, step);
    return true;
}

void zebInputScript::Parser::moveTo(uint16_t x, uint16_t y, Step &step) {
    // Staying in place sends no motion. Otherwise the event carries the distance from the last
    // position, for example 30 from x 100 to x 130, and 0 for the very first move.
    if (at_ == std::pair(x, y)) return;
    int16_t xrel = at_ ? int16_t(int32_t(x) - at_->first) : 0;
    int16_t yrel = at_ ? int16_t(int32_t(y) - at_->second) : 0;
    at_ = std::pair(x, y);
    step.events.push_back(zebMakeMotionEvent(x, y, xrel, yrel, buttons_));
}

void zebInputScript::Parser::button(int32_t type, uint8_t number, Step &step) {
    // The mask changes with each press and release, so a move between down and up reports the
    // button as held.
    if (type == zebEventMouseButtonDown)
        buttons_ |= zebButtonBit(number);
    else
        buttons_ &= uint8_t(~zebButtonBit(number));
    step.events.push_back(zebMakeButtonEvent(type, number, at_ ? at_->first : 0, at_ ? at_->second : 0));
}

bool zebInputScript::Parser::wheel(const Words &words) {
    if (words.size() != 2 || (words[1] != "up" && words[1] != "down")) return false;
    // A wheel notch is a press and release of button 4 or 5, sent at the last pointer position, or
    // at 0, 0 before there is one.
    uint8_t number = words[1] == "up" ? 4 : 5;
    Step &step = newStep();
    button(zebEventMouseButtonDown, number, step);
    button(zebEventMouseButtonUp, number, step);
    return true;
}

void zebInputScript::Parser::keyPress(int32_t sym, int32_t mod, uint8_t ch, Step &step) const {
    // The character goes with the press alone; the release carries 0.
    step.events.push_back(zebMakeKeyEvent(zebEventKeyDown, sym, mod, ch));
    step.events.push_back(zebMakeKeyEvent(zebEventKeyUp, sym, mod, 0));
}

bool zebInputScript::Parser::key(const Words &words) {
    if (words.size() < 2 || words.size() > 3) return false;
    auto sym = number<int32_t>(words[1], 0, zebKeyCount - 1);
    if (!sym) return false;
    // Without a third word the character follows from the key: its control character, or the key's
    // own number from zebKeySpace to 255, delete excepted. A third word overrides this, so "key 97
    // 65" sends key 97 with character 65.
    uint8_t byDefault = zebKeyControlChar(*sym);
    if (*sym >= zebKeySpace && *sym <= 255 && *sym != zebKeyDelete) byDefault = uint8_t(*sym);
    auto ch = words.size() == 3 ? number<uint8_t>(words[2], 0, 255) : std::optional<uint8_t>(byDefault);
    if (!ch) return false;
    keyPress(*sym, 0, *ch, newStep());
    return true;
}

bool zebInputScript::Parser::text(std::string_view line) {
    std::string_view typed = restAfterWord(line);
    if (typed.empty()) return false;
    Step &step = newStep();
    for (uint32_t point : zebInputDecodeUtf8(typed)) {
        // A key event carries its character in one byte, so code points above 255 are left out
        // while the rest is still typed.
        if (point > 255) continue;
        auto ch = uint8_t(point);
        // Only A to Z get the shift modifier, and no event is sent for the shift key itself: "aB"
        // makes four events, the last two with zebModLShift.
        keyPress(zebKeyFromChar(ch), ch >= 'A' && ch <= 'Z' ? zebModLShift : 0, ch, step);
    }
    return true;
}

bool zebInputScript::Parser::focus(const Words &words) {
    if (words.size() != 2 || (words[1] != "0" && words[1] != "1")) return false;
    // Only the literal words 0 and 1 are accepted; 1 means activated.
    newStep().events.push_back(zebMakeWindowEvent(zebMsgNcActivate, words[1] == "1" ? 1 : 0));
    return true;
}

bool zebInputScript::Parser::single(const Words &words, zebEvent event) {
    if (words.size() != 1) return false;
    newStep().events.push_back(event);
    return true;
}

bool zebInputScript::Parser::capture(std::string_view line) {
    std::string_view path = restAfterWord(line);
    if (path.empty()) return false;
    // Such a step has no events, only the path handed to the capture callback when it is reached.
    newStep().capture = std::string(path);
    return true;
}

zebInputScript zebInputScript::parse(std::string_view text, std::vector<std::string> &problems) {
    zebInputScript script;
    // The parser appends directly to the script's own steps, so earlier steps remain when a later
    // line is rejected.
    Parser parser(script.steps_);
    size_t number = 0;
    while (!text.empty()) {
        size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        // Each line counts, blank ones and comments too, so reported numbers match those in an
        // editor.
        ++number;
        // Drops the carriage return of Windows line ends, which would otherwise stick to the last
        // word and make it fail.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (!parser.line(line)) problems.push_back("line " + std::to_string(number) + " ignored: " + std::string(line));
    }
    return script;
}

zebInputScript zebInputScript::fromEnvironment() {
    const char *path = std::getenv("ZEB_INPUT_SCRIPT");
    // With no script named, or one that cannot be read, the result has no steps and runDue does
    // nothing.
    if (!path || !*path) return {};
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        std::fprintf(stderr, "ZEB_INPUT_SCRIPT: cannot read %s\n", path);
        return {};
    }
    std::ostringstream text;
    text << file.rdbuf();
    std::vector<std::string> problems;
    zebInputScript script = parse(text.str(), problems);
    for (const std::string &problem : problems)
        std::fprintf(stderr, "ZEB_INPUT_SCRIPT %s: %s\n", path, problem.c_str());
    return script;
}

void zebInputScript::runDue(uint64_t frame, const std::function<bool(const zebEvent &)> &inject,
                            const std::function<void(const std::string &)> &capture) {
    // Steps whose frame was passed over run as well, so a skipped frame loses no input. nextEvent_
    // goes back to 0 only when a step is finished.
    for (; next_ < steps_.size() && steps_[next_].frame <= frame; ++next_, nextEvent_ = 0) {
        const Step &step = steps_[next_];
        // A refused event ends the call with both cursors in place. If the second of three events
        // is refused, nextEvent_ stays 1 and the next call offers that event again, without
        // repeating the first.
        for (; nextEvent_ < step.events.size(); ++nextEvent_)
            if (!inject(step.events[nextEvent_])) return;
        // Reached only once all events of the step were accepted, so a capture never overtakes
        // input scripted before it.
        if (!step.capture.empty()) capture(step.capture);
    }
}
