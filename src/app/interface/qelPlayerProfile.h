// The current player's whole progress: counters, scores, times, flow flags, collected items,
// per-scene progress and the rank table. Every part of the game reads and changes the fields
// directly; exactly one profile is current at a time. It is a node only so that a save file can
// hold it as its "playerprofile" element and the map can hang it among its children: it draws
// nothing and takes no input. The game always makes the product's subclass
// (qelQuenthiraPlayerProfile), which keeps the picks of special items of the first kind per scene.
//
// The per-mode pairs are indexed by the unlimited mode (0 seek-and-find, 1 bonus game); the
// per-scene maps by the unlimited flag of the operation (0 story, 1 unlimited). Maps keep their
// keys in increasing code-unit order, the order in which the save file lists them.
#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "qelKind.h"
#include "xuiControl.h"

class qelPlayerProfile : public xuiControl {
public:
    static constexpr int32_t kKind = kKindPlayerProfile;
    static constexpr int32_t kRankCount = 15;
    // Item sets: special items of the first kind, of the second kind, hidden items.
    static constexpr int32_t kItemSetCount = 3;
    static constexpr int32_t kLocationTableCount = 3;
    // Below this many special items of the first kind the highest rank stays out of reach.
    static constexpr int32_t kItemGoal = 50;
    // The remaining objects of a scene that has no list yet.
    static constexpr int32_t kDefaultRemainingObjects = 10;

    // One object of a spot-the-difference game, as its saved state records it.
    struct SpotDiffObject {
        std::u16string id;
        bool right = false;  // on the right picture
        bool found = false;
    };

    qelPlayerProfile();
    ~qelPlayerProfile() override = default;

    bool isKindOf(int32_t kind) const override;

    // ---- The virtual operations, in slot order.

    // Empties the three item sets (through clearItemSet) and zeroes the three item counts.
    virtual void resetCollectedItems();
    virtual void clearItemSet(int32_t index);
    // Adds a non-empty name to the set; the item is for the product's picks.
    virtual void addItem(int32_t index, const std::u16string &name, const xuiNode *item);
    virtual void removeItem(int32_t index, const std::u16string &name);
    virtual bool hasItem(int32_t index, const std::u16string &name, const xuiNode *item) const;
    // The set becomes the comma tokens of the list; the variant is for the product's picks.
    virtual void setItemsFromList(int32_t index, const std::u16string &list, int32_t variant);
    // The set joined with ",".
    virtual std::u16string itemsAsList(int32_t index, int32_t variant) const;
    // The size of item set 0 (the product counts a scene's picks).
    virtual int32_t itemCount(const std::u16string &name) const;
    virtual int32_t journalEntry() const { return currentJournalEntry; }
    virtual void clearPickedNames() {}
    virtual void addPickedName(const std::u16string &) {}
    // The name at a 1-based position; null in the base.
    virtual const std::u16string *pickedNameAt(int32_t) const { return nullptr; }
    // The puzzle skip, the restart reset and the achievement button ask these; the answers are
    // fixed here.
    virtual int32_t skipsLeft() const { return 0; }
    virtual void setSkipsLeft(int32_t) {}
    virtual void restartHook() {}
    virtual bool hasPendingAchievement() const { return false; }

    // The first-time flag a mini-game declares by its attribute, true until set.
    bool &firstTimeFlag(std::u16string_view attribute);

    // Whether both unlimited modes, seek-and-find and the bonus game, are unlocked.
    bool areUnlimitedModesUnlocked() const { return isUnlimitedSafUnlocked && isUnlimitedBonusUnlocked; }

    // ---- Ranks.

    // The rank index of a score: the highest i from 0 to 13 whose threshold T(i+1) the score
    // reaches, -1 below T1; 14 instead at T15 or more once the item goal is collected.
    int32_t rankIndexOfScore(int32_t score) const;
    // Reads "kRank1" to "kRank15" from a key/value file; a file that does not parse, or a key
    // that is absent, leaves the threshold as it was. An empty path does nothing.
    void loadRankings(const std::u16string &path);

    // ---- Scenes (unlimited false: the story maps, true: the unlimited ones).

    bool isSceneStarted(const std::u16string &id, bool unlimited) const;
    std::vector<std::u16string> startedSceneNames(bool unlimited) const;
    void clearStartedScenes(bool unlimited);
    // The scene's open list entries; the scene is marked started. An empty id does nothing.
    void setSceneObjects(const std::u16string &id, const std::vector<std::u16string> &list, bool unlimited);
    // The captions of the node's label children, in child order, as the scene's list.
    void setSceneObjectsFromNode(xuiNode *node, const std::u16string &id, bool unlimited);
    std::vector<std::u16string> sceneObjects(const std::u16string &id, bool unlimited) const;
    // The length of the scene's list; kDefaultRemainingObjects without one.
    int32_t remainingObjectCount(const std::u16string &id, bool unlimited) const;
    void clearSceneObjects(bool unlimited);

    // One text per object, in the game's order: id ":" "left" or "right" "," "1" or "0".
    void storeSpotDiffState(const std::u16string &id, const std::vector<SpotDiffObject> &objects, bool unlimited);
    std::vector<std::u16string> spotDiffState(const std::u16string &id, bool unlimited) const;
    bool hasSpotDiffState(const std::u16string &id, bool unlimited) const;
    // Empties the story map.
    void clearSpotDiffStates();
    // The stored state; 0 (story) or 2 (unlimited) when there is none.
    int32_t sceneState(const std::u16string &id, bool unlimited) const;
    void setSceneState(const std::u16string &id, int32_t value, bool unlimited);

    // ---- Location counters, keyed "unlimited_" + location.

    int32_t locationCounter(int32_t table, const std::u16string &key) const;
    // Changes only a key that exists.
    void setLocationCounter(int32_t table, const std::u16string &key, int32_t value);
    int32_t countEmptyLocations(int32_t table) const;
    int32_t sumLocationCounters(int32_t table) const;
    // For every level record among the node's children: table 0 takes its sets count, table 2
    // its spot-the-difference object count; other tables are left alone.
    void initLocationCounters(xuiNode *levels, int32_t table);
    // Each token location:count sets the entry of that location (the count after the last
    // ':'; a token without ':' is location and count). Entries the text does not name stay.
    void setLocationCountersFromList(const std::u16string &text, int32_t table);
    // Table 0 as location:count pieces joined with ",", in key order.
    std::u16string locationCountersAsList() const;

    // ---- Fields, with a new player's values. Attribute names of the save file in quotes.

    int32_t gender = 0;                                // "gender": 0 generic, 1 male, 2 female
    int32_t unlimitedMode = 0;                         // "unlimitedmode": 0 seek-and-find, 1 bonus game
    std::u16string userName;                           // "username", blanks trimmed at both ends
    std::u16string fileName;                           // "filename": the save file's name in the user's folder
    float time = 0.0f;                                 // "time": total play time over all levels, seconds
    float levelTime = 0.0f;                            // "leveltime": elapsed time of the current level
    float miniGameStartTime = 0.0f;                    // "mglevelstarttime"
    std::array<float, 2> unlimitedTimes{};             // "unlimitedsaftime", "unlimitedbonustime"
    int32_t currentJournalEntry = 0;                   // "journalentry"
    int32_t highestJournalEntry = 0;                   // "journalunlimitedentry"
    int32_t bestTotalScore = 0;                        // "besttotalscore"
    std::array<int32_t, 2> bestUnlimitedScores{};      // "bestunlimitedsafscore", "bestunlimitedbonusscore"
    int32_t level = 1;                                 // "level": within the mission, 1-based
    int32_t levels = 1;                                // "levels": the level flow's counter
    int32_t mission = 1;                               // "mission", 1-based
    int32_t missions = 1;                              // "missions": names "levels%d.xui"
    int32_t maxBonusGameLevel = 6;                     // "maxbonusgamelevel"
    int32_t bonusGameLevel = 1;                        // "bonusgamelevel"
    int32_t gamesPlayed = 0;                           // "gamesplayed"
    int32_t score = 0;                                 // "score": the story game's total
    std::array<int32_t, 2> unlimitedScores{};          // "unlimitedsafscore", "unlimitedbonusscore"
    int32_t levelScore = 0;                            // "levelscore"
    int32_t missionPerfectCount = 0;                   // "missionperfectcount"
    int32_t miniGameScore = 0;                         // "minigamescore"
    int32_t objects = 0;                               // "objects": object sets still to find in the level
    int32_t pickedObjectsLevels = 0;                   // "pickedobjectslevels": sets found in the level
    int32_t pickedObjectsUnlimited = 0;                // "pickedobjectsunlimited"
    int32_t totalPickedItems = 0;                      // "totalpickeditems"
    int32_t totalPerfectSearches = 0;                  // "totalperfectsearches"
    int32_t totalScenesCompleted = 0;                  // "totalscenescompleted"
    int32_t unlimitedBonusLevelUnlocked = 0;           // "unlimitedbonuslevelunlocked"
    int32_t bonusLevelUnlocked = 0;                    // "bonuslevelunlocked"
    int32_t daysUnlocked = 0;                          // "daysunlocked"
    int32_t specialItem1Count = 0;                     // "specialitem1", never above the item goal
    int32_t specialItem2Count = 0;                     // "specialitem2"
    int32_t hiddenItemCount = 0;                       // "hiddenitem"
    int32_t itemGoal = kItemGoal;                      // not saved
    std::array<int32_t, 2> levelSpecialItemCounts{};   // "levelspecialitem1", "levelspecialitem2"
    int32_t hintGemCounter = 0;                        // "gemhint": 0 to 6
    int32_t perfectSearch = 0;                         // "perfectsearch": the score keeper's search count
    int32_t levelTimeBonus = 0;                        // not saved
    std::array<int32_t, kRankCount> rankThresholds{};  // not saved: from "rankings.xml"
    int32_t finalPuzzleStage = 0;                      // "finalpuzzle": 0 "stage1", 1 "stage2", 2 "stage3"
    int32_t rank = 0;                                  // "rank": highest rank index reached, 0 to 14

    // Flow flags, saved under their names in lower case.
    bool isShownMissedPenalty = false;
    bool isImmediateExit = false;
    bool isGameRestarted = false;
    bool isUnlimitedSafRestarted = false;
    bool isUnlimitedBonusRestarted = false;
    bool isUnlimitedSafFinish = false;
    bool isUnlimitedBonusFinish = false;
    bool isUnlimitedSafUnlocked = false;
    bool isUnlimitedBonusUnlocked = false;
    bool isFinalJigSaw = false;
    bool isFinalPuzzle = false;
    bool isMidwayFinalPuzzle = false;
    bool isDaysCompleted = false;
    bool isMiniGame = false;
    bool isStdOrPogGame = false;
    bool isBonusLevelReached = false;
    bool isFirstTimeRestartGame = false;
    bool isFirstTimeMap = true;
    bool isNewMissionLevel = true;
    bool isLevelSummary = false;
    bool isMissionSummary = false;
    bool isFirstTimeEyeSpy = true;
    bool isFirstTimeTileGame = true;
    bool isFirstTimeTileRotGame = true;
    bool isFirstTimeTileSwapAndRotateGame = true;
    bool isFirstTimeWordSearchGame = true;
    bool isFirstTimeMatchOneGame = true;
    bool isFirstTimeMatchTwoGame = true;
    bool isFirstTimeMatchThreeGame = true;
    bool isFirstTimeClickTwoGame = true;
    bool isFirstTimeBlockPuzzleGame = true;
    bool isFirstTimeSimonSaysGame = true;
    bool isFirstTimeStdGame = true;
    bool isFirstTimePlaceGame = true;
    bool isFirstTimeJigSaw = true;
    bool isFirstTimeSkipPuzzle = true;
    bool isFirstTimeFoundSpecialItem1 = true;
    bool isFirstTimeFoundSpecialItem2 = true;
    bool isFirstTimeFoundHiddenItem = true;
    bool isFirstTimeHintSaf = true;
    bool isFirstTimeHintUnlimited = true;
    // Not saved: playing an unlimited run; the mahjong how-to-play still to show; the map caption
    // of the current location in an unlimited run.
    bool unlimited = false;
    bool isFirstTimeMahjong = true;
    std::u16string locationText;
    // The first-time flags that mini-games declare by name (qelFirstTimeFlag), by their save file
    // attribute; a flag not yet set is true, as every first-time flag of a new player.
    std::map<std::u16string, bool, std::less<>> firstTimeFlags;

    // Collected item names (membership only), by item set.
    std::array<std::set<std::u16string>, kItemSetCount> itemSets;
    // Scene id -> saved spot-the-difference state texts ("stdlist", "unlimitedstdlist").
    std::array<std::map<std::u16string, std::vector<std::u16string>>, 2> spotDiffStates;
    // Scene id -> the scene's open list entries (the scene containers of the save file).
    std::array<std::map<std::u16string, std::vector<std::u16string>>, 2> sceneObjectLists;
    // Scene id -> spot-the-difference state number; not saved.
    std::array<std::map<std::u16string, int32_t>, 2> sceneStates;
    // Scenes with a saved object list ("scenes", "unlimitedscenes").
    std::array<std::set<std::u16string>, 2> startedScenes;
    // Table 0: object sets left per location in the seek-and-find run ("setsinlocations");
    // table 2: spot-the-difference objects per location. Keys "unlimited_" + location.
    std::array<std::map<std::u16string, int32_t>, kLocationTableCount> locationCounters;
    // The last saved text of each table.
    std::array<std::u16string, kLocationTableCount> locationCounterTexts;

private:
    static bool validIndex(int32_t index, int32_t count) { return index >= 0 && index < count; }
};
