/*
 * Runs one list entry from its fade-in to its handover to a successor, and draws its current name.
 * The images report through checkDone, which starts the dimming; from there step() moves the state
 * on frame by frame, using one clock that the start of each timed phase resets. The entry and its
 * strike-through label are animated together, and the area's state decides when most steps may
 * run. The playlist is told when the entry retires and again when it has faded out.
 */
#include "qelEyeSpySet.h"

#include <algorithm>

#include "qelEyeSpyImage.h"
#include "qelEyeSpyPlaylist.h"
#include "qelEyeSpySetArea.h"
#include "qelImageInterface.h"
#include "xuiDrawContext.h"
#include "xuiImage.h"
#include "xuiLabel.h"
#include "xuiRandom.h"

namespace {

// A retired entry stands at half alpha.
constexpr float kRetiredAlpha = 0.5f;

}  // namespace

// Answers to the kind it was built with, so a set of another kind does not answer to
// kKindEyeSpySet here.
bool qelEyeSpySet::isKindOf(int32_t kind) const { return answersKinds(kind, {this->kind(), kKindControl}); }

size_t qelEyeSpySet::countNotDone() const {
    return size_t(std::count_if(m_images.begin(), m_images.end(), [](const qelEyeSpyImage *i) { return !i->done(); }));
}

int32_t qelEyeSpySet::currentIndex(size_t imageCount, size_t notDone) {
    // Works from the number of images not done, not from which ones they are. Three images with
    // two not done give 1, with none not done 2; no images give 0 - 1 = -1.
    return int32_t(imageCount) - int32_t(std::max<size_t>(notDone, 1));
}

std::u16string qelEyeSpySet::currentName() const {
    // A set whose images were all skipped at load, or with fewer names than images, has no name
    // for the step.
    const int32_t index = currentIndex();
    if (index < 0 || size_t(index) >= m_names.size()) return {};
    return m_names[size_t(index)];
}

xuiFont *qelEyeSpySet::nameFont(int32_t widthInFont1, xuiFont *font1, xuiFont *font2) {
    // A width of exactly 130 still keeps font1; 131 takes font2.
    return widthInFont1 > kFont1Width ? font2 : font1;
}

void qelEyeSpySet::render(xuiDrawContext &context) {
    if (!m_area) return;
    const std::u16string name = currentName();
    xuiFont *font1 = m_area->font1();
    if (!font1) return;
    xuiFont *const previous = context.font();
    // The name is measured with font1 set in the context, and the former font is put back before
    // any return, so that later drawing is not affected.
    context.setFont(font1);
    xuiFont *font = nameFont(context.textWidth(name), font1, m_area->font2());
    context.setFont(previous);
    if (!font) return;
    xuiLabel label;
    label.setCaption(name);
    label.setFont(font);
    const xuiRect &r = rect();
    label.setRect(r.x, r.y, r.w, r.h, false);
    label.setHAlign(xuiDrawContext::kAlignCenter);
    label.setVAlign(xuiLabel::kAlignMiddle);
    label.setTextAlpha(m_alpha);
    label.render(context);
}

void qelEyeSpySet::showImages(bool skipDone) {
    for (qelEyeSpyImage *image : m_images)
        if (!skipDone || !image->done()) image->setFlag(kNodeFlagUpdate | kNodeFlagRender, true);
    invalidate();
}

void qelEyeSpySet::freezeImages() {
    for (qelEyeSpyImage *image : m_images) image->setFlag(kNodeFlagUpdate | kNodeFlagEvents, false);
    invalidate();
}

bool qelEyeSpySet::entirelyFound() const {
    return std::all_of(m_images.begin(), m_images.end(), [](const qelEyeSpyImage *i) { return i->found(); });
}

bool qelEyeSpySet::checkAllFound() {
    m_allFound = entirelyFound();
    return m_allFound;
}

bool qelEyeSpySet::allImagesDone() const { return countNotDone() == 0; }

bool qelEyeSpySet::hasClueImage() const {
    return std::any_of(m_images.begin(), m_images.end(), [](const qelEyeSpyImage *i) { return i->clue(); });
}

void qelEyeSpySet::setSuccessor(qelEyeSpySet *set) {
    m_successor = set;
    // Marks the set as taken for the playlist's search. Nothing takes the mark back, not even a
    // later call with another successor or null.
    if (set) set->m_queued = true;
}

void qelEyeSpySet::checkDone() {
    // With images still open only the redraw below happens, which shows the name of the next step.
    // A call after the last image is done starts the dimming from full alpha.
    if (allImagesDone()) {
        m_state = kDimming;
        m_phaseClock.restart();
        m_duration = kDimDuration;
        m_alpha = 1.0f;
    }
    invalidate();
}

void qelEyeSpySet::startAppear(float duration) {
    m_state = kAppear;
    m_phaseClock.restart();
    m_duration = duration;
    m_alpha = 0.0f;
    if (!m_strikeLabel) return;
    m_strikeLabel->setFlag(xuiNode::kNodeFlagsUpdateRenderEvents, false);
    // The reveal goes back to 0 because the label may come from the entry that stood in this cell
    // before, with its line fully drawn.
    if (qelImageInterface *line = strikeLine()) line->setRevealValue(0.0f);
    m_strikeLabel->setAlpha(0.0f);
    m_strikeLabel->fadeTo(0.0f, 0.0f, 0.0f);
}

void qelEyeSpySet::startAppearDelayed(float duration) {
    m_alpha = 0.0f;
    m_duration = duration;
    m_phaseClock.restart();
    // The random part staggers the entries: a draw of 0.5 gives 0.325 s. The state is not changed,
    // as a new entry and one that has finished appearing both stand in kAppearDelayed.
    m_delay = xuiRandomUnit() * 0.4f + 0.125f;
}

qelImageInterface *qelEyeSpySet::strikeLine() const { return dynamic_cast<qelImageInterface *>(m_strikeLabel); }

bool qelEyeSpySet::strikeLineDrawn() const {
    const qelImageInterface *line = strikeLine();
    return line && line->animationIdle();
}

void qelEyeSpySet::showStrikeLine() {
    if (!m_strikeLabel) return;
    m_strikeLabel->setAlpha(1.0f);
    m_strikeLabel->fadeTo(1.0f, 0.0f, 0.0f);
    if (qelImageInterface *line = strikeLine()) line->startFade(0.0f, 1.0f, kLineDuration);
    // Turning on the events flag also marks the line as revealed for the playlist's
    // setEntriesHidden.
    m_strikeLabel->setFlag(xuiNode::kNodeFlagsUpdateRenderEvents, true);
}

float qelEyeSpySet::progress(float elapsed) const {
    // A duration of 0 counts as finished, which also avoids the division.
    return m_duration > 0.0f ? std::clamp(elapsed / m_duration, 0.0f, 1.0f) : 1.0f;
}

void qelEyeSpySet::update(float dt) {
    xuiControl::update(dt);
    // step() uses both pointers unchecked, so this test has to stay ahead of it. The clock stands
    // still too until both are bound.
    if (!m_area || !m_playlist) return;
    m_phaseClock.step(dt);
    if (step()) invalidate();
}

bool qelEyeSpySet::step() {
    const float target = m_retired ? kRetiredAlpha : 1.0f;
    const qelEyeSpySetArea::State areaState = m_area->state();
    switch (m_state) {
        case kAppearDelayed:
        case kAppear: {
            const bool delayed = m_state == kAppearDelayed;
            const float elapsed = m_phaseClock.elapsed();
            // The delayed fade belongs to the list's opening and waits for it; kAppear, used for a
            // successor, runs in whatever state the area is.
            if (delayed && (areaState != qelEyeSpySetArea::kListFadingIn || elapsed < m_delay)) return false;
            // With a delay of 0.3 s, a duration of 0.2 s and 0.4 s elapsed, progress is 0.5: alpha
            // 0.5 for an open entry, 0.25 for a retired one.
            m_alpha = std::clamp(progress(delayed ? elapsed - m_delay : elapsed) * target, 0.0f, target);
            if (m_alpha < target) return true;
            m_alpha = target;
            if (m_retired) {
                m_state = kRetired;
                showStrikeLine();
            } else {
                // Doubles as the resting state of an open entry: outside kListFadingIn it does
                // nothing until checkDone starts the dimming.
                m_state = kAppearDelayed;
            }
            return true;
        }
        case kDimming:
            if (areaState != qelEyeSpySetArea::kPlaying) return false;
            // After 0.06 of the 0.12 s alpha is 0.75. The clock also runs while the area is not
            // playing, so the dimming then picks up at the time elapsed.
            m_alpha = std::clamp(1.0f - 0.5f * progress(m_phaseClock.elapsed()), kRetiredAlpha, 1.0f);
            if (m_alpha <= kRetiredAlpha) {
                m_state = kLineDrawing;
                showStrikeLine();
            }
            return true;
        case kLineDrawing:
            if (areaState != qelEyeSpySetArea::kPlaying || !strikeLineDrawn()) return false;
            // Both must be set before setCompleted, which tests whether every entry is retired.
            m_retired = true;
            m_state = kRetired;
            m_playlist->setCompleted(this);
            return true;
        case kRetired:
            m_alpha = kRetiredAlpha;
            // Without a successor the entry switches off its own updates, so one assigned later
            // takes effect only after the update flag is set again, as layoutEntries does.
            if (m_successor)
                m_state = kFadeOutStart;
            else
                setFlag(kNodeFlagUpdate | kNodeFlagEvents, false);
            return true;
        case kFadeOutStart:
            if (m_strikeLabel) {
                m_strikeLabel->setAlpha(1.0f);
                m_strikeLabel->fadeTo(0.0f, kFadeOutDuration, 0.0f);
            }
            m_state = kFadingOut;
            return true;
        case kFadingOut:
            // The name follows the label at half its alpha, so both reach 0 together: a label at
            // 0.6 gives 0.3. Without a label the handover comes at once.
            m_alpha = m_strikeLabel ? m_strikeLabel->alpha() * kRetiredAlpha : 0.0f;
            if (m_alpha <= 0.0f) {
                // Switching off updates keeps this state from running again and replacing the set
                // twice.
                setFlag(xuiNode::kNodeFlagsUpdateRenderEvents, false);
                m_playlist->replaceWithSuccessor(this);
            }
            return true;
        default:
            return false;
    }
}
