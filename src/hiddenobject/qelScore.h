// The score keeper: the one running total of the game, drawn as a caption and the number with a
// short count-up, the scoring table, and one score event per game family. An event adds or takes
// table points, may add a speed bonus when it follows the previous event of its group closely,
// plays a sound and shows its points in a floating pop-up near the click.
//
// It is a node of the main document; the application binds it, the hidden-object scene and every
// mini-game find it through their "scorekeeper" attribute and reach it through the interface. Times
// are the platform's millisecond ticks, read once at the start of each event (0 without the
// platform). The decisions (is an event quick, how the running bonus moves, what a penalty leaves,
// when a burst of misses is charged, when a search earns its bonus, what the count-up shows) are
// the plain functions at the end, so they are tested without a window.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "qelKind.h"
#include "qelOwned.h"
#include "qelScoreInterface.h"
#include "qelScoringTable.h"
#include "xuiControl.h"
#include "xuiLabel.h"
#include "xuiStopwatch.h"

class qelFloatingPoints;
class xuiFont;
class xuiSFX;

class qelScore : public xuiControl, public qelScoreInterface, public qelOwned {
public:
    static constexpr int32_t kKind = kKindScore;
    using Key = qelScoringTable::Key;

    // Sound slots.
    static constexpr int kPenaltySound = 0;
    static constexpr int kBonusSound = 1;
    static constexpr int kSecondBonusSound = 2;
    static constexpr int kSoundCount = 3;
    // Font slots: the rest font, the font while counting up, and a third that nothing draws with.
    static constexpr int kRestFont = 0;
    static constexpr int kCountingFont = 1;
    static constexpr int kFontCount = 3;
    // Penalty pop-up places (the device panel's buttons).
    static constexpr int kHintPenaltyPlace = 0;
    static constexpr int kShufflePenaltyPlace = 1;
    static constexpr int kSkipPenaltyPlace = 2;
    static constexpr int kPenaltyPlaceCount = 3;
    // The groups of games whose events are timed against each other: the eye-spy scene with the
    // standard search games and match one and two; jigsaw and the tile game; tile rotation and
    // swap-and-rotate; word search; mahjong. Only one game runs at a time.
    static constexpr int kGroupSearch = 0;
    static constexpr int kGroupJigsawTile = 1;
    static constexpr int kGroupTileRotation = 2;
    static constexpr int kGroupWordSearch = 3;
    static constexpr int kGroupMahjong = 4;
    static constexpr int kGroupCount = 5;
    // An event at most this long after the previous one of its group earns the speed bonus.
    static constexpr uint32_t kQuickMilliseconds = 3000;
    // Wrong clicks remembered, and the time within which that many (after a first) are charged.
    static constexpr int kMissHistory = 5;
    static constexpr uint32_t kMissMilliseconds = 2000;
    // Pop-up lines: width, and how long most pop-ups and the match-three pop-up last.
    static constexpr int32_t kPopupWidth = 200;
    static constexpr float kPopupSeconds = 3.0f;
    static constexpr float kMatchThreePopupSeconds = 0.75f;
    // Characters of the drawn text, the caption and the number together.
    static constexpr size_t kTextLimit = 31;
    // The achievement of a quick find in the scene.
    static constexpr int32_t kQuickFindAchievement = 4;

    qelScore();

    bool isKindOf(int32_t kind) const override;
    // Runs the count-up.
    void update(float dt) override;
    // The caption and the shown number, with digit grouping.
    void render(xuiDrawContext &context) override;

    // ---- What the application and the games ask.
    void loadScoring(const std::u16string &path) override;
    const qelScoringTable &scoringTable() const override { return m_table; }
    void setScore(int32_t value, bool animate) override;
    int32_t score() const override { return m_total; }
    void resetHistory() override;
    void resetRunningBonuses(bool resetSearchCount) override;
    int32_t searchCount() const override { return m_searchCount; }
    void setSearchCount(int32_t count) override { m_searchCount = count; }
    // Sets the limit and the search count to 0.
    void setSearchBonusLimit(int32_t limit) override;

    // ---- The score events.
    void addObjectPicked(int32_t x, int32_t y) override;
    void addStdObjectFound(int32_t x, int32_t y) override;
    void addTileGameTileSwap(int32_t x, int32_t y) override;
    void addTileRotationInPlace(int32_t x, int32_t y) override;
    void addWordSearchWordFound(int32_t x, int32_t y) override;
    void addMatchOneMatchItem(int32_t x, int32_t y) override;
    void subtractMatchOneNoMatch(int32_t x, int32_t y) override;
    void addMatchTwoMatchItem(int32_t x, int32_t y) override;
    void addMatchThreeRun(int32_t x, int32_t y, int32_t length, int32_t cleared, int32_t cascade) override;
    void addMahjongTileMatch(int32_t x, int32_t y) override;
    void addJigsawPieceInPlace(int32_t x, int32_t y) override;
    void addSpecialItem1Found(int32_t x, int32_t y) override;
    void subtractHintPenalty() override;
    void subtractShufflePenalty() override;
    void subtractSkipPuzzlePenalty() override;
    bool registerMissClick(int32_t x, int32_t y) override;
    void countSearchBonus(bool hintUsed) override;

    // ---- Parts set by the document and the device panel.
    void setPopupTemplate(qelFloatingPoints *points) { m_points = points; }
    qelFloatingPoints *popupTemplate() const { return m_points; }
    void setSound(int slot, xuiSFX *sound);
    void setFont(int slot, xuiFont *font);
    void setHAlign(int32_t align) { m_label.setHAlign(align); }
    void setVAlign(int32_t align) { m_label.setVAlign(align); }
    void setCaption(std::u16string caption) { m_caption = std::move(caption); }
    void setSpeedBonusCaption(std::u16string caption) { m_speedBonusCaption = std::move(caption); }
    void setHiddenItemCaption(std::u16string caption) { m_hiddenItemCaption = std::move(caption); }
    void setCountUpTime(float seconds) { m_countUpTime = seconds; }
    void setPenaltyRect(int place, const xuiRect &rect);
    const xuiRect &penaltyRect(int place) const { return m_penaltyRects.at(place); }

    const xuiLabel &label() const { return m_label; }
    int32_t shownScore() const { return m_shown; }
    bool counting() const { return m_counting; }
    int32_t standardRunningBonus() const { return m_stdRunningBonus; }
    int32_t eyeSpyRunningBonus() const { return m_eyeSpyRunningBonus; }
    int32_t missCount() const { return m_misses.count; }

    // ---- The rules.

    // Whether an event at `now` follows the previous one of its group closely enough for the
    // speed bonus; unsigned, so a wrap of the tick count still measures the gap.
    static bool isQuick(uint32_t now, uint32_t previous);
    // The running bonus after a find: raised by incr up to max after a quick one, back to min
    // after a slow one.
    static int32_t nextRunningBonus(int32_t running, bool quick, int32_t incr, int32_t max, int32_t min);
    // The total after a penalty: never below 0.
    static int32_t afterPenalty(int32_t total, int32_t penalty);
    // The base points of a match-three run: a step per tile beyond two (at most two steps) and
    // the points of its cascade level.
    static int32_t matchThreePoints(const qelScoringTable &table, int32_t length, int32_t cascade);
    // The wrong clicks remembered: their times, and how many are recorded.
    struct MissHistory {
        std::array<uint32_t, kMissHistory> times{};
        int32_t count = 0;
    };
    // Records a wrong click; answers whether it ends a burst to charge: the history was full and
    // the five latest clicks, this one the last, lie within 2000 ms.
    static bool recordMiss(MissHistory &history, uint32_t now);
    // Counts a completed set; answers whether it earns the search bonus. A hint sets the count
    // back to 0; once it reaches the limit it stays there, so each further set earns it again.
    static bool countSearch(int32_t &count, int32_t limit, bool hintUsed);
    // The number shown `elapsed` seconds into a count-up from `from` to `total`; the total at
    // once when the count-up has no length.
    static int32_t countUpValue(int32_t from, int32_t total, float elapsed, float countUpTime);

private:
    struct PopupLine {
        std::u16string text;
        int32_t x, y;
    };
    uint32_t now() const;
    // Adds the base points, timed against the group's previous event, with the bonus on a quick one.
    void speedBonusEvent(Key base, Key bonus, int group, int32_t x, int32_t y, int bonusSound);
    // The eye-spy and the standard finds: a running bonus instead of a fixed one; answers whether
    // the find was quick.
    bool runningBonusEvent(Key base, int32_t &running, Key incr, Key max, Key min, bool bonusAllowed, int32_t x,
                           int32_t y);
    void placePenalty(Key key, int place);
    void showPopup(std::initializer_list<PopupLine> lines, float seconds);
    void showSpeedBonus(int32_t points, int32_t bonus, int32_t x, int32_t y);
    void playSound(int slot);
    void useFont(int slot);

    qelFloatingPoints *m_points = nullptr;         // not owned
    std::array<xuiSFX *, kSoundCount> m_sounds{};  // not owned
    std::array<xuiFont *, kFontCount> m_fonts{};   // not owned
    xuiLabel m_label;
    std::u16string m_caption;
    xuiStopwatch m_countUpClock;
    float m_countUpTime = 0.5f;
    int32_t m_shown = 0;
    int32_t m_countFrom = 0;
    int32_t m_total = 0;
    qelScoringTable m_table;
    int32_t m_stdRunningBonus = 1000;
    int32_t m_eyeSpyRunningBonus = 1000;
    int32_t m_searchCount = 0;
    int32_t m_searchLimit = 10;
    std::array<uint32_t, kGroupCount> m_lastEventTime{};
    MissHistory m_misses;
    std::u16string m_speedBonusCaption;
    std::u16string m_hiddenItemCaption;
    std::array<xuiRect, kPenaltyPlaceCount> m_penaltyRects{};
    bool m_counting = false;
};
