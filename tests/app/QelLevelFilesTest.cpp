/*
 * Checks the lookups that turn a level file's name or a play mode into a board row, and the
 * helpers that build such file names. A row carries the mode, screen, node kind, optional id and
 * string table of a board, and a null row means that the name or mode has none. The tests share no
 * state and open no files, so they can run in any order. A new extension needs a line in the first
 * test's table, and a new rule for names a line in the last test.
 */
#include "qelBlockPuzzleNumbers.h"
#include "qelClickTwoNumbers.h"
#include "qelKind.h"
#include "qelLevelFiles.h"
#include "qelMahjongNumbers.h"
#include "qelMatchOneNumbers.h"
#include "qelMatchThreeNumbers.h"
#include "qelMatchTwoNumbers.h"
#include "qelPlaceGameNumbers.h"
#include "qelScreens.h"
#include "qelSimonSaysNumbers.h"
#include "qelSpotDiffNumbers.h"
#include "qelTileNumbers.h"
#include "qelWordSearchNumbers.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// Every mini-game extension feeds its mode, screen and board; the comparison is exact and takes
// the text after the last '.'.
TEST(QelLevelFiles, ExtensionChoosesModeScreenAndBoard) {
    struct Case {
        const char16_t *file;
        int32_t mode;
        int32_t screen;
        int32_t kind;
    };
    // The last entry has two dots on purpose: a search from the first dot would yield "old.std"
    // and find no row.
    const Case cases[] = {
        {u"level01.tgl", kModeTileGame, kScreenTileGame, kKindTileGameObjects},
        {u"a.trg", kModeTileRotGame, kScreenTileRotGame, kKindTileRotGameObjects},
        {u"a.tsr", kModeTileSwapAndRotateGame, kScreenTileSwapAndRotateGame, kKindTileSwapAndRotateGameObjects},
        {u"a.jsw", kModeJigSaw, kScreenJigSaw, kKindJigSawGamePuzzle},
        {u"a.wsg", kModeWordSearch, kScreenWordSearch, kKindWordSearchGameTiles},
        {u"a.m2g", kModeMatchTwo, kScreenMatchTwo, kKindMatchTwoGameBoard},
        {u"a.mtg", kModeMatchThree, kScreenMatchThree, kKindMatchThreeGameBoard},
        {u"a.c2g", kModeClickTwo, kScreenClickTwo, kKindClickTwoGameBoard},
        {u"a.msg", kModeMahjong, kScreenMahjong, kKindMahjongGameBoard},
        {u"a.pog", kModePlaceGame, kScreenPlaceGame, kKindPlaceGameObjects},
        {u"a.bpg", kModeBlockPuzzle, kScreenBlockPuzzle, kKindBlockPuzzleGameBoard},
        {u"a.ssg", kModeSimonSays, kScreenSimonSays, kKindSimonSaysGameObjects},
        {u"spot.old.std", kModeSpotDifference, kScreenSpotDifference, kKindSpotDiffObjects},
    };
    for (const Case &c : cases) {
        const qelLevelBoard *board = qelBoardForFile(c.file);
        // The assertion ends the test before a null row is dereferenced below. The message gives
        // the name's length, as a narrow stream does not print char16_t text.
        ASSERT_NE(board, nullptr) << std::u16string(c.file).size();
        EXPECT_EQ(board->mode, c.mode);
        EXPECT_EQ(board->screen, c.screen);
        EXPECT_EQ(board->kind, c.kind);
    }
    // In turn: wrong case, a known extension that is not the last one, no dot at all, nothing
    // after the dot, an empty name, and an extension without a row.
    for (const char16_t *file : {u"LEVEL01.TGL", u"level01.tgl.bak", u"tgl", u"level01.", u"", u"a.fjs"})
        EXPECT_EQ(qelBoardForFile(file), nullptr) << std::u16string(file).size();
}

// The jigsaws take their puzzle by id with the main strings, word search its own section, the
// others no string table; match one and the scenes have no board row.
TEST(QelLevelFiles, BoardRowsOfTheModes) {
    // Wrapping the id in a string compares the characters; two bare pointers would compare
    // addresses.
    EXPECT_EQ(std::u16string(qelBoardForMode(kModeJigSaw)->id), u"jswgamepuzzle");
    EXPECT_EQ(qelBoardForMode(kModeJigSaw)->strings, qelLevelStrings::kMain);
    EXPECT_EQ(std::u16string(qelBoardForMode(kModeFinalJigSaw)->id), u"finaljswgamepuzzle");
    EXPECT_EQ(qelBoardForMode(kModeWordSearch)->strings, qelLevelStrings::kWordSearch);
    EXPECT_EQ(qelBoardForMode(kModeTileGame)->strings, qelLevelStrings::kNone);
    EXPECT_EQ(qelBoardForMode(kModeTileGame)->id, nullptr);
    // kModeMatchTwo gets no row here although "a.m2g" yields one with that mode, so the lookups by
    // mode and by file are not interchangeable.
    for (int32_t mode : {kModeMatchOne, kModeMatchTwo, kModeEyeSpy, kModeMap})
        EXPECT_EQ(qelBoardForMode(mode), nullptr) << mode;
}

TEST(QelLevelFiles, FileNamesFromData) {
    // The middle part is copied literally, so "%s%n" survives and is not taken as a format.
    EXPECT_EQ(qelNamedFile(u"scene_", u"harbour", u".kql"), u"scene_harbour.kql");
    EXPECT_EQ(qelNamedFile(u"spot_", u"%s%n", u".std"), u"spot_%s%n.std");
    // An empty name, or one with path or drive separators, gives an empty result, not a bare
    // "scene_.kql".
    for (const char16_t *bad : {u"", u"../options", u"std:x", u"a\\b"})
        EXPECT_EQ(qelNamedFile(u"scene_", bad, u".kql"), u"") << std::u16string(bad).size();
    // The number is padded with zeros to at least two characters and never cut: 7 gives "07", 123
    // stays whole, and the sign counts toward the width, so -1 stays "-1".
    EXPECT_EQ(qelNumberedFile(u"matchthree", 7, u".mtg"), u"matchthree07.mtg");
    EXPECT_EQ(qelNumberedFile(u"clicktwo", 123, u".c2g"), u"clicktwo123.c2g");
    EXPECT_EQ(qelNumberedFile(u"clicktwo", 0, u".c2g"), u"clicktwo00.c2g");
    EXPECT_EQ(qelNumberedFile(u"clicktwo", -1, u".c2g"), u"clicktwo-1.c2g");
}

}  // namespace
