/*
 * Runs simon says as a state machine stepped by update(): building leads to playback, which
 * alternates with a lit pad until the sequence ends, then the player's turn. A full answer leads
 * back to building or, after the last round, to the won and ending states; a wrong one returns to
 * playback. A pad is known by its index in m_pads, which the sequence, the lighting and the
 * judging share, so that list must not change during a game. One phase clock times several states
 * and is restarted where a new wait begins.
 */
#include "qelSimonSaysGame.h"

#include <algorithm>
#include <cstdio>

#include "qelApplication.h"
#include "qelPanelSwitch.h"
#include "qelPdaInterface.h"
#include "qelRandomSource.h"
#include "qelSimonSaysGameObject.h"
#include "qelSimonSaysGameObjects.h"
#include "qelSimonSaysNumbers.h"
#include "xuiImage.h"
#include "xuiSFX.h"

namespace {

void play(xuiSFX *sound) {
    if (sound) sound->play();
}

}  // namespace

qelSimonSaysGame::~qelSimonSaysGame() = default;

bool qelSimonSaysGame::isKindOf(int32_t kind) const {
    return answersKinds(kind, {kKindSimonSaysGame, kKindContainer, kKindControl});
}

qelRandomSource &qelSimonSaysGame::random() const { return m_random ? *m_random : qelRandomSource::engine(); }

// Both delays are countdowns and begin here, but each moves on only in the state that steps it.
void qelSimonSaysGame::setTiming(const Timing &timing) {
    m_playDelay.start(timing.playDelay);
    m_createDelay.start(timing.createDelay);
    m_periodBetweenAnim = timing.periodBetweenAnim;
    m_animPeriod = timing.animPeriod;
    m_numRounds = timing.numRounds;
}

// A board of another kind, or one without pads, leaves the root null; start() then does nothing
// and playsLevelBoard() answers false.
void qelSimonSaysGame::setLevelBoard(xuiNode *board) {
    m_padsRoot = xuiCast<qelSimonSaysGameObjects>(board);
    if (!m_padsRoot) return;
    std::vector<xuiNode *> pads;
    qelFindAllNodes(kKindSimonSaysGameObject, pads, qelFindNode(u"objects", kKindContainer, m_padsRoot));
    if (!pads.empty()) return;
    std::fprintf(stderr, "simon says level refused: the level has no pad in its container \"objects\"\n");
    m_padsRoot = nullptr;
}

// The pads are nodes of the level, so their pointers must be dropped before it goes; in the
// inactive state update() no longer reads the sequence or lights pads.
void qelSimonSaysGame::levelUnloading() {
    m_pads.clear();
    m_state = kInactive;
}

// The lights and the meter belong to the level, hence the search below the pads' root. The result
// can be null, which callers test for.
xuiImage *qelSimonSaysGame::image(const char16_t *id) const {
    return xuiCast<xuiImage>(qelFindNode(id, kKindImage, m_padsRoot));
}

void qelSimonSaysGame::start(const std::u16string &location) {
    if (!m_padsRoot) return;
    m_picture.show(childCount() > 0 ? childAt(0) : nullptr, location);
    m_roundsWon = 0;
    m_sequenceLength = m_padsRoot->startingSequenceLength;
    m_rules = qelSimonSaysRules();
    m_pads.clear();
    // The order of the children fixes each pad's index. Children of other kinds are skipped and
    // take no index.
    if (auto *objects = xuiCast<xuiContainer>(qelFindNode(u"objects", kKindContainer, m_padsRoot)))
        for (xuiControl *child : objects->children())
            if (auto *pad = xuiCast<qelSimonSaysGameObject>(child)) {
                pad->setPadState(qelSimonSaysGameObject::kActive);
                pad->setGame(this);
                m_pads.push_back(pad);
            }
    m_state = kBuilding;
}

// Hiding sets the alpha to 0 and also locks the pads and takes away their events, as a transparent
// pad could otherwise still be clicked.
void qelSimonSaysGame::showPads(bool shown) {
    for (qelSimonSaysGameObject *pad : m_pads) {
        pad->setFlag(kNodeFlagEvents, shown);
        pad->setPadState(shown ? qelSimonSaysGameObject::kActive : qelSimonSaysGameObject::kLocked);
        pad->setAlpha(shown ? 1.0f : 0.0f);
        pad->invalidate();
    }
}

void qelSimonSaysGame::buildSequence() {
    m_createDelay.stop();
    showPads(false);
    // The sequence holds indexes into m_pads, so the pads must have been gathered by now.
    m_rules.startRound(qelSimonSaysRules::buildSequence(m_sequenceLength, int32_t(m_pads.size()), random()));
    m_playDelay.start(kFirstPadDelay);
    m_phaseClock.restart();
    m_cursor = 0;
    m_state = kPlayback;
}

void qelSimonSaysGame::update(float dt) {
    xuiContainer::update(dt);
    // Stepped once for every state, before the switch, so a state entered in this call starts
    // measuring from the next one.
    m_phaseClock.step(dt);
    switch (m_state) {
        case kBuilding:
            m_createDelay.step(dt);
            if (m_createDelay.over()) buildSequence();
            break;
        case kPlayback:
            playBack(dt);
            break;
        case kPadLit:
            // The clock is not restarted when the pad goes dark, so playBack() measures the gap to
            // the next pad from the moment this one was lit.
            if (m_phaseClock.elapsed() <= m_animPeriod) break;
            lightPad(false, m_rules.sequence()[m_cursor]);
            ++m_cursor;
            m_state = kPlayback;
            break;
        case kPlayerTurn:
            // padPressed() only records the answers; the finished round is noticed here, on the
            // next update.
            if (m_rules.roundAnswered()) roundWon();
            break;
        case kWon:
            // The last round's dialog must close before the game ends.
            if (owner() && !owner()->isSimonSaysCorrectShown()) complete();
            break;
        case kEnding:
            if (m_phaseClock.elapsed() <= m_endDelay) break;
            // Set before the call so that the application is told once, even if the call leads
            // back into this node.
            m_state = kInactive;
            if (owner()) owner()->miniGameCompleted();
            break;
        default:
            break;
    }
}

void qelSimonSaysGame::playBack(float dt) {
    // Holds back the first pad, and after a mistake keeps the red light on until the delay has run
    // out.
    if (!m_playDelay.runDown(dt)) return;
    hideLight(u"simonredlighton");
    if (m_cursor < m_rules.sequence().size()) {
        // Counted from the lighting of the previous pad. With 3 s here and an animation of 2 s,
        // the pads are dark for about 1 s; if the animation is the longer, the next pad follows on
        // the next update. The first pad has no predecessor and skips the wait.
        if (m_cursor != 0 && m_phaseClock.elapsed() <= m_periodBetweenAnim) return;
        lightPad(true, m_rules.sequence()[m_cursor]);
        m_phaseClock.restart();
        m_state = kPadLit;
        return;
    }
    showPads(true);
    m_phaseClock.restart();
    m_cursor = 0;
    // Judging starts at the first pad of the sequence, whatever was answered before.
    m_rules.restartAnswers();
    m_state = kPlayerTurn;
    showLight(u"simongreenlighton");
}

void qelSimonSaysGame::lightPad(bool on, int32_t index) {
    qelSimonSaysGameObject *pad = m_pads[size_t(index)];
    if (on) {
        play(m_simonSound);
        pad->light(true);
        return;
    }
    // Darkening undoes the pad's state and its highlight image by hand; a pad without a highlight
    // just becomes active again.
    pad->setPadState(qelSimonSaysGameObject::kActive);
    if (xuiImage *highlight = pad->highlight()) {
        highlight->setFlag(xuiNode::kNodeFlagsUpdateRender, false);
        highlight->invalidate();
    }
    pad->invalidate();
}

void qelSimonSaysGame::roundWon() {
    hideLight(u"simongreenlighton");
    if (owner()) owner()->showSimonSaysCorrect();
    ++m_roundsWon;
    // With 3 rounds and a starting length of 3, the sequences have 3, 4 and 5 pads, and the third
    // win leads to kWon.
    if (m_roundsWon < m_numRounds) {
        ++m_sequenceLength;
        m_createDelay.start(kNextRoundDelay);
        m_state = kBuilding;
    } else {
        m_state = kWon;
    }
    showMeter();
}

// Runs after m_roundsWon has been raised, so the first win shows frame 0 and the second frame 1.
void qelSimonSaysGame::showMeter() {
    xuiImage *meter = image(u"simonmeter");
    if (!meter) return;
    // A meter drawn with fewer frames than rounds stays on its last frame.
    meter->setFrame(std::clamp(m_roundsWon - 1, 0, std::max(meter->frameCount() - 1, 0)));
    meter->setFlag(xuiNode::kNodeFlagsUpdateRender, true);
    meter->setAlpha(0.0f);
    meter->fadeTo(1.0f, kLightFadeSeconds, 0.0f);
    meter->invalidate();
}

void qelSimonSaysGame::padPressed(qelSimonSaysGameObject *pad) {
    // A pad outside the current list has no index to judge, so its click is dropped.
    if (std::find(m_pads.begin(), m_pads.end(), pad) == m_pads.end()) return;
    pad->light(true);
    play(m_simonSound);
    // Outside the player's turn a click still lights and sounds the pad but does not count as an
    // answer.
    if (m_state != kPlayerTurn) return;
    const auto index = int32_t(std::find(m_pads.begin(), m_pads.end(), pad) - m_pads.begin());
    if (m_rules.answer(index) == qelSimonSaysRules::Answer::kWrong) wrongPad();
}

// Replays the same sequence, since the rules keep it and only the answers start over. The pads are
// hidden first, which ends the clicking until playback is done.
void qelSimonSaysGame::wrongPad() {
    showPads(false);
    m_cursor = 0;
    m_rules.restartAnswers();
    m_playDelay.start(kTryAgainDelay);
    m_phaseClock.restart();
    m_state = kPlayback;
    if (owner()) owner()->showSimonSaysTryAgain();
    hideLight(u"simongreenlighton");
    showLight(u"simonredlighton");
}

void qelSimonSaysGame::showLight(const char16_t *id) {
    xuiImage *light = image(id);
    if (!light) return;
    light->setFlag(xuiNode::kNodeFlagsUpdateRender, true);
    // Starting from alpha 0 makes the light fade in afresh each time, even when an earlier fade
    // had left it fully visible.
    light->setAlpha(0.0f);
    light->fadeTo(1.0f, kLightFadeSeconds, 0.0f);
    light->invalidate();
}

void qelSimonSaysGame::hideLight(const char16_t *id) {
    xuiImage *light = image(id);
    if (!light) return;
    light->setFlag(xuiNode::kNodeFlagsUpdateRender, false);
    light->invalidate();
}

// Reached from the won state or directly by a skip, so it relies on no particular state. The pads
// stay visible but take no more clicks, and update() reports the end once the short delay has
// passed.
void qelSimonSaysGame::complete() {
    play(m_completedSound);
    if (owner()) {
        owner()->setPdaButtonsEnabled(false, false, false);
        if (qelPdaInterface *panel = owner()->devicePanel()) panel->setClockPaused(true);
    }
    for (qelSimonSaysGameObject *pad : m_pads) {
        pad->setFlag(kNodeFlagEvents, false);
        pad->setPadState(qelSimonSaysGameObject::kLocked);
    }
    m_endDelay = kEndSeconds;
    m_state = kEnding;
    m_phaseClock.restart();
}

void qelSimonSaysGame::setPaused(bool paused) {
    for (qelSimonSaysGameObject *pad : m_pads) {
        pad->setFlag(kNodeFlagUpdate | kNodeFlagEvents, !paused);
        pad->invalidate();
    }
}
