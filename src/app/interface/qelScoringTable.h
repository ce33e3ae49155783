// The score keeper's table: the points of every score event, its speed bonuses and penalties, and
// a few values the application reads (the time bonus per second, the unlock bonus). The values are
// data, read from "scoring.xml" (a configuration file whose elements are named after the keys); the
// program has none of its own, so a key the file lacks keeps what it held, 0 at first.
#pragma once
#include <array>
#include <cstdint>
#include <string_view>

class xmlConfigParser;

class qelScoringTable {
public:
    // The keys, in the order of the table and of reading.
    enum Key : int32_t {
        kStdObjectFound,
        kStdSpeedBonusIncr,
        kStdSpeedBonusMax,
        kStdSpeedBonusMin,
        kTileGameTileSwap,
        kTileGameSpeedBonus,
        kTileRotationInPlace,
        kTileRotationSpeedBonus,
        kWordSearchWordFound,
        kWordSearchSpeedBonus,
        kMatchOneMatchItem,
        kMatchOneSpeedBonus,
        kMatchOneNoMatch,
        kMatchTwoMatchItem,
        kMatchTwoSpeedBonus,
        kMatchThree,
        kMatchThreePerCascade,
        kMatchThreeClearTile,
        kMatchThreeShufflePenalty,
        kMahjongGameTileMatch,
        kMahjongGameTileMatchSpeedBonus,
        kJigsawPieceInPlace,
        kJigsawSpeedBonus,
        kISpySearchBonus,
        kISpyObjectPicked,
        kISpySpeedBonusIncr,
        kISpySpeedBonusMax,
        kISpySpeedBonusMin,
        kISpyObjectRandomClickPenalty,
        kLevelTimeBonus,
        kHintPenalty,
        kSpecialItem1Found,
        kSpecialItem2Found,
        kUnlockedUnlimited,
        kHiddenItemFound,
        kHiddenItemAllFound,
        kSkipPuzzlePenalty,
        kAchievementUnlocked,
        kFinalePuzzle,
        kKeyCount
    };
    // The element name of each key in the file.
    static const std::array<std::u16string_view, kKeyCount> kKeyNames;

    // Reads the file: an empty path or a file that does not parse reads nothing and answers false.
    bool load(std::u16string_view path);
    // Takes every key the configuration holds, as a decimal integer.
    void read(const xmlConfigParser &config);

    int32_t operator[](Key key) const { return m_values[key]; }
    void set(Key key, int32_t value) { m_values[key] = value; }

private:
    std::array<int32_t, kKeyCount> m_values{};
};
