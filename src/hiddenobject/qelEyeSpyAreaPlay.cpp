// The scene controller at play: clicks, the frame with its idle notice, live animations, hints,
// completed sets and sounds.
#include <algorithm>

#include "qelApplication.h"
#include "qelEyeSpyAnimation.h"
#include "qelEyeSpyArea.h"
#include "qelEyeSpyImage.h"
#include "qelEyeSpyPlaylist.h"
#include "qelEyeSpySet.h"
#include "qelHintInterface.h"
#include "qelObjectClick.h"
#include "qelPdaInterface.h"
#include "qelPlayerProfile.h"
#include "qelScore.h"
#include "xuiEvent.h"
#include "xuiRandom.h"
#include "xuiSFX.h"
#include "xuiTruncate.h"

namespace {

// Completed sets that unlock the two set achievements.
constexpr int32_t kSetsForAchievement7 = 1000;
constexpr int32_t kSetsForAchievement6 = 500;

}  // namespace

// ---- Clicks.

bool qelEyeSpyArea::handleEvent(const xuiEvent &event) {
    // Outside play the click is left unconsumed, so it neither counts as a miss nor stops the idle
    // notice.
    if (m_state != qelEyeSpySetArea::kPlaying) return false;
    if (event.type != xuiEventMouseButtonDown || event.button != xuiEvent::kLeftButton) return false;
    const int32_t x = event.x, y = event.y;
    const xuiRect &play = m_playRect;
    // The right and bottom edges lie outside: with x 10 and w 100, 109 is in and 110 is out. The
    // sums are made in 64 bits so that a large rectangle cannot overflow.
    if (x < play.x || int64_t(x) >= int64_t(play.x) + play.w || y < play.y || int64_t(y) >= int64_t(play.y) + play.h)
        return false;
    // Set before the click is judged, so even a miss or a blocked click holds back the notice in
    // updateIdleNotice.
    m_idleNotice = true;
    return handleClick(x, y);
}

qelEyeSpyArea::Pick qelEyeSpyArea::pickAt(int32_t x, int32_t y) const {
    if (!m_playlist) return {};
    const std::vector<qelEyeSpySet *> &shown = m_playlist->shown();
    // One slot for each shown entry. A null entry keeps an empty slot, so the slot numbers in the
    // answer still index the shown list.
    std::vector<qelObjectClick::Slot> slots(shown.size());
    for (size_t slot = 0; slot < shown.size(); ++slot) {
        if (!shown[slot]) continue;
        for (const qelEyeSpyImage *image : shown[slot]->images()) {
            using Image = qelObjectClick::Image;
            // Found is tested first, so a found image never counts as a busy item, even if it is
            // still held.
            slots[slot].images.push_back(image->found()           ? Image::found
                                         : itemBlocksClick(image) ? Image::busyItem
                                                                  : Image::unfound);
        }
    }
    const qelObjectClick::Answer answer = qelObjectClick::pick(slots, [&](int32_t slot, int32_t index) {
        const qelEyeSpyImage *image = shown[size_t(slot)]->images()[size_t(index)];
        return image->hitTest(image->rect(), x, y);
    });
    if (answer.outcome == qelObjectClick::Outcome::blocked) return {answer.slot, nullptr, true};
    if (answer.outcome == qelObjectClick::Outcome::miss) return {};
    return {answer.slot, shown[size_t(answer.slot)]->images()[size_t(answer.image)], false};
}

// A blocked click or a refused step returns before the miss handling, so it costs no penalty and
// plays no wrong animation.
bool qelEyeSpyArea::handleClick(int32_t x, int32_t y) {
    const Pick pick = pickAt(x, y);
    if (pick.blocked) return false;
    if (pick.image) {
        // The playlist cannot be null here, since pickAt answers a miss without one.
        qelEyeSpySet *set = m_playlist->entry(pick.slot);
        if (stepRefused(set, pick.image)) return false;
        pickImage(set, pick.image, x, y);
        return true;
    }
    if (offerMissToItems(x, y)) return true;
    if (m_score) m_score->registerMissClick(x, y);
    spawnWrong(x, y);
    return true;
}

void qelEyeSpyArea::pickImage(qelEyeSpySet *set, qelEyeSpyImage *image, int32_t x, int32_t y) {
    // Must come first: it marks the image found, which the checkAllFound call below relies on to
    // see this find.
    image->onFound(this);
    // Sets that do not answer this kind get no score or notice here; for interactive items useItem
    // gives both once the item is used on its end item.
    if (set->isKindOf(kKindEyeSpySet)) {
        if (m_score) {
            m_score->addObjectPicked(x, y);
            if (set->checkAllFound() && m_score->owner()) m_score->countSearchBonus(m_hintUsed);
        }
        if (owner()) owner()->eyeSpyObjectFound(set);
    }
    // Pickups of interactive items count as well, because this runs before the early return below.
    countFind();
    // Picking up an interactive item completes nothing yet: no record, no flight.
    if (image->isKindOf(kKindInteractiveStartItem)) {
        spawnMiniSuccess(image->rect());
        return;
    }
    addFindRecord(set->slot(), image->id(), unlimited());
    spawnSuccess(image->rect());
    // The flight ends at the centre of the list entry: x 100 and w 40 give 120. The target may be
    // set after onFound, because the image reads it only when its second pulse has ended.
    const xuiRect entry = set->getRect(true);
    image->setFlightTarget(xuiTruncate(float(entry.x) + 0.5f * float(entry.w)),
                           xuiTruncate(float(entry.y) + 0.5f * float(entry.h)), entry.w, entry.h);
}

void qelEyeSpyArea::countFind() {
    // The first find only raises the counter to 1; the second resets it and restarts the recharge.
    // A hint zeroes the counter too, so two more finds are needed after it.
    if (++m_findCounter < 2) return;
    m_findCounter = 0;
    if (m_hint) m_hint->resetRechargeTime();
}

// ---- The frame.

void qelEyeSpyArea::update(float dt) {
    xuiContainer::update(dt);
    // While the panel is awaited the idle timer and the live animations stand still. The frame
    // that sees the bar raised ends here as well, so both go on from the next one.
    if (m_state == qelEyeSpySetArea::kWaitingForPanel && waitForPanel()) return;
    updateIdleNotice(dt);
    updateAnimations();
}

bool qelEyeSpyArea::waitForPanel() {
    if (!m_devicePanel) return false;
    if (m_devicePanel->barRaised()) {
        m_state = qelEyeSpySetArea::kListFadingIn;
        if (m_playlist && !m_playlist->shown().empty()) playSound(kItemFillSfx);
    }
    return true;
}

void qelEyeSpyArea::updateIdleNotice(float dt) {
    // The frame in which the time runs out only steps the timer; the notice can follow from the
    // next frame on.
    if (!m_idleTimer.over()) {
        m_idleTimer.step(dt);
        return;
    }
    // Running animations merely delay the notice: it goes out in the first later frame without
    // any, unless a hint or a click in the picture comes first.
    if (m_hintUsed || m_idleNotice || !m_liveAnimations.empty()) return;
    if (owner()) owner()->showEyeSpyHintOnce();
    m_idleNotice = true;
}

// ---- Live animations.

qelEyeSpyAnimation *qelEyeSpyArea::spawn(int32_t index, int32_t x, int32_t y) {
    qelEyeSpyAnimation *source = m_templates[size_t(index)];
    auto *parent = source ? xuiCast<xuiContainer>(source->parent()) : nullptr;
    if (!parent) return nullptr;
    // Flag and place are set on the template before it is cloned. updateAnimations deletes any
    // copy whose cycle counts as ended.
    source->clearCycleEnded();
    source->setPosition(x, y);
    // release() takes the copy out of its owning pointer; from here on updateAnimations is what
    // removes it from its parent and deletes it.
    qelEyeSpyAnimation *copy = source->clone().release();
    parent->addChild(copy);
    copy->setFlag(kNodeFlagUpdate | kNodeFlagRender, true);
    m_liveAnimations.push_back(copy);
    return copy;
}

void qelEyeSpyArea::spawnCentred(int32_t index, const xuiRect &rect) {
    const qelEyeSpyAnimation *source = m_templates[size_t(index)];
    if (!source) return;
    const xuiRect &size = source->rect();
    // Centres the template on the rectangle: x 100, w 50 and a template 80 wide give 100 + 25 - 40
    // = 85. Each half is an integer division, so odd sizes round separately.
    spawn(index, rect.x + rect.w / 2 - size.w / 2, rect.y + rect.h / 2 - size.h / 2);
}

void qelEyeSpyArea::spawnSuccess(const xuiRect &rect) {
    spawnCentred(kSuccessTemplate, rect);
    playSound(kFoundSfx);
}

void qelEyeSpyArea::spawnMiniSuccess(const xuiRect &rect) {
    spawnCentred(kMiniSuccessTemplate, rect);
    playSound(kInteractivePickupSfx);
}

void qelEyeSpyArea::spawnWrong(int32_t x, int32_t y) {
    // Without the template the sound below still plays.
    if (const qelEyeSpyAnimation *source = m_templates[kWrongTemplate])
        spawn(kWrongTemplate, xuiTruncate(float(x) - 0.5f * float(source->rect().w)),
              xuiTruncate(float(y) - 0.5f * float(source->rect().h)));
    playSound(kNotFoundSfx);
}

void qelEyeSpyArea::spawnPdaAnimation(int32_t x, int32_t y) {
    if (const qelEyeSpyAnimation *source = m_templates[kPdaTemplate])
        spawn(kPdaTemplate, xuiTruncate(float(x) - 0.5f * float(source->rect().w) + 2.0f),
              xuiTruncate(float(y) - 0.5f * float(source->rect().h)));
}

void qelEyeSpyArea::spawnHint(const xuiRect &rect) { spawnCentred(kHintTemplate, rect); }

void qelEyeSpyArea::updateAnimations() {
    // The predicate runs once for each copy, so each ended one is deleted once. It leaves its
    // parent first, or the parent would keep a dangling pointer.
    std::erase_if(m_liveAnimations, [](qelEyeSpyAnimation *copy) {
        if (!copy->cycleEnded()) return false;
        if (auto *parent = xuiCast<xuiContainer>(copy->parent())) parent->removeChild(copy);
        delete copy;
        return true;
    });
    if (!m_sceneComplete || !m_liveAnimations.empty() || m_state != qelEyeSpySetArea::kPlaying) return;
    // m_sceneComplete stays set while a dialog is in transition, so the report is tried again in
    // later frames.
    if (!owner() || owner()->dialogTransition() != 0) return;
    // Cleared before the call, so the application hears it once and may set the flag again from
    // within allObjectsPicked.
    m_sceneComplete = false;
    if (m_hintUsed && m_templates[kHintTemplate] && m_templates[kHintTemplate]->cycleEnded()) m_hintUsed = false;
    owner()->allObjectsPicked();
}

// ---- Hints.

int32_t qelEyeSpyArea::hintImageIndex(HintRule rule, const std::vector<bool> &found,
                                      const std::function<int32_t()> &draw) {
    const auto count = int32_t(found.size());
    // Also true for an empty list, which keeps found[0] and the modulo by count below from running
    // on nothing. It guarantees too that the random draw has an unfound image to hit.
    if (std::all_of(found.begin(), found.end(), [](bool f) { return f; })) return -1;
    switch (rule) {
        case HintRule::firstUnfound:
            return int32_t(std::find(found.begin(), found.end(), false) - found.begin());
        case HintRule::multiStep: {
            const int32_t index = found[0] ? 1 : 0;
            return index < count ? index : -1;
        }
        default:
            // Draws until an unfound image comes up: with the first of three found, a draw of 3
            // gives 0 and is repeated, a draw of 5 gives 2.
            for (;;)
                if (const int32_t index = draw() % count; !found[size_t(index)]) return index;
    }
}

void qelEyeSpyArea::showHint() {
    m_findCounter = 0;
    m_idleNotice = true;
    // Stays false in unlimited play. Otherwise it is passed on to countSearchBonus and silences
    // the idle notice.
    m_hintUsed = !unlimited();
    if (!m_playlist) return;
    const std::vector<qelEyeSpySet *> &shown = m_playlist->shown();
    const auto open = [](const qelEyeSpySet *set) { return set && !set->entirelyFound(); };
    // The loop below ends only if some set is open, and its modulo needs a list that is not empty;
    // this check ensures both.
    if (std::none_of(shown.begin(), shown.end(), open)) return;
    xuiRandomReseed();
    qelEyeSpySet *set = nullptr;
    while (!open(set)) set = shown[size_t(xuiRandom()) % shown.size()];
    std::vector<bool> found;
    for (const qelEyeSpyImage *image : set->images()) found.push_back(image->found());
    const int32_t index = hintImageIndex(hintRule(set), found, [] { return xuiRandom(); });
    // The index is raised to 0 only for this lookup; the next line still rejects -1, before any
    // penalty is charged.
    qelEyeSpyImage *image = set->imageAt(size_t(std::max(index, 0)));
    if (index < 0 || !image) return;
    if (m_score) m_score->subtractHintPenalty();
    if (set->isKindOf(kKindEyeSpySet))
        spawnHint(image->rect());
    else
        spawnItemHints(image);
}

// ---- Completed sets and sounds.

void qelEyeSpyArea::notifySetCompleted(qelEyeSpySet *set) {
    if (m_profile) ++m_profile->totalPickedItems;
    if (!owner()) return;
    const int32_t total = m_profile ? m_profile->totalPickedItems : 0;
    // The higher mark is tested first, so a total of 1000 asks for achievement 7 alone, while 500
    // to 999 ask for 6. The request is repeated with each further set.
    if (total >= kSetsForAchievement7)
        owner()->unlockAchievement(7);
    else if (total >= kSetsForAchievement6)
        owner()->unlockAchievement(6);
    owner()->eyeSpySetFound(set);
}

void qelEyeSpyArea::notifyListShown() {
    if (owner()) owner()->showHowToPlayEyeSpyOnce();
}

void qelEyeSpyArea::playSound(int32_t index) {
    if (index < 0 || index >= kSoundCount) return;
    xuiSFX *sound = m_sounds[size_t(index)];
    // An empty slot or a sound without a sample stays silent.
    if (sound && sound->sample()) sound->play();
}
