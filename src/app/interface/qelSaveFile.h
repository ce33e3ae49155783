// The files the game writes in the user's folder (options, players, save files, high scores):
// UTF-8 text that starts with a byte-order mark and ends every line with a carriage return and a
// line feed, replaced whole so that a failed write keeps the previous file.
#pragma once
#include <string>
#include <string_view>

class qelSaveFile {
public:
    // The first three lines of every such file: the XML declaration, the comment, the root's
    // opening tag ('\n' line ends).
    static std::u16string beginning(std::u16string_view comment);
    // The bytes of the file for text whose lines end in '\n'.
    static std::string encode(std::u16string_view text);
    // Writes the file; a failure is reported on standard error with the path and the system's
    // reason, and answers false (the old file, if any, stays as it was).
    static bool write(std::u16string_view path, std::u16string_view text);

    // Whether a file stands at the path (a folder in the way is no file).
    static bool exists(std::u16string_view path);
    // A file that is there but does not read is renamed to a name beside it that no earlier copy
    // holds (path + ".damaged", ".damaged2", ...) and standard error says so, before the game
    // writes a fresh file in its place: the player can still recover what it held.
    static void keepDamaged(std::u16string_view path);
    // A file that did not load and stays as it is: standard error names it, says what is wrong
    // with it (the system's reason when it cannot be opened, else the reason given) and what the
    // game does instead. Nothing is said when nothing stands at the path and absence is no fault.
    static void reportUnread(std::u16string_view path, std::string_view reason, std::string_view instead,
                             bool absenceIsFault);
};
