/* Test support: scripted input for end-to-end tests.

   When the environment variable ZEB_INPUT_SCRIPT names a file, the display
   reads it when it opens and plays it. One directive per line; blank lines
   and lines starting with '#' are skipped; a line that does not parse is
   reported on standard error and skipped.

     frame N             the directives below run right after flip N (counted
                         from the display's opening; those above the first
                         "frame" run when the display opens; a smaller N than
                         before means "at once")
     move X Y            the pointer moves to (X, Y), in game pixels
     down X Y [BUTTON]   button down at (X, Y) (BUTTON 1 left by default,
                         2 middle, 3 right)
     up X Y [BUTTON]     button up at (X, Y)
     click X Y           button 1 down, then up, at (X, Y)
     wheel up|down       one wheel step at the pointer (buttons 4 / 5)
     key SYM [CHAR]      key SYM pressed and released, typing CHAR (a number
                         0 to 255; by default the key's own character)
     text STRING         a key press per character of the rest of the line
                         (UTF-8; characters outside Latin-1 are skipped)
     focus 0|1           the window loses / gains the focus
     maximize            the window's maximise command
     quit                the window is closed
     capture PATH        the screen is saved as PNG at PATH (rest of the line)

   down, up and click move the pointer there first when it is elsewhere.
   Scripted events go into the same queue as real ones, and the mouse and
   keyboard state follow them. An event the queue cannot take (SDL's queue is
   full) waits, with everything after it, for the next flip: none is lost. */
#ifndef ZEB_INPUT_SCRIPT_H
#define ZEB_INPUT_SCRIPT_H

#include "zebPlatform.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class ZEB_API zebInputScript {
public:
    struct Step {
        uint64_t frame = 0;
        std::vector<zebEvent> events;
        std::string capture; /* a PNG to write, for "capture" */
    };

    /* Parses the text; each line that is skipped as bad adds a message to
       `problems`. */
    static zebInputScript parse(std::string_view text, std::vector<std::string> &problems);
    /* The script named by ZEB_INPUT_SCRIPT, or an empty one; problems go to
       standard error. */
    static zebInputScript fromEnvironment();

    /* Runs, in order, the steps due once `frame` frames have been flipped.
       An event that `inject` refuses (a full queue) stops the run there: it
       and everything after it are tried again on the next call. */
    void runDue(uint64_t frame, const std::function<bool(const zebEvent &)> &inject,
                const std::function<void(const std::string &)> &capture);

    const std::vector<Step> &steps() const { return steps_; }

private:
    class Parser;
    std::vector<Step> steps_;
    size_t next_ = 0;
    size_t nextEvent_ = 0; /* of steps_[next_]: those before it went in */
};

#endif
