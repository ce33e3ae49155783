// The level files of the mini-games: which play mode, screen and board a level file feeds, chosen
// by its extension, and the names of the files the map and the bonus games read.
#pragma once
#include <cstdint>
#include <string>

// Which string table a level file's "@" references resolve in.
enum class qelLevelStrings { kNone, kMain, kWordSearch };

struct qelLevelBoard {
    int32_t mode;
    int32_t screen;
    // The board taken out of the level document: the first node of this kind, or, when an id is
    // given, the node with that id and kind.
    int32_t kind;
    const char16_t *id;
    qelLevelStrings strings;
};

// The board row of a play mode; null for modes without a level board of their own.
const qelLevelBoard *qelBoardForMode(int32_t mode);

// The row of a level's mini-game file, by the exact text after its last '.'; null when no
// extension matches.
const qelLevelBoard *qelBoardForFile(const std::u16string &fileName);

// A file name made of a name read from data between a prefix and a suffix ("scene_" + name +
// ".kql"). A name that would leave the archive's folder (a '/', '\\' or ':' in it) or is empty
// gives an empty file name, which loads nothing.
std::u16string qelNamedFile(std::u16string_view prefix, const std::u16string &name, std::u16string_view suffix);

// A bonus level's file name: the prefix, the number in at least two digits, the suffix
// ("matchthree" + "07" + ".mtg").
std::u16string qelNumberedFile(std::u16string_view prefix, int32_t number, std::u16string_view suffix);
