// The level files of the mini-games and the names of the files they come from.
#include "qelLevelFiles.h"

#include <string>
#include <string_view>

#include "qelKind.h"
#include "qelScreens.h"

namespace {

constexpr qelLevelBoard kBoards[] = {
    {kModeSpotDifference, kScreenSpotDifference, kKindSpotDiffObjects, nullptr, qelLevelStrings::kNone},
    {kModeTileGame, kScreenTileGame, kKindTileGameObjects, nullptr, qelLevelStrings::kNone},
    {kModeTileRotGame, kScreenTileRotGame, kKindTileRotGameObjects, nullptr, qelLevelStrings::kNone},
    {kModeTileSwapAndRotateGame, kScreenTileSwapAndRotateGame, kKindTileSwapAndRotateGameObjects, nullptr,
     qelLevelStrings::kNone},
    {kModePlaceGame, kScreenPlaceGame, kKindPlaceGameObjects, nullptr, qelLevelStrings::kNone},
    {kModeJigSaw, kScreenJigSaw, kKindJigSawGamePuzzle, u"jswgamepuzzle", qelLevelStrings::kMain},
    {kModeWordSearch, kScreenWordSearch, kKindWordSearchGameTiles, nullptr, qelLevelStrings::kWordSearch},
    {kModeMatchThree, kScreenMatchThree, kKindMatchThreeGameBoard, nullptr, qelLevelStrings::kNone},
    {kModeClickTwo, kScreenClickTwo, kKindClickTwoGameBoard, nullptr, qelLevelStrings::kNone},
    {kModeBlockPuzzle, kScreenBlockPuzzle, kKindBlockPuzzleGameBoard, nullptr, qelLevelStrings::kNone},
    {kModeMahjong, kScreenMahjong, kKindMahjongGameBoard, nullptr, qelLevelStrings::kNone},
    {kModeSimonSays, kScreenSimonSays, kKindSimonSaysGameObjects, nullptr, qelLevelStrings::kNone},
    {kModeFinalJigSaw, kScreenFinalJigSaw, kKindJigSawGamePuzzle, u"finaljswgamepuzzle", qelLevelStrings::kMain},
};

// The mini-game file extensions, compared in this order.
struct Extension {
    std::u16string_view text;
    int32_t mode;
};
constexpr Extension kExtensions[] = {
    {u"tgl", kModeTileGame},       {u"trg", kModeTileRotGame}, {u"tsr", kModeTileSwapAndRotateGame},
    {u"jsw", kModeJigSaw},         {u"wsg", kModeWordSearch},  {u"m2g", kModeMatchTwo},
    {u"mtg", kModeMatchThree},     {u"c2g", kModeClickTwo},    {u"msg", kModeMahjong},
    {u"pog", kModePlaceGame},      {u"bpg", kModeBlockPuzzle}, {u"ssg", kModeSimonSays},
    {u"std", kModeSpotDifference},
};

// Match two merges its level into the main board: its row has no board to take.
constexpr qelLevelBoard kMatchTwo = {kModeMatchTwo, kScreenMatchTwo, kKindMatchTwoGameBoard, nullptr,
                                     qelLevelStrings::kNone};

}  // namespace

const qelLevelBoard *qelBoardForMode(int32_t mode) {
    for (const qelLevelBoard &board : kBoards)
        if (board.mode == mode) return &board;
    return nullptr;
}

const qelLevelBoard *qelBoardForFile(const std::u16string &fileName) {
    const size_t dot = fileName.rfind(u'.');
    if (dot == std::u16string::npos) return nullptr;
    const std::u16string_view extension = std::u16string_view(fileName).substr(dot + 1);
    for (const Extension &entry : kExtensions) {
        if (entry.text != extension) continue;
        return entry.mode == kModeMatchTwo ? &kMatchTwo : qelBoardForMode(entry.mode);
    }
    return nullptr;
}

std::u16string qelNamedFile(std::u16string_view prefix, const std::u16string &name, std::u16string_view suffix) {
    if (name.empty() || name.find_first_of(u"/\\:") != std::u16string::npos) return {};
    std::u16string file(prefix);
    file += name;
    file += suffix;
    return file;
}

std::u16string qelNumberedFile(std::u16string_view prefix, int32_t number, std::u16string_view suffix) {
    std::string digits = std::to_string(number);
    if (digits.size() < 2) digits.insert(digits.begin(), '0');
    std::u16string file(prefix);
    file.append(digits.begin(), digits.end());
    file += suffix;
    return file;
}
