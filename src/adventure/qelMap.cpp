/*
 * Runs the location map: scene buttons kept in one container per play mode, numbered backgrounds,
 * page arrows and the player panel. The selecting and enabling methods change which buttons are
 * on, then collectVisibleSceneButtons gathers the shown ones into m_markers and hides them. A
 * location or page change later fades those markers in, and update waits for the fades before it
 * lets them take events. m_markers and m_state tie these steps together, so markers have to be
 * collected before a fade is started. Profile data is read through a pointer that may be null, and
 * the methods that use it then do nothing or take the story-mode path.
 */
#include "qelMap.h"

#include "qelAllButton.h"
#include "qelApplication.h"
#include "qelDataFormat.h"
#include "qelFormatNumber.h"
#include "qelImage.h"
#include "qelLevel.h"
#include "qelMission.h"
#include "qelMissionLevels.h"
#include "qelMissions.h"
#include "qelPanelSwitch.h"
#include "qelPlayerProfile.h"
#include "qelSceneButton.h"
#include "qelSlots.h"
#include "xuiImage.h"
#include "xuiLabel.h"
#include "xuiNodeSearchTraversal.h"
#include "xuiSFX.h"

namespace {

// Node ids: modeContainer chooses between the first two, and hideBackgrounds looks up the third.
constexpr const char16_t *kStoryButtons = u"seekandfind";
constexpr const char16_t *kFreePlayButtons = u"unlimited";
constexpr const char16_t *kBackgrounds = u"mapbackgrounds";

std::u16string backgroundId(const char16_t *series, int32_t number) {
    // The number is padded to two digits, so 7 in the series mapbgend gives mapbgend07. The limit
    // of 16 applies to the number alone, not to the series name.
    return series + qelDataFormat(u"%.02d", {number}, 16);
}

}  // namespace

bool qelMap::isKindOf(int32_t kind) const { return answersKinds(kind, {kKindMap, kKindContainer, kKindControl}); }

void qelMap::setPlayerProfile(qelPlayerProfile *profile) {
    // Only the pointer is kept, so the profile must outlive its use here or be replaced, with null
    // if there is none.
    m_profile = profile;
    invalidate();
}

std::u16string qelMap::rankTitle(int32_t index) const {
    const xuiLabel *label = rankLabel(index);
    // The rank labels serve as the table of titles: the caption is read back from the label, and a
    // rank without one gives an empty title.
    return label ? label->caption() : std::u16string();
}

void qelMap::setRankLabel(int32_t index, xuiLabel *label) { qelStoreSlot(m_rankLabels, index, label); }

xuiLabel *qelMap::rankLabel(int32_t index) const { return qelSlotAt(m_rankLabels, index); }

void qelMap::setSound(int32_t index, xuiSFX *sound) { qelStoreSlot(m_sounds, index, sound); }

xuiSFX *qelMap::sound(int32_t index) const { return qelSlotAt(m_sounds, index); }

void qelMap::setArrow(int32_t index, qelAllButton *arrow) { qelStoreSlot(m_arrows, index, arrow); }

qelAllButton *qelMap::arrow(int32_t index) const { return qelSlotAt(m_arrows, index); }

void qelMap::setText(int32_t index, std::u16string text) {
    if (index >= 0 && index < kTextCount) m_texts[index] = std::move(text);
}

const std::u16string &qelMap::text(int32_t index) const {
    // The result is a reference, so an index out of range needs a string that outlives the call.
    static const std::u16string kNone;
    return index >= 0 && index < kTextCount ? m_texts[index] : kNone;
}

void qelMap::playSound(int32_t index) {
    if (xuiSFX *effect = sound(index)) effect->play();
}

bool qelMap::profileUnlimited() const { return m_profile && m_profile->unlimited; }

xuiContainer *qelMap::findContainer(const std::u16string &id) const {
    // The search wants a node it may change, so the const is cast away here and const methods can
    // hand out changeable nodes.
    return xuiNodeSearchTraversal::findById<xuiContainer>(const_cast<qelMap *>(this), id);
}

xuiContainer *qelMap::modeContainer(bool unlimited) const {
    return findContainer(unlimited ? kFreePlayButtons : kStoryButtons);
}

qelSceneButton *qelMap::sceneButtonIn(const xuiContainer *container, const std::u16string &sceneId) {
    if (!container) return nullptr;
    // Only direct children are looked at, and the first with the scene id wins. Children of
    // another kind cast to null and are passed over.
    for (xuiControl *child : container->children()) {
        qelSceneButton *button = xuiCast<qelSceneButton>(child);
        if (button && button->hasSceneId(sceneId)) return button;
    }
    return nullptr;
}

qelSceneButton *qelMap::findSceneButton(const std::u16string &sceneId, bool unlimited) const {
    return sceneButtonIn(modeContainer(unlimited), sceneId);
}

std::u16string qelMap::sceneButtonCaption(bool unlimited, const std::u16string &sceneId) const {
    const qelSceneButton *button = findSceneButton(sceneId, unlimited);
    return button ? button->caption() : std::u16string();
}

// ---- Scene buttons.

void qelMap::selectLocation(const std::u16string &sceneId, bool unlimited) {
    // The old scene is switched off before the new one is switched on, so selecting the same scene
    // again leaves it enabled. An empty m_selectedScene means nothing was selected yet.
    if (!m_selectedScene.empty())
        qelSetSceneButtonEnabled(false, findSceneButton(m_selectedScene, unlimited), unlimited);
    qelSetSceneButtonEnabled(true, findSceneButton(sceneId, unlimited), unlimited);
    m_selectedScene = sceneId;
    // This comes last because it gathers markers by the flags the buttons have at that moment.
    collectVisibleSceneButtons(unlimited);
}

void qelMap::disableSceneButtonsIn(const std::u16string &containerId) {
    const xuiContainer *container = findContainer(containerId);
    if (!container) return;
    for (xuiControl *child : container->children()) {
        qelSceneButton *button = xuiCast<qelSceneButton>(child);
        if (!button) continue;
        button->setState(xuiButton::kDisabled);
        qelPanelSwitch::setFlags(button, xuiNode::kNodeFlagsUpdateRenderEvents, false);
        // The labels are switched off separately from the button's own flags.
        button->setLabelsShown(false);
        button->invalidate();
    }
}

void qelMap::disableAllModeSceneButtons() {
    disableSceneButtonsIn(kFreePlayButtons);
    disableSceneButtonsIn(kStoryButtons);
}

void qelMap::applyLocationCounters(bool, int32_t table) { applyCounters(table, false); }

void qelMap::applyCounters(int32_t table, bool unlimited) {
    if (!m_profile || table < 0 || table >= qelPlayerProfile::kLocationTableCount) return;
    for (const auto &[key, value] : m_profile->locationCounters[table]) {
        // The scene id is what follows the first underscore: 1_old_pier gives old_pier, and a key
        // without an underscore is used whole.
        const size_t cut = key.find(u'_');
        setSceneButtonCount(cut == std::u16string::npos ? key : key.substr(cut + 1), value, 0, unlimited);
    }
}

void qelMap::setSceneButtonCount(const std::u16string &sceneId, int32_t count, int32_t, bool unlimited) {
    qelSceneButton *button = findSceneButton(sceneId, unlimited);
    if (!button) return;
    button->setCount(count);
    // A count of zero locks the button, and a later call with another count unlocks it again.
    button->setLocked(count == 0);
}

int32_t qelMap::showRemainingObjects(const qelLevel *level, bool unlimited) {
    // Zero is also the answer when nothing is left, so the caller cannot tell the two cases apart.
    if (!m_profile || !level) return 0;
    const int32_t remaining = m_profile->remainingObjectCount(level->location, unlimited);
    setSceneButtonCount(level->location, remaining, 0, unlimited);
    return remaining;
}

void qelMap::enableLevelSceneButton(const qelLevel *level, bool unlimited, bool enabled) {
    if (level) qelSetSceneButtonEnabled(enabled, findSceneButton(level->location, unlimited), unlimited);
}

void qelMap::enableMissionSceneButtons(const qelMissionLevels *levels, bool enabled, bool unlimited) {
    if (!levels) return;
    // A child that is not a level casts to null, which enableLevelSceneButton ignores.
    for (xuiControl *child : levels->children()) enableLevelSceneButton(xuiCast<qelLevel>(child), unlimited, enabled);
    // Collected once after the loop, because collecting hides the buttons it finds.
    collectVisibleSceneButtons(unlimited);
}

void qelMap::disableAllSceneButtons(const qelMissions *missions, bool unlimited) {
    if (!missions) return;
    // Each pass rebuilds m_markers, so afterwards the list holds only what the last pass still
    // found shown.
    for (xuiControl *child : missions->children())
        enableMissionSceneButtons(dynamic_cast<const qelMissionLevels *>(child), false, unlimited);
}

void qelMap::showSceneButtons(bool shown) {
    // This covers buttons placed directly on the map; those inside the two mode containers are not
    // reached.
    for (xuiControl *child : children()) {
        qelSceneButton *button = xuiCast<qelSceneButton>(child);
        if (!button) continue;
        if (!shown)
            qelPanelSwitch::freeze(button);
        else if (button->state() == xuiButton::kNormal)
            qelPanelSwitch::setFlags(button, qelPanelSwitch::kUnfrozen, true);
    }
}

namespace {

// The scene of the first live button under the point, the container's children from the last;
// what is not drawn is not picked.
std::u16string sceneUnder(xuiContainer *container, int32_t x, int32_t y) {
    // A container that is not drawn rules out everything inside it.
    if (!container->hasFlags(xuiNode::kNodeFlagRender)) return {};
    const std::vector<xuiControl *> &children = container->children();
    // Where two buttons overlap, the later child is tested first and wins.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (!(*it)->hasFlags(xuiNode::kNodeFlagRender)) continue;
        if (xuiContainer *inner = xuiCast<xuiContainer>(*it)) {
            std::u16string scene = sceneUnder(inner, x, y);
            if (!scene.empty()) return scene;
            // A container without a hit does not end the search; its earlier siblings are still
            // tried.
            continue;
        }
        const qelSceneButton *button = xuiCast<qelSceneButton>(*it);
        // A button with nothing left or in the disabled state lets the point through to whatever
        // lies beneath.
        if (!button || button->count() <= 0 || button->state() == xuiButton::kDisabled) continue;
        const xuiRect place = const_cast<qelSceneButton *>(button)->getRect(true);
        // Left and top edges belong to the button, right and bottom do not: one at x 10 with width
        // 20 takes 10 to 29, so neighbours that touch never share a point.
        if (x >= place.x && x < place.right() && y >= place.y && y < place.bottom()) return button->sceneId();
    }
    return {};
}

}  // namespace

std::u16string qelMap::sceneButtonAt(int32_t x, int32_t y, bool unlimited) const {
    xuiContainer *container = modeContainer(unlimited);
    return container ? sceneUnder(container, x, y) : std::u16string();
}

void qelMap::takeShownSceneButtons(xuiContainer *container, bool collect) {
    if (!container) return;
    for (xuiControl *child : container->children()) {
        qelSceneButton *button = xuiCast<qelSceneButton>(child);
        if (!button || !button->hasFlags(xuiNode::kNodeFlagsUpdateRenderEvents)) continue;
        if (collect) m_markers.push_back(button);
        // The button goes dark until fadeInPathMarkers switches it on again. Collecting twice with
        // no showing in between therefore leaves m_markers empty, because the second call finds
        // nothing shown.
        qelPanelSwitch::setFlags(button, xuiNode::kNodeFlagsUpdateRenderEvents, false);
    }
}

void qelMap::collectVisibleSceneButtons(bool unlimited) {
    // The list holds plain pointers to the container's children, so it must not be used after
    // those buttons are gone.
    m_markers.clear();
    takeShownSceneButtons(modeContainer(unlimited), true);
}

// ---- Markers, backgrounds and pages.

void qelMap::hidePathMarkers() {
    // The markers stay in the list, so a later fade can bring the same ones back.
    for (qelSceneButton *marker : m_markers) {
        qelPanelSwitch::setFlags(marker, xuiNode::kNodeFlagsUpdateRenderEvents, false);
        marker->setAlpha(0.0f);
        marker->invalidate();
    }
}

void qelMap::fadeInPathMarkers(float delay) {
    for (qelSceneButton *marker : m_markers) {
        // Events are left out on purpose of the order: update adds them once the fade is over, so
        // a half-visible marker takes no clicks.
        qelPanelSwitch::setFlags(marker, xuiNode::kNodeFlagsUpdateRender, true);
        marker->setLabelsShown(true);
        marker->showState(xuiButton::kNormal);
        marker->fadeIn(delay + kMarkerFadeExtra, 0.0f);
        marker->invalidate();
    }
    // The state is set even when there are no markers; the next update then finds nothing to wait
    // for and finishes.
    m_state = kStateMarkersFading;
}

bool qelMap::markersOpaque() const {
    // A marker hidden or frozen during its fade never finishes it; only running ones are waited for.
    for (const qelSceneButton *marker : m_markers) {
        if (marker->hasFlags(kNodeFlagUpdate) && marker->alpha() < 1.0f) return false;
    }
    return true;
}

void qelMap::update(float dt) {
    xuiContainer::update(dt);
    // Both waiting states end the same way; in the others there is no fade to follow.
    if (m_state != kStateShowingLocation && m_state != kStateMarkersFading) return;
    if (!markersOpaque()) return;
    // Back to idle before anything else, so what follows runs once per fade and not on each frame.
    m_state = kStateIdle;
    for (qelSceneButton *marker : m_markers) marker->setFlag(kNodeFlagEvents, true);
    const bool unlimited = profileUnlimited();
    for (qelAllButton *pageArrow : m_arrows) {
        // Arrows become clickable only in free play; in story mode this takes their events away.
        if (pageArrow) pageArrow->setFlag(kNodeFlagEvents, unlimited);
    }
    // The application hears of a finished run only now, when the markers have fully appeared.
    if (endsFreePlayRun() && owner()) owner()->showFinishUnlimited();
}

bool qelMap::endsFreePlayRun() const {
    return m_profile && (m_profile->isUnlimitedSafFinish || m_profile->isUnlimitedBonusFinish);
}

void qelMap::showLocation(int32_t number, float seconds, bool fade) {
    // The background, and in free play the arrows, fade over the same seconds, while the markers
    // get kMarkerFadeExtra added to theirs.
    showBackgroundEnd(number, seconds, fade);
    fadeInPathMarkers(seconds);
    if (profileUnlimited())
        fadeInArrows(seconds);
    else
        playSound(kSoundMapIcons);
    // Set last, because showBackgroundEnd leaves the state idle and fadeInPathMarkers sets its
    // own.
    m_state = kStateShowingLocation;
}

void qelMap::showBackgroundEnd(int32_t number, float seconds, bool fade) {
    if (xuiImage *image = xuiNodeSearchTraversal::findById<xuiImage>(this, backgroundId(u"mapbgend", number))) {
        qelPanelSwitch::setFlags(image, xuiNode::kNodeFlagsUpdateRender, true);
        // Without a fade the image keeps whatever alpha it had.
        if (fade) {
            image->setAlpha(0.0f);
            image->fadeTo(1.0f, seconds, 0.0f);
        }
        image->invalidate();
    }
    // This cancels any wait in update, so a caller that wants one has to set its state afterwards.
    m_state = kStateIdle;
}

xuiContainer *qelMap::hideBackgrounds() const {
    xuiContainer *backgrounds = findContainer(kBackgrounds);
    if (!backgrounds) return nullptr;
    for (xuiControl *child : backgrounds->children()) {
        // Only images are hidden; other children of the container keep their flags.
        if (xuiCast<xuiImage>(child)) qelPanelSwitch::hide(child);
    }
    return backgrounds;
}

void qelMap::clearMarkers() {
    for (qelSceneButton *marker : m_markers) {
        // Unlike hidePathMarkers, this keeps the markers drawn but fully transparent, and leaves
        // their update and events flags alone.
        marker->setFlag(kNodeFlagRender, true);
        marker->setAlpha(0.0f);
    }
}

void qelMap::silenceArrows() {
    // In story mode the arrows are left exactly as they are.
    if (!profileUnlimited()) return;
    for (qelAllButton *pageArrow : m_arrows) {
        if (!pageArrow) continue;
        // An arrow at zero alpha must not take clicks; update returns the events after the
        // markers' fade.
        pageArrow->setFlag(kNodeFlagEvents, false);
        pageArrow->setAlpha(0.0f);
    }
}

void qelMap::fadeInArrows(float seconds) {
    // Puts the arrows at zero alpha first, so the fade starts from nothing.
    silenceArrows();
    for (qelAllButton *pageArrow : m_arrows) {
        if (pageArrow) pageArrow->fadeTo(1.0f, seconds, 0.0f);
    }
}

void qelMap::setBackground(int32_t number, bool atStart) {
    m_atStart = atStart;
    if (xuiContainer *backgrounds = hideBackgrounds()) {
        // A start image is looked for among the backgrounds only, an end image anywhere in the
        // map, as showBackgroundEnd does.
        xuiNode *root = atStart ? static_cast<xuiNode *>(backgrounds) : this;
        xuiImage *image = xuiNodeSearchTraversal::findById<xuiImage>(
            root, backgroundId(atStart ? u"mapbgstart" : u"mapbgend", number));
        if (image) {
            qelPanelSwitch::setFlags(image, xuiNode::kNodeFlagsUpdateRender, true);
            // Full alpha at once, which also overrides a value left by an earlier fade.
            image->setAlpha(1.0f);
        }
        // The markers are cleared even if the numbered image was not found, but not when the
        // backgrounds container is missing.
        clearMarkers();
    }
    // Outside the block above, so the arrows are silenced whether or not there are backgrounds.
    silenceArrows();
}

void qelMap::resetPathMarkers(bool shown, bool) {
    hidePathMarkers();
    for (qelSceneButton *marker : m_markers) marker->clearLabelReferences();
    // The arrows depend on m_page, so callers change the page before calling this.
    updatePageButtons(shown);
}

void qelMap::updatePageButtons(bool shown) {
    qelAllButton *left = arrow(kArrowLeft), *right = arrow(kArrowRight);
    // The arrows are handled as a pair: if one is missing, the other is not touched either.
    if (!left || !right) return;
    qelPanelSwitch::setFlags(left, xuiNode::kNodeFlagsUpdateRenderEvents, shown);
    qelPanelSwitch::setFlags(right, xuiNode::kNodeFlagsUpdateRenderEvents, shown);
    if (!shown) return;
    // Pages count from 0. With three pages, page 0 disables left, page 2 disables right and page 1
    // neither; a single page disables both. Only a disabled arrow is put back to normal, so any
    // other state it is in survives.
    if (m_page < 1)
        left->setState(xuiButton::kDisabled);
    else if (left->state() == xuiButton::kDisabled)
        left->setState(xuiButton::kNormal);
    if (m_page < m_pageCount - 1) {
        if (right->state() == xuiButton::kDisabled) right->setState(xuiButton::kNormal);
    } else {
        right->setState(xuiButton::kDisabled);
    }
}

void qelMap::nextPage() {
    // Keeps m_page at or below m_pageCount - 1; with a count of 0 or 1 the page never advances.
    if (!arrow(kArrowRight) || m_page >= m_pageCount - 1) return;
    ++m_page;
    // Hiding sets the markers' alpha to zero, which gives the fade on the next line its starting
    // point.
    resetPathMarkers(true, true);
    fadeInPathMarkers(1.0f);
}

void qelMap::previousPage() {
    // The lower bound: from page 0 there is no way back.
    if (!arrow(kArrowLeft) || m_page <= 0) return;
    --m_page;
    resetPathMarkers(true, true);
    fadeInPathMarkers(1.0f);
}

// ---- The player panel.

void qelMap::setLabelCaption(const xuiNode *panel, const std::u16string &id, const std::u16string &caption) const {
    xuiLabel *label = xuiNodeSearchTraversal::findById<xuiLabel>(const_cast<xuiNode *>(panel), id);
    if (!label) return;
    label->setCaption(caption);
    label->invalidate();
}

void qelMap::updatePlayerInfo(bool unlimited) {
    const xuiContainer *panel = findContainer(u"mapplayerinfo");
    if (!panel || !m_profile) return;
    setLabelCaption(panel, u"mapplayerinfo_playername", m_profile->userName);
    // An empty format leaves the old caption in place. The number shown is one less than the
    // profile's mission, so mission 5 reads as 4; it is widened before the subtraction.
    if (const std::u16string &format = m_texts[kMapWedgeMission]; !format.empty())
        setLabelCaption(panel, u"mapplayerinfo_playermissions",
                        qelDataFormat(format, {int64_t(m_profile->mission) - 1}, kInfoLength));
    if (const std::u16string &format = m_texts[kMapBestScore]; !format.empty()) {
        // A mode other than 1 counts as 0, so the index stays at 0 or 1 whatever the profile
        // holds.
        const int32_t mode = m_profile->unlimitedMode == 1 ? 1 : 0;
        // The caller's flag chooses the score, not the profile's own unlimited setting.
        const int32_t best = unlimited ? m_profile->bestUnlimitedScores[mode] : m_profile->bestTotalScore;
        setLabelCaption(panel, u"mapplayerinfo_playerbestscore",
                        qelDataFormat(format, {qelFormatNumber(best)}, kInfoLength));
    }
    setLabelCaption(panel, u"mapplayerinfo_playerrank", rankTitle(m_profile->rank));
    // The bar is searched for in the whole map, not just in the panel. Both numbers are made float
    // because integer division would show nothing until the last entry; halfway through gives 0.5.
    if (qelImage *bar = xuiNodeSearchTraversal::findById<qelImage>(this, u"mapprogressbar"))
        bar->setFill(float(m_profile->currentJournalEntry) / float(kClueCount));
}
