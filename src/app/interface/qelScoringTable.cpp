/*
 * Fills the scoring table from a configuration file by looking up each key's element name and
 * storing the number at the same index. Loading parses the file first and reads values only after
 * that succeeds.
 */
#include "qelScoringTable.h"

#include "xmlConfigParser.h"

// The order must match the Key enum, since one index selects both name and value: index 4 is
// kTileGameTileSwap in both. A name out of place would load its points into another event.
const std::array<std::u16string_view, qelScoringTable::kKeyCount> qelScoringTable::kKeyNames = {
    u"kStdObjectFound",
    u"kStdSpeedBonusIncr",
    u"kStdSpeedBonusMax",
    u"kStdSpeedBonusMin",
    u"kTileGameTileSwap",
    u"kTileGameSpeedBonus",
    u"kTileRotationInPlace",
    u"kTileRotationSpeedBonus",
    u"kWordSearchWordFound",
    u"kWordSearchSpeedBonus",
    u"kMatchOneMatchItem",
    u"kMatchOneSpeedBonus",
    u"kMatchOneNoMatch",
    u"kMatchTwoMatchItem",
    u"kMatchTwoSpeedBonus",
    u"kMatchThree",
    u"kMatchThreePerCascade",
    u"kMatchThreeClearTile",
    u"kMatchThreeShufflePenalty",
    u"kMahjongGameTileMatch",
    u"kMahjongGameTileMatchSpeedBonus",
    u"kJigsawPieceInPlace",
    u"kJigsawSpeedBonus",
    u"kISpySearchBonus",
    u"kISpyObjectPicked",
    u"kISpySpeedBonusIncr",
    u"kISpySpeedBonusMax",
    u"kISpySpeedBonusMin",
    u"kISpyObjectRandomClickPenalty",
    u"kLevelTimeBonus",
    u"kHintPenalty",
    u"kSpecialItem1Found",
    u"kSpecialItem2Found",
    u"kUnlockedUnlimited",
    u"kHiddenItemFound",
    u"kHiddenItemAllFound",
    u"kSkipPuzzlePenalty",
    u"kAchievementUnlocked",
    u"kFinalePuzzle",
};

bool qelScoringTable::load(std::u16string_view path) {
    if (path.empty()) return false;
    xmlConfigParser config;
    // Parsing goes into a local object, so a failure returns with the table's earlier values
    // untouched.
    if (!config.load(path)) return false;
    read(config);
    return true;
}

void qelScoringTable::read(const xmlConfigParser &config) {
    for (int32_t key = 0; key < kKeyCount; ++key) config.getInt(kKeyNames[key], m_values[key]);
}
