// The checks the list of mini-game folders makes of its descriptors at compile time, each shown
// refusing a list with the fault it names, beside the game's own list that passes them all.
#include <gtest/gtest.h>

#include "qelMiniGameFolders.h"
#include "qelTileNumbers.h"
#include "qelWordSearchNumbers.h"

namespace {

using Row = qelMiniGameStartRow;

// A folder of one mode with the given numbers and the common start, without kinds, level files
// or buttons.
template <int32_t Mode, int32_t Screen>
struct Folder {
    struct Elements {};
    // The fields not named here keep their defaults, so the folder can trip a check only through
    // the two numbers passed in. Row{} counts as a start even though it is empty: startsOneWay
    // accepts Tile and refuses NoStart, which differ in just that.
    static constexpr qelMiniGameDescriptor kModes[] = {{.mode = Mode, .screen = Screen, .start = Row{}}};
};

// Mode and screen differ between the two rows, so the shared extension is what modesUnique has to
// object to. Both rows sit in one folder, which shows that rows of the same folder are compared
// too.
struct SecondExtension {
    struct Elements {};
    static constexpr qelMiniGameDescriptor kModes[] = {
        {.mode = kModeTileGame, .screen = kScreenTileGame, .extension = u"mbg", .start = Row{}},
        {.mode = kModeTileRotGame, .screen = kScreenTileRotGame, .extension = u"mbg", .start = Row{}}};
};

// Sets both ways of starting at once, where NoStart sets neither; startsOneWay has to refuse the
// two alike.
struct StartAndFinalStage {
    struct Elements {};
    static constexpr qelMiniGameDescriptor kModes[] = {
        {.mode = kModeTileGame, .screen = kScreenTileGame, .start = Row{}, .finalStage = qelFinalStageRow{}}};
};

struct NoStart {
    struct Elements {};
    static constexpr qelMiniGameDescriptor kModes[] = {{.mode = kModeTileGame, .screen = kScreenTileGame}};
};

template <int32_t Mode, int32_t Screen>
struct WithButton {
    struct Elements {};
    // The id is the same in every instantiation, so two of these folders with different modes and
    // screens still clash on it. Dialog 7 matches the howToPlay of the row below, which lets a
    // single such folder pass howToPlayClosable.
    static constexpr qelHowToPlayButton kHowToPlay[] = {{.id = u"okBtn", .dialog = 7}};
    static constexpr qelMiniGameDescriptor kModes[] = {
        {.mode = Mode, .screen = Screen, .start = Row{.howToPlay = 7}, .howToPlayButtons = kHowToPlay}};
};

// The start names how-to-play dialog 7, but no button in the folder carries that number, so
// howToPlayClosable finds nothing that closes it.
struct UnclosedHowToPlay {
    struct Elements {};
    static constexpr qelMiniGameDescriptor kModes[] = {
        {.mode = kModeTileGame, .screen = kScreenTileGame, .start = Row{.howToPlay = 7}}};
};

// A folder of one mode with a level board and the given unload rank.
template <int32_t Mode, int32_t Screen, int32_t Rank>
struct WithBoard {
    // With a board, rank 0 is refused as no rank at all. Ranks 2 and 1 in one list pass, so they
    // need not follow the order of the folders, while 1 and 1 clash.
    struct Elements {};
    static constexpr qelMiniGameDescriptor kModes[] = {
        {.mode = Mode, .screen = Screen, .board = {.kind = 1}, .unloadRank = Rank, .start = Row{}}};
};

// The reverse of a board with rank 0: the rank is given and the board is left at its default.
struct RankWithoutBoard {
    struct Elements {};
    static constexpr qelMiniGameDescriptor kModes[] = {
        {.mode = kModeTileGame, .screen = kScreenTileGame, .unloadRank = 1, .start = Row{}}};
};

// A folder of one mode with the kinds 140 to 142, its game node and level board of the given kinds.
template <int32_t GameKind, int32_t BoardKind>
struct WithKinds {
    struct Elements {};
    // Both ends belong to the range: a game of kind 140 and a board of kind 142 pass, while 143
    // and 139, one step outside on either side, are refused.
    static constexpr qelKindRange kKinds[] = {{140, 142}};
    static constexpr qelMiniGameDescriptor kModes[] = {{.mode = kModeTileGame,
                                                        .screen = kScreenTileGame,
                                                        .gameKind = GameKind,
                                                        .kinds = kKinds,
                                                        .board = {.kind = BoardKind},
                                                        .start = Row{}}};
};

using Tile = Folder<kModeTileGame, kScreenTileGame>;
using Rotation = Folder<kModeTileRotGame, kScreenTileRotGame>;

// Each row: a list with one fault, the check that must refuse it. The game's own list passes
// every check (its static_asserts in qelMiniGameList.h), and so does a list of two sound folders.
TEST(QelMiniGameList, EachCheckRefusesTheFaultItNames) {
    // The checks are called through pointers at run time, because a static_assert on a faulty list
    // would stop the build instead of showing the refusal.
    struct Case {
        const char *name;
        bool (*check)();
        bool passes;
    };
    // Each list is put to the check in its own row and may break others: WithKinds has a board but
    // gives no unload rank, which unloadRanksUnique does not accept. A new row needs a folder
    // whose fault is the only thing its check can object to.
    const Case cases[] = {
        {"two sound folders", &qelMiniGameFolders<Tile, Rotation>::modesUnique, true},
        {"a mode twice", &qelMiniGameFolders<Tile, Folder<kModeTileGame, kScreenTileRotGame>>::modesUnique, false},
        {"a screen twice", &qelMiniGameFolders<Tile, Folder<kModeTileRotGame, kScreenTileGame>>::modesUnique, false},
        {"a level file extension twice", &qelMiniGameFolders<SecondExtension>::modesUnique, false},
        {"sound numbers", &qelMiniGameFolders<Tile, Rotation>::numbersInRange, true},
        {"numbers past every other", &qelMiniGameFolders<Tile, Folder<24, 28>>::numbersInRange, true},
        {"the mode none", &qelMiniGameFolders<Folder<kModeNone, kScreenTileGame>>::numbersInRange, false},
        {"a negative screen", &qelMiniGameFolders<Folder<kModeTileGame, -1>>::numbersInRange, false},
        {"nodes among the kinds", &qelMiniGameFolders<WithKinds<140, 142>>::kindsOwnTheirNodes, true},
        {"a game node outside the kinds", &qelMiniGameFolders<WithKinds<143, 142>>::kindsOwnTheirNodes, false},
        {"a level board outside the kinds", &qelMiniGameFolders<WithKinds<140, 139>>::kindsOwnTheirNodes, false},
        {"clear of the shell", &qelMiniGameFolders<Tile, Rotation>::clearOfShell, true},
        {"the map's mode", &qelMiniGameFolders<Folder<kModeMap, kScreenTileGame>>::clearOfShell, false},
        {"mode 12", &qelMiniGameFolders<Folder<12, kScreenTileGame>>::clearOfShell, false},
        {"the mission summary's screen",
         &qelMiniGameFolders<Folder<kModeTileGame, kScreenMissionSummary>>::clearOfShell, false},
        {"a splash screen", &qelMiniGameFolders<Folder<kModeTileGame, kScreenTitle>>::clearOfShell, false},
        {"one start each", &qelMiniGameFolders<Tile, Rotation>::startsOneWay, true},
        {"both starts", &qelMiniGameFolders<StartAndFinalStage>::startsOneWay, false},
        {"no start", &qelMiniGameFolders<NoStart>::startsOneWay, false},
        {"one button id each", &qelMiniGameFolders<WithButton<kModeTileGame, kScreenTileGame>>::howToPlayIdsUnique,
         true},
        {"a button id twice",
         &qelMiniGameFolders<WithButton<kModeTileGame, kScreenTileGame>,
                             WithButton<kModeTileRotGame, kScreenTileRotGame>>::howToPlayIdsUnique,
         false},
        {"a closed how-to-play dialog",
         &qelMiniGameFolders<WithButton<kModeTileGame, kScreenTileGame>>::howToPlayClosable, true},
        {"an unclosed how-to-play dialog", &qelMiniGameFolders<UnclosedHowToPlay>::howToPlayClosable, false},
        {"one unload rank each",
         &qelMiniGameFolders<Tile, WithBoard<kModeTileRotGame, kScreenTileRotGame, 2>,
                             WithBoard<kModeWordSearch, kScreenWordSearch, 1>>::unloadRanksUnique,
         true},
        {"an unload rank twice",
         &qelMiniGameFolders<WithBoard<kModeTileRotGame, kScreenTileRotGame, 1>,
                             WithBoard<kModeWordSearch, kScreenWordSearch, 1>>::unloadRanksUnique,
         false},
        {"a board without an unload rank",
         &qelMiniGameFolders<WithBoard<kModeTileRotGame, kScreenTileRotGame, 0>>::unloadRanksUnique, false},
        {"an unload rank without a board", &qelMiniGameFolders<RankWithoutBoard>::unloadRanksUnique, false},
    };
    // EXPECT_EQ carries on after a mismatch, so one run reports every failing row, each under its
    // name.
    for (const Case &c : cases) EXPECT_EQ(c.check(), c.passes) << c.name;
}

}  // namespace
