/*
 * Keeps the running score and turns each game event into points, a sound and a floating pop-up. An
 * event takes its points from the loaded scoring table and passes the new total to setScore, which
 * starts the count-up; update then moves the shown number towards the total, and render draws it.
 * Timed events compare the current tick with the last one of their group, so the gap must be
 * judged before the new time is stored. The running bonuses, the miss history and the search count
 * carry over between events. The static functions near the end work only on their arguments.
 */
#include "qelScore.h"

#include <algorithm>

#include "qelApplication.h"
#include "qelFloatingPoints.h"
#include "qelFormatNumber.h"
#include "xuiSFX.h"
#include "zeb.h"

namespace {

using Table = qelScoringTable;

// Score sums: the total stays inside 32 bits whatever the table holds.
int32_t sum(int64_t value) { return int32_t(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX)); }

std::u16string plus(int32_t points) { return u"+ " + qelFormatNumber(points); }
std::u16string plusPlus(int32_t points) { return u"++ " + qelFormatNumber(points); }
// The penalty is a positive amount, the same one afterPenalty takes off, so the sign is written
// here.
std::u16string minus(int32_t points) { return u"- " + qelFormatNumber(points); }

}  // namespace

qelScore::qelScore() : xuiControl(kKindScore) {
    m_label.setHAlign(xuiDrawContext::kAlignLeft);
    m_label.setVAlign(xuiLabel::kAlignTop);
}

bool qelScore::isKindOf(int32_t kind) const { return answersKinds(kind, {kKindScore, kKindControl}); }

// The shown value follows from the elapsed time, not from a step per frame, so the frame rate does
// not change how long a count-up lasts.
void qelScore::update(float dt) {
    if (!m_counting) return;
    m_countUpClock.step(dt);
    m_shown = countUpValue(m_countFrom, m_total, m_countUpClock.elapsed(), m_countUpTime);
    // The end leaves the same state as a score set without animation: rest font, shown number
    // equal to the total, and no more redraws from here.
    if (m_countUpClock.elapsed() >= m_countUpTime) {
        useFont(kRestFont);
        m_countFrom = m_shown = m_total;
        m_counting = false;
    }
    invalidate();
}

void qelScore::render(xuiDrawContext &context) {
    const xuiRect &r = rect();
    m_label.setRect(r.x, r.y, r.w, r.h, false);
    m_label.setCaption((m_caption + qelFormatNumber(m_shown)).substr(0, kTextLimit));
    // The label draws by dirty rectangles, so its whole area is added at each render to have all
    // the text drawn.
    xuiRectList whole;
    whole.append(r);
    m_label.addDirtyRects(whole);
    m_label.renderDirty(context);
}

// Touches only the table. The running bonuses keep their amounts until resetRunningBonuses or a
// slow find takes the new minimum.
void qelScore::loadScoring(const std::u16string &path) { m_table.load(path); }

// The total changes at once, so score() and the next event never see a half-counted value; only
// the shown number lags behind. A call with the current total, or without animate, ends a running
// count-up and shows the value directly.
void qelScore::setScore(int32_t value, bool animate) {
    if (value != m_total && animate) {
        useFont(kCountingFont);
        m_countUpClock.restart();
        // m_total still holds the old total here, because it is assigned last. An event during a
        // count-up starts from the full previous total: going from 100 to 150 and then to 180, the
        // second count starts at 150 wherever the display stood.
        m_countFrom = m_shown = m_total;
        m_counting = true;
    } else {
        useFont(kRestFont);
        m_countFrom = m_shown = value;
        m_counting = false;
    }
    m_total = value;
    invalidate();
}

void qelScore::resetHistory() {
    // The count-up time, the running bonuses and the search limit stay: the application resets
    // the bonuses at every scene, and nothing else changes the other two after loading.
    useFont(kRestFont);
    m_countUpClock.restart();
    m_shown = m_countFrom = m_total = 0;
    m_misses = MissHistory{};
    m_searchCount = 0;
    m_lastEventTime.fill(0);
    m_counting = false;
    invalidate();
}

// Both bonuses start at the table's minimum, so the table has to be loaded before this call.
void qelScore::resetRunningBonuses(bool resetSearchCount) {
    m_stdRunningBonus = m_table[Table::kStdSpeedBonusMin];
    m_eyeSpyRunningBonus = m_table[Table::kISpySpeedBonusMin];
    if (resetSearchCount) m_searchCount = 0;
}

void qelScore::setSearchBonusLimit(int32_t limit) {
    m_searchLimit = limit;
    m_searchCount = 0;
}

// A pick ends the row of wrong clicks, so misses before and after it are not added up into one
// burst.
void qelScore::addObjectPicked(int32_t x, int32_t y) {
    // With unlimited hints, or without the application, no scene find is quick.
    const bool bonusAllowed = owner() && !owner()->options().unlimitedHints;
    const bool quick = runningBonusEvent(Table::kISpyObjectPicked, m_eyeSpyRunningBonus, Table::kISpySpeedBonusIncr,
                                         Table::kISpySpeedBonusMax, Table::kISpySpeedBonusMin, bonusAllowed, x, y);
    // A quick find needs bonusAllowed, which needs an owner, so the pointer is not null here.
    if (quick) owner()->unlockAchievement(kQuickFindAchievement);
    // The times stay, to be overwritten.
    m_misses.count = 0;
}

// Shares the search group's time with addObjectPicked but moves its own running bonus, and
// unlimited hints do not switch that bonus off.
void qelScore::addStdObjectFound(int32_t x, int32_t y) {
    runningBonusEvent(Table::kStdObjectFound, m_stdRunningBonus, Table::kStdSpeedBonusIncr, Table::kStdSpeedBonusMax,
                      Table::kStdSpeedBonusMin, true, x, y);
}

void qelScore::addTileGameTileSwap(int32_t x, int32_t y) {
    speedBonusEvent(Table::kTileGameTileSwap, Table::kTileGameSpeedBonus, kGroupJigsawTile, x, y, kBonusSound);
}

void qelScore::addTileRotationInPlace(int32_t x, int32_t y) {
    speedBonusEvent(Table::kTileRotationInPlace, Table::kTileRotationSpeedBonus, kGroupTileRotation, x, y, kBonusSound);
}

void qelScore::addWordSearchWordFound(int32_t x, int32_t y) {
    speedBonusEvent(Table::kWordSearchWordFound, Table::kWordSearchSpeedBonus, kGroupWordSearch, x, y, kBonusSound);
}

void qelScore::addMatchOneMatchItem(int32_t x, int32_t y) {
    speedBonusEvent(Table::kMatchOneMatchItem, Table::kMatchOneSpeedBonus, kGroupSearch, x, y, kBonusSound);
}

// Leaves the group's time alone, so a wrong pair does not break a fast series: matches at 1000 and
// 3500 ms with a miss between them are 2500 ms apart, and the second is still quick.
void qelScore::subtractMatchOneNoMatch(int32_t x, int32_t y) {
    const int32_t penalty = m_table[Table::kMatchOneNoMatch];
    setScore(afterPenalty(m_total, penalty), true);
    playSound(kPenaltySound);
    if (m_points) showPopup({{minus(penalty), x, y}}, kPopupSeconds);
}

void qelScore::addMatchTwoMatchItem(int32_t x, int32_t y) {
    speedBonusEvent(Table::kMatchTwoMatchItem, Table::kMatchTwoSpeedBonus, kGroupSearch, x, y, kBonusSound);
}

void qelScore::addMatchThreeRun(int32_t x, int32_t y, int32_t length, int32_t cleared, int32_t cascade) {
    const int32_t points = matchThreePoints(m_table, length, cascade);
    setScore(sum(int64_t(m_total) + points), true);
    if (!m_points) return;
    if (cleared == 0) {
        showPopup({{plus(points), x, y}}, kMatchThreePopupSeconds);
        return;
    }
    // The product is formed in 64 bits, so a large tile count is clamped by sum instead of
    // wrapping.
    const int32_t extra = sum(int64_t(m_table[Table::kMatchThreeClearTile]) * cleared);
    setScore(sum(int64_t(m_total) + extra), true);
    showPopup({{plus(points), x, y}, {plusPlus(extra), x + 10, y + 25}}, kMatchThreePopupSeconds);
}

void qelScore::addMahjongTileMatch(int32_t x, int32_t y) {
    speedBonusEvent(Table::kMahjongGameTileMatch, Table::kMahjongGameTileMatchSpeedBonus, kGroupMahjong, x, y,
                    kSecondBonusSound);
}

void qelScore::addJigsawPieceInPlace(int32_t x, int32_t y) {
    speedBonusEvent(Table::kJigsawPieceInPlace, Table::kJigsawSpeedBonus, kGroupJigsawTile, x, y, kBonusSound);
}

// Stands outside the timed groups: it earns no speed bonus and does not count as the previous
// event for one.
void qelScore::addSpecialItem1Found(int32_t x, int32_t y) {
    const int32_t points = m_table[Table::kSpecialItem1Found];
    setScore(sum(int64_t(m_total) + points), true);
    if (m_points) showPopup({{plus(points), x, y}}, kPopupSeconds);
}

// These penalties come without a click position, so their pop-ups use the rectangles given to
// setPenaltyRect.
void qelScore::subtractHintPenalty() { placePenalty(Table::kHintPenalty, kHintPenaltyPlace); }

void qelScore::subtractShufflePenalty() { placePenalty(Table::kMatchThreeShufflePenalty, kShufflePenaltyPlace); }

void qelScore::subtractSkipPuzzlePenalty() { placePenalty(Table::kSkipPuzzlePenalty, kSkipPenaltyPlace); }

bool qelScore::registerMissClick(int32_t x, int32_t y) {
    if (!recordMiss(m_misses, now())) return false;
    // The first burst for a player shows the warning instead; the history stays full.
    if (owner() && !owner()->showRandomClickingWarningOnce()) return false;
    // With the history empty, five more misses have to be stored before another one can be
    // charged.
    m_misses = MissHistory{};
    const int32_t penalty = m_table[Table::kISpyObjectRandomClickPenalty];
    setScore(afterPenalty(m_total, penalty), true);
    playSound(kPenaltySound);
    if (m_points) showPopup({{minus(penalty), x, y}}, kPopupSeconds);
    return true;
}

// In unlimited mode the set is not even counted. Without an owner the points are still paid and
// only the award is left out.
void qelScore::countSearchBonus(bool hintUsed) {
    if (owner() && owner()->inUnlimitedMode()) return;
    if (!countSearch(m_searchCount, m_searchLimit, hintUsed)) return;
    setScore(sum(int64_t(m_total) + m_table[Table::kISpySearchBonus]), true);
    if (owner()) owner()->awardPerfectSearch();
}

// An index outside the slots is ignored, and a null sound keeps its slot silent.
void qelScore::setSound(int slot, xuiSFX *sound) {
    if (slot >= 0 && slot < kSoundCount) m_sounds[slot] = sound;
}

void qelScore::setFont(int slot, xuiFont *font) {
    if (slot >= 0 && slot < kFontCount) m_fonts[slot] = font;
}

void qelScore::setPenaltyRect(int place, const xuiRect &rect) {
    if (place >= 0 && place < kPenaltyPlaceCount) m_penaltyRects[place] = rect;
}

// The limit is included: a gap of 3000 ms is quick, 3001 is not. Across a wrap, a previous tick of
// 4294966796 and a current one of 500 give a gap of 1000.
bool qelScore::isQuick(uint32_t now, uint32_t previous) { return uint32_t(now - previous) <= kQuickMilliseconds; }

// With min 1000, incr 500 and max 1800, quick finds move the bonus from 1000 to 1500 to 1800 and
// hold it there; one slow find brings it back to 1000.
int32_t qelScore::nextRunningBonus(int32_t running, bool quick, int32_t incr, int32_t max, int32_t min) {
    return quick ? int32_t(std::min(int64_t(running) + incr, int64_t(max))) : min;
}

// A total of 300 with a penalty of 500 leaves 0, while the pop-up still shows the full 500.
int32_t qelScore::afterPenalty(int32_t total, int32_t penalty) {
    return sum(std::max<int64_t>(int64_t(total) - penalty, 0));
}

// Length 3 gives one step, 4 or more gives two. If a step were worth 100 and a cascade level 50, a
// run of 5 at level 1 would earn 2 * 100 + 1 * 50 = 250. Lengths below 3 give no step or negative
// ones, so callers need to pass real runs.
int32_t qelScore::matchThreePoints(const qelScoringTable &table, int32_t length, int32_t cascade) {
    const int64_t steps = std::min(int64_t(length) - 2, int64_t(2));
    return sum(table[Table::kMatchThree] * steps + int64_t(table[Table::kMatchThreePerCascade]) * cascade);
}

// The first five misses only fill the array; from the sixth on, the oldest time drops out. Misses
// at 0, 300, 600, 900, 1200 and 1500 leave 300 at the front, and 1500 - 300 = 1200 is within the
// limit, so the sixth is charged.
bool qelScore::recordMiss(MissHistory &history, uint32_t now) {
    if (history.count < kMissHistory) {
        history.times[history.count++] = now;
        return false;
    }
    std::shift_left(history.times.begin(), history.times.end(), 1);
    history.times.back() = now;
    return uint32_t(now - history.times.front()) <= kMissMilliseconds;
}

// With a limit of 10, the tenth set in a row without a hint answers true; the next one counts to
// 11, is put back to 10 and answers true again.
bool qelScore::countSearch(int32_t &count, int32_t limit, bool hintUsed) {
    ++count;
    if (hintUsed) {
        count = 0;
        return false;
    }
    if (count < limit) return false;
    count = limit;
    return true;
}

int32_t qelScore::countUpValue(int32_t from, int32_t total, float elapsed, float countUpTime) {
    // A count-up without length (or before any time has passed with none) shows the total.
    const double fraction = countUpTime > 0.0f ? std::min(double(elapsed) / countUpTime, 1.0) : 1.0;
    // The difference is taken in 64 bits because it can exceed 32. The cast drops the fraction:
    // from 100 to 301 at half time adds 100 and shows 200.
    return int32_t(from + int64_t((int64_t(total) - from) * fraction));
}

uint32_t qelScore::now() const { return zebGetTicks(); }

// Base and bonus go in as two setScore calls, so after a quick event the visible count-up covers
// the bonus part only: with 1000 points, base 100 and bonus 50, it runs from 1100 to 1150.
void qelScore::speedBonusEvent(Key base, Key bonus, int group, int32_t x, int32_t y, int bonusSound) {
    const uint32_t time = now();
    setScore(sum(int64_t(m_total) + m_table[base]), true);
    if (isQuick(time, m_lastEventTime[group])) {
        setScore(sum(int64_t(m_total) + m_table[bonus]), true);
        if (m_points) showSpeedBonus(m_table[base], m_table[bonus], x, y);
        playSound(bonusSound);
    } else if (m_points) {
        showPopup({{plus(m_table[base]), x, y}}, kPopupSeconds);
    }
    // Stored after slow events too, so the gap is measured from the latest event and not from the
    // start of a series.
    m_lastEventTime[group] = time;
    invalidate();
}

bool qelScore::runningBonusEvent(Key base, int32_t &running, Key incr, Key max, Key min, bool bonusAllowed, int32_t x,
                                 int32_t y) {
    const uint32_t time = now();
    setScore(sum(int64_t(m_total) + m_table[base]), true);
    const bool quick = bonusAllowed && isQuick(time, m_lastEventTime[kGroupSearch]);
    if (quick) {
        // The bonus is paid before it is raised, so the first quick find after a slow one earns
        // the minimum.
        setScore(sum(int64_t(m_total) + running), true);
        if (m_points) showSpeedBonus(m_table[base], running, x, y);
        playSound(kBonusSound);
    } else if (m_points) {
        showPopup({{plus(m_table[base]), x, y}}, kPopupSeconds);
    }
    // A find with bonusAllowed false counts as slow here and puts the bonus back to its minimum.
    running = nextRunningBonus(running, quick, m_table[incr], m_table[max], m_table[min]);
    m_lastEventTime[kGroupSearch] = time;
    invalidate();
    return quick;
}

void qelScore::placePenalty(Key key, int place) {
    const int32_t penalty = m_table[key];
    setScore(afterPenalty(m_total, penalty), true);
    if (!m_points) return;
    // Centred in the width of its button, for this pop-up only.
    const xuiRect &r = m_penaltyRects[place];
    m_points->setLineText(0, minus(penalty));
    m_points->placeLine(0, r.x, r.y, r.w);
    m_points->setFirstLineAlignment(xuiDrawContext::kAlignCenter);
    m_points->start(kPopupSeconds, 1);
    // The click events share this pop-up object and do not set an alignment themselves, so it is
    // put back after the start.
    m_points->setFirstLineAlignment(xuiDrawContext::kAlignLeft);
}

// Callers check m_points first. After the loop the index equals the number of lines, which start
// needs.
void qelScore::showPopup(std::initializer_list<PopupLine> lines, float seconds) {
    int index = 0;
    for (const PopupLine &line : lines) {
        m_points->setLineText(index, line.text);
        m_points->placeLine(index, line.x, line.y, kPopupWidth);
        ++index;
    }
    m_points->start(seconds, index);
}

// Each line sits 10 to the right of and 25 below the one before: a click at (100, 200) puts the
// caption at (110, 225) and the bonus at (120, 250).
void qelScore::showSpeedBonus(int32_t points, int32_t bonus, int32_t x, int32_t y) {
    showPopup({{plus(points), x, y}, {m_speedBonusCaption, x + 10, y + 25}, {plusPlus(bonus), x + 20, y + 50}},
              kPopupSeconds);
}

void qelScore::playSound(int slot) {
    if (m_sounds[slot]) m_sounds[slot]->play();
}

// An empty slot leaves the label with the font it has.
void qelScore::useFont(int slot) {
    if (m_fonts[slot]) m_label.setFont(m_fonts[slot]);
}
