/*
 * Carries out the games' requests on document nodes that it keeps by index; an index out of range
 * reads as null, and a missing node is left out. Opening a page takes two stages that share the
 * bar state: openPage shows the page with its labels hidden and starts the map bar's slide, and
 * update fades the labels in once the bar has arrived. The relaxed flag stored by setRelaxedMode
 * later decides whether a resumed clock is drawn. Bars count as raised by their y alone, which
 * grows downward.
 */
#include "qelPda.h"

#include "qelClock.h"
#include "qelImageInterface.h"
#include "qelPanelSwitch.h"
#include "qelPlayerProfile.h"
#include "qelScore.h"
#include "xuiButton.h"
#include "xuiLabel.h"
#include "xuiNodeSearchTraversal.h"
#include "xuiSFX.h"
#include "xuiTexture.h"
#include "xuiUse.h"

namespace {

constexpr int32_t kUpdateEvents = xuiNode::kNodeFlagUpdate | xuiNode::kNodeFlagEvents;

// The buttons whose places are the score keeper's penalty pop-up places, in its order.
constexpr int32_t kPenaltyButtons[qelScore::kPenaltyPlaceCount] = {
    qelPdaInterface::kHintButton, qelPdaInterface::kShuffleButton, qelPdaInterface::kSkipButton};

void redraw(xuiNode *node) {
    if (xuiControl *control = xuiContainer::asChild(node)) control->invalidate();
}

}  // namespace

qelPda::qelPda() : xuiContainer(kKindPda) {}

bool qelPda::isKindOf(int32_t kind) const { return answersKinds(kind, {kKindPda, kKindContainer, kKindControl}); }

// The arrival test is an exact match of y, so the slide has to end on m_barUpMap itself. Until
// then each call only asks for the bar to be redrawn.
void qelPda::update(float) {
    if (m_barState != kBarOpening) return;
    xuiControl *bar = this->bar(m_currentBar);
    if (bar && bar->rect().y == m_barUpMap) {
        forEachPageLabel([](xuiLabel &label) {
            // openPage took these flags away; without them back the labels would neither run their
            // fade nor be drawn.
            label.setFlag(xuiNode::kNodeFlagsUpdateRenderEvents, true);
            label.setTextAlpha(0.0f);
            label.fadeText(1.0f, kOpenSeconds, 0.0f);
        });
        m_barState = kBarIdle;
    }
    if (bar) bar->invalidate();
}

qelScoreInterface *qelPda::scoreKeeper() const { return m_score; }

qelClockInterface *qelPda::clock() const { return m_clock; }

xuiLabel *qelPda::label(int32_t index) const { return validLabel(index) ? m_labels[index] : nullptr; }

xuiNode *qelPda::page(int32_t index) const { return index >= 0 && index < kPageCount ? m_pages[index] : nullptr; }

void qelPda::setButton(int32_t position, xuiButton *button) {
    if (validButton(position)) m_buttons[position] = button;
}

xuiButton *qelPda::button(int32_t position) const { return validButton(position) ? m_buttons[position] : nullptr; }

void qelPda::setSound(int slot, xuiSFX *sound) {
    if (slot >= 0 && slot < kSoundCount) m_sounds[slot] = sound;
}

void qelPda::playSpecialItem1Sound() {
    if (xuiSFX *sound = m_sounds[kSpecialItem1FoundSound]) sound->play();
}

void qelPda::setPage(int32_t index, xuiControl *page) {
    if (index >= 0 && index < kPageCount) m_pages[index] = page;
}

void qelPda::setLabel(int32_t index, xuiLabel *label) {
    if (validLabel(index)) m_labels[index] = label;
}

void qelPda::setBar(int32_t index, xuiControl *bar) {
    if (index >= 0 && index < kBarCount) m_bars[index] = bar;
}

xuiControl *qelPda::bar(int32_t index) const { return index >= 0 && index < kBarCount ? m_bars[index] : nullptr; }

void qelPda::setBarHeights(int32_t up0, int32_t up1, int32_t upMap, int32_t down) {
    m_barUp0 = up0;
    m_barUp1 = up1;
    m_barUpMap = upMap;
    m_barDown = down;
}

// The shared empty string gives an index out of range something lasting to refer to, as the result
// is a reference.
const std::u16string &qelPda::labelText(int32_t index) const {
    static const std::u16string kNone;
    return validLabel(index) ? m_labelTexts[index] : kNone;
}

// The earlier state is recorded on each call, before the early return, so wasEnabled tells only
// what held just before the latest call. Disabling an enabled button twice leaves it true after
// the first call and false after the second.
void qelPda::setButtonEnabled(int32_t position, bool enabled) {
    xuiButton *button = this->button(position);
    if (!button) return;
    m_wasEnabled[position] = button->state() != xuiButton::kDisabled;
    const xuiButton::State state = enabled ? xuiButton::kNormal : xuiButton::kDisabled;
    // A button left as its state shows it looks as it did: nothing to draw again.
    if (button->showsState(state)) return;
    button->setState(state);
    button->invalidate();
}

bool qelPda::wasEnabled(int32_t position) const { return validButton(position) && m_wasEnabled[position]; }

void qelPda::setButtonVisible(int32_t position, bool visible) {
    qelPanelSwitch::setFlags(button(position), xuiNode::kNodeFlagsUpdateRenderEvents, visible);
}

// The fade starts from the opposite of its goal whatever the button showed before: alpha 1 runs
// from 0 to 1 and alpha 0 from 1 to 0.
void qelPda::fadeJournalButton(float alpha) {
    xuiButton *journal = button(kJournalButton);
    if (!journal) return;
    journal->setAlpha(1.0f - alpha);
    journal->fadeTo(alpha, kJournalFadeSeconds, 0.0f);
}

// Each pop-up takes its button's corner and the width of the hover texture, with height 0. A place
// whose button or hover texture is missing keeps the rectangle it had.
void qelPda::placePenaltyPopups() {
    if (!m_score) return;
    for (int place = 0; place < qelScore::kPenaltyPlaceCount; ++place) {
        const xuiButton *button = this->button(kPenaltyButtons[place]);
        const xuiTexture *hover = button ? button->textureAt(xuiButton::slotOf(xuiButton::kHover)) : nullptr;
        if (!hover) continue;
        m_score->setPenaltyRect(place, xuiRect(button->rect().x, button->rect().y, hover->width(), 0));
    }
}

// The clock's drawing and the two labels change together, so that either the time or the relaxed
// text is shown. Without a clock nothing is stored, and m_relaxed keeps its former value.
void qelPda::setRelaxedMode(bool relaxed) {
    if (!m_clock) return;
    m_clock->setRelaxed(relaxed);
    m_clock->setFlag(kNodeFlagRender, !relaxed);
    m_clock->invalidate();
    setItemShown(kTimeLabel, !relaxed);
    setItemShown(kRelaxedLabel, relaxed);
    m_relaxed = relaxed;
}

void qelPda::reapplyRelaxedMode() {
    if (m_clock) setRelaxedMode(m_relaxed);
}

// Pausing takes away updates and events but leaves the render flag, so a stopped clock stays in
// view. Resuming sets the render flag from m_relaxed, so a relaxed level's clock runs without
// being drawn.
void qelPda::setClockPaused(bool paused) {
    if (!m_clock) return;
    if (paused) {
        if (m_clock->hasFlags(kUpdateEvents)) m_clock->setFlag(kUpdateEvents, false);
        return;
    }
    // A clock shown while paused looks the same running: only showing or hiding it draws again.
    const bool wasShown = m_clock->hasFlags(kNodeFlagRender);
    m_clock->setFlag(kUpdateEvents, true);
    m_clock->setFlag(kNodeFlagRender, !m_relaxed);
    if (wasShown != !m_relaxed) m_clock->invalidate();
}

void qelPda::setItemShown(int32_t index, bool shown) {
    qelPanelSwitch::setFlags(label(index), xuiNode::kNodeFlagsUpdateRender, shown);
}

// Has to run before labels are refreshed: the saved texts serve as format patterns, and a snapshot
// taken later would hold finished numbers instead of places for them.
void qelPda::snapshotLabels() {
    for (int32_t index = 0; index < kLabelCount; ++index)
        if (m_labels[index]) m_labelTexts[index] = m_labels[index]->caption();
}

void qelPda::setMode(bool map, bool inLevel, bool unlimited) {
    showGameItems(map, inLevel, unlimited);
    showModeItems(map && unlimited);
}

xuiNode *qelPda::findSpecialItem1Icon() {
    return xuiNodeSearchTraversal::findById(this, kKindImage, u"specialitem1full");
}

xuiNode *qelPda::findSpecialItem2Icon() {
    return xuiNodeSearchTraversal::findById(this, kKindImage, u"specialitem2full");
}

// Reaches only direct children of the page in the holder; labels nested deeper are passed over.
// The callback is a plain function pointer, so a lambda given here cannot capture anything.
void qelPda::forEachPageLabel(void (*apply)(xuiLabel &label)) {
    auto *content = xuiCast<xuiContainer>(m_pageHolder ? m_pageHolder->target() : nullptr);
    if (!content) return;
    for (xuiControl *child : content->children())
        if (auto *label = xuiCast<xuiLabel>(child)) apply(*label);
}

// The old page is hidden before the new one is shown; the other way round, showing the current
// page again would end with it hidden. An index without a page hides the old one and leaves it as
// the holder's target.
void qelPda::showPage(int32_t index) {
    if (!m_pageHolder) return;
    if (xuiControl *shown = m_pageHolder->target()) {
        shown->setFlag(xuiNode::kNodeFlagsUpdateRender, false);
        shown->invalidate();
    }
    xuiControl *next = xuiContainer::asChild(page(index));
    if (!next) return;
    m_pageHolder->setTarget(next);
    next->setFlag(xuiNode::kNodeFlagsUpdateRender, true);
    next->invalidate();
    m_pageHolder->invalidate();
    // While a bar is still opening the text stays transparent, because update will fade in the
    // labels of whichever page the holder then has.
    const float alpha = m_barState != kBarIdle ? 0.0f : 1.0f;
    auto *content = xuiCast<xuiContainer>(next);
    if (!content) return;
    for (xuiControl *child : content->children()) {
        auto *label = xuiCast<xuiLabel>(child);
        if (!label) continue;
        label->setTextAlpha(alpha);
        label->setFlag(xuiNode::kNodeFlagsUpdateRender, true);
    }
}

// showPage comes first because it makes the labels drawable, and opaque when the bar is idle; the
// loop after it undoes that until the bar arrives. If the bar already stands at m_barUpMap, the
// next update starts the fade.
void qelPda::openPage(int32_t index) {
    showPage(index);
    forEachPageLabel([](xuiLabel &label) {
        label.setTextAlpha(0.0f);
        label.setFlag(xuiNode::kNodeFlagsUpdateRenderEvents, false);
    });
    xuiControl *mapBar = bar(kMapBar);
    if (!mapBar) return;
    slideBar(mapBar, m_barUpMap, kOpenSeconds);
    m_currentBar = kMapBar;
    m_barState = kBarOpening;
}

// Only an unlimited run with mode 0 gets the first page; other unlimited modes and story play
// share the second.
void qelPda::showModePage() {
    if (!m_profile) return;
    const bool seekAndFind = m_profile->unlimited && m_profile->unlimitedMode == 0;
    showPage(seekAndFind ? kMapUnlimitedPage : kMapUnlimitedStdPage);
    redraw(bar(0));
}

void qelPda::showUnlimitedMapPage(const std::u16string &text) {
    showPage(kMapUnlimitedSceneNamePage);
    // The caption is sought inside the holder's target, so the page has to be switched before this
    // lookup.
    xuiNode *content = m_pageHolder ? m_pageHolder->target() : nullptr;
    if (auto *label = content ? xuiNodeSearchTraversal::findById<xuiLabel>(content, u"mapunlimitedlabel") : nullptr)
        label->setCaption(text);
    redraw(bar(0));
}

// Only bars that offer the image interface can slide. The cast also turns a null bar into null, so
// its rectangle is not read.
void qelPda::slideBar(xuiControl *bar, int32_t y, float seconds) {
    if (auto *image = dynamic_cast<qelImageInterface *>(bar)) image->slideTo({bar->rect().x, y}, seconds);
}

// A bar already at or below the lowered height is left alone, so repeated calls start no new slide
// once it has arrived.
void qelPda::lowerPanel(float seconds, int32_t index) {
    xuiControl *bar = this->bar(index);
    if (bar && bar->rect().y < m_barDown) slideBar(bar, m_barDown, seconds);
}

// The bar is made visible even when it needs no slide. With a raised height of 500, a bar at 600
// slides up, while one at 500 or 450 stays.
void qelPda::raisePanel(int32_t index, float seconds) {
    xuiControl *bar = this->bar(index);
    if (!bar) return;
    qelPanelSwitch::setFlags(bar, xuiNode::kNodeFlagsUpdateRenderEvents, true);
    const int32_t target = index == 1 ? m_barUp1 : m_barUp0;
    if (target < bar->rect().y) slideBar(bar, target, seconds);
}

// The exact match makes this false during the whole slide and true only once bar 0 has arrived.
bool qelPda::barRaised() const {
    const xuiControl *bar = this->bar(0);
    return bar && bar->rect().y == m_barUp0;
}
