/*
 * Books a finished level's points and reveals the result lines in two stages. fillResults updates
 * the profile and the score keeper and writes the texts; resetResults then starts fading in the
 * first group, and update starts the second once the dialog is open and the first group is opaque.
 * The calls share m_state, which fillResults sets back to idle, so it has to run before
 * resetResults or it would cancel the reveal.
 */
#include "qelWinContainer.h"

#include <algorithm>

#include "qelDataFormat.h"
#include "qelDialogInterface.h"
#include "qelFormatNumber.h"
#include "qelMapInterface.h"
#include "qelPlayerProfile.h"
#include "qelScoreInterface.h"
#include "xuiImage.h"
#include "xuiLabel.h"
#include "xuiNodeSearchTraversal.h"
#include "xuiSFX.h"

namespace {

// The clock's deadline: nothing in the game sets one.
constexpr float kDeadline = 0.0f;

// Applied to each part of the score, so a negative part counts and shows as 0 instead of lowering
// the total.
int64_t atLeastZero(int64_t value) { return std::max<int64_t>(value, 0); }

}  // namespace

bool qelWinContainer::isKindOf(int32_t kind) const {
    return answersKinds(kind, {kKindWinContainer, kKindContainer, kKindControl});
}

void qelWinContainer::setPlayerProfile(qelPlayerProfile *profile, qelMapInterface *map) {
    m_profile = profile;
    m_map = map;
}

void qelWinContainer::setDevicePanel(qelScoreInterface *scoreKeeper, const xuiLabel *relaxedLabel) {
    m_scoreKeeper = scoreKeeper;
    m_relaxedLabel = relaxedLabel;
}

void qelWinContainer::setText(int32_t index, std::u16string text) {
    if (index >= 0 && index < kTextCount) m_texts[index] = std::move(text);
}

const std::u16string &qelWinContainer::text(int32_t index) const {
    static const std::u16string kNone;
    return index >= 0 && index < kTextCount ? m_texts[index] : kNone;
}

xuiLabel *qelWinContainer::label(const std::u16string &id) const {
    // The search runs on every call, so no label pointer is kept here. The cast lets const methods
    // obtain a label they can write to.
    return xuiNodeSearchTraversal::findById<xuiLabel>(const_cast<qelWinContainer *>(this), id);
}

void qelWinContainer::writeLine(const std::u16string &id, const std::u16string &caption) const {
    xuiLabel *line = label(id);
    if (!line) return;
    // Makes the text opaque again in case an earlier fade left it transparent.
    line->setTextAlpha(1.0f);
    line->setCaption(caption);
    line->invalidate();
}

// Call once per level: miniGameScore and levelTimeBonus are added but not cleared here, so a
// second call would add them again. Without a score keeper the profile stays untouched.
void qelWinContainer::fillResults(bool relaxed) {
    if (!m_profile || !m_map) return;
    if (!m_scoreKeeper) {
        m_state = kStateIdle;
        return;
    }
    qelPlayerProfile &p = *m_profile;
    const int64_t timeBonus = atLeastZero(p.levelTimeBonus);
    const int64_t perfect =
        atLeastZero(int64_t(p.missionPerfectCount) * m_scoreKeeper->scoringTable()[qelScoringTable::kISpySearchBonus]);
    // The keeper's score runs on from the profile's, so the difference is what this level earned;
    // the perfect bonus is taken out to be shown on its own line. With keeper 1500, profile 1000,
    // mini-game 200 and perfect 100 this gives 600; a time bonus of 50 then makes the level total
    // 750 and the new score 1750.
    const int64_t levelScore = atLeastZero(int64_t(p.miniGameScore) + m_scoreKeeper->score() - p.score - perfect);
    const int64_t levelTotal = atLeastZero(levelScore + perfect + timeBonus);
    const int64_t total = std::clamp<int64_t>(p.score + levelTotal, 0, INT32_MAX);
    // Copied because the profile's value is zeroed before the time is written to its label.
    const float levelTime = p.levelTime;
    p.score = int32_t(total);
    p.levelScore = int32_t(std::min<int64_t>(levelTotal, INT32_MAX));
    p.levelTime = 0.0f;
    // Keeper and profile now hold the same total, so the next level's difference starts from zero.
    m_scoreKeeper->setScore(int32_t(total), false);
    p.missionPerfectCount = 0;

    const int32_t clues = p.currentJournalEntry;
    if (xuiLabel *line = label(u"cluescollected")) {
        line->setCaption(clues >= kClueCount ? qelDataFormat(m_texts[kStringLastClueCollected], {}, kLineLength)
                                             : qelDataFormat(m_texts[kStringCluesCollected], {clues}, kLineLength));
        line->invalidate();
    }
    writeLine(u"levelscore", qelFormatNumber(levelScore).substr(0, kLineLength));
    writeLine(u"timebonus", qelFormatNumber(timeBonus).substr(0, kLineLength));
    writeLine(u"perfectwin", qelFormatNumber(perfect).substr(0, kLineLength));
    writeLine(u"totallevelscore", qelFormatNumber(levelTotal).substr(0, kLineLength));
    writeLine(u"leveltime", qelFormatClockTime(levelTime, kLineLength));
    writeLine(u"specialitem1found", qelDataFormat(u"%d", {p.levelSpecialItemCounts[0]}, kLineLength));
    writeLine(u"specialitem2found", qelDataFormat(u"%d", {p.levelSpecialItemCounts[1]}, kLineLength));
    writeLine(u"totalscore", qelFormatNumber(total).substr(0, kLineLength));
    // Without a deadline the time left would be negative; it shows as 0.
    writeLine(u"deadline", relaxed
                               ? qelDataFormat(u"%s", {m_relaxedLabel ? m_relaxedLabel->caption() : u""}, kLineLength)
                               : qelFormatClockTime(double(kDeadline) - p.time, kLineLength));
    // An empty rank text leaves the line alone. The rank counts from 0 but is shown from 1, so
    // rank 0 reads as 1.
    if (!m_texts[kStringRank].empty())
        writeLine(u"rank",
                  qelDataFormat(m_texts[kStringRank], {m_map->rankTitle(p.rank), int64_t(p.rank) + 1}, kLineLength));
    if (xuiLabel *line = label(u"missionscompleted")) {
        line->setCaption(qelDataFormat(m_texts[kStringMission], {int64_t(p.mission) - 1}, kLineLength));
        line->invalidate();
    }
    writeLine(u"itemsfound", qelDataFormat(m_texts[kStringItemsFound], {clues}, kLineLength));
    // Stays off until the second stage, where fadeInLabels turns the flag on again.
    if (xuiLabel *line = label(u"itemsfound")) line->setFlag(kNodeFlagUpdate, false);
    m_state = kStateIdle;
}

void qelWinContainer::fadeInLabels(std::initializer_list<const char16_t *> ids) const {
    for (const char16_t *id : ids) {
        xuiLabel *line = label(id);
        if (!line) continue;
        line->setTextAlpha(0.0f);
        line->fadeText(1.0f, kRevealTime, 0.0f);
        line->setFlag(kNodeFlagUpdate, true);
    }
}

void qelWinContainer::playSound() const {
    if (m_sound) m_sound->play();
}

void qelWinContainer::resetResults(xuiNode *dialog) {
    fadeInLabels({u"levelscore", u"timebonus", u"perfectwin", u"totallevelscore", u"leveltime", u"specialitem1found",
                  u"specialitem2found", u"cluescollectedlabel", u"levelscorelabel", u"timebonuslabel",
                  u"perfectwinlabel", u"totallevelscorelabel", u"leveltimelabel", u"specialitem1foundlabel",
                  u"specialitem2foundlabel"});
    // The divider is an image, so fadeInLabels, which looks for labels, cannot fade it; it gets
    // the same duration here.
    if (xuiImage *divider = xuiNodeSearchTraversal::findById<xuiImage>(this, u"divider")) {
        divider->setAlpha(0.0f);
        divider->setFlag(kNodeFlagUpdate, true);
        divider->fadeTo(1.0f, kRevealTime, 0.0f);
    }
    playSound();
    m_state = kStateRevealing;
    m_dialog = dialog;
}

void qelWinContainer::update(float dt) {
    xuiContainer::update(dt);
    if (m_state != kStateRevealing) return;
    const qelDialogInterface *dialog = dynamic_cast<const qelDialogInterface *>(m_dialog);
    // While the dialog is not open, or the node is no dialog, the reveal stays pending and is
    // tried again on the next update.
    if (!dialog || dialog->state() != qelDialogInterface::kOpen) return;
    // One label stands for the whole first group, since its fades start together and last equally
    // long. If it is missing, the second stage does not start.
    const xuiLabel *first = label(u"levelscorelabel");
    if (!first || first->textAlpha() < 1.0f) return;
    fadeInLabels({u"rank", u"deadline", u"totalscore", u"itemsfound", u"ranklabel", u"deadlinelabel",
                  u"totalscorelabel", u"itemsfoundlabel"});
    playSound();
    // Going idle here makes the second fade and its sound happen once per reveal.
    m_state = kStateIdle;
}
