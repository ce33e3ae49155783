/*
 * Gives the map its two free-play pages and the story's small location icons. m_location names the
 * page or region in view, and the button search, the markers and the icon all follow it. Turning a
 * page sets it, shows that page's buttons, gathers them as markers, changes the background and
 * starts the fade-in. In the story the page's buttons are hidden and the markers come from the
 * story container instead.
 */
#include "qelQuenthiraMap.h"

#include "qelAllButton.h"
#include "qelPanelSwitch.h"
#include "qelPlayerProfile.h"
#include "qelSceneButton.h"
#include "xuiImage.h"
#include "xuiNodeSearchTraversal.h"

namespace {

// Seconds handed to the fade-in of the markers and arrows when a page is turned.
constexpr float kPageFade = 0.5f;

// Looks at direct children only. The first child with the id decides: if it is not a container,
// the answer is none.
xuiContainer *childContainer(xuiContainer *parent, const std::u16string &id) {
    if (!parent) return nullptr;
    for (xuiControl *child : parent->children()) {
        if (child->id() == id) return xuiCast<xuiContainer>(child);
    }
    return nullptr;
}

}  // namespace

xuiContainer *qelQuenthiraMap::locationPage(const std::u16string &location) const {
    xuiContainer *pages = modeContainer(true);
    return pages ? xuiNodeSearchTraversal::findById<xuiContainer>(pages, location) : nullptr;
}

// In free play only the current page is searched, so a scene on the other page is not found until
// that page is turned to.
qelSceneButton *qelQuenthiraMap::findSceneButton(const std::u16string &sceneId, bool unlimited) const {
    return sceneButtonIn(unlimited ? locationPage(m_location) : modeContainer(false), sceneId);
}

void qelQuenthiraMap::applyLocationCounters(bool unlimited, int32_t table) { applyCounters(table, unlimited); }

// In the story, the buttons gathered here survive because resetPathMarkers is called with its
// clear argument false. In free play, they are hidden without being gathered, and the first page's
// buttons become the markers. The location must be set before that call, which collects from it.
void qelQuenthiraMap::collectVisibleSceneButtons(bool unlimited) {
    m_markers.clear();
    xuiContainer *story = modeContainer(false);
    qelPanelSwitch::setFlags(story, xuiNode::kNodeFlagsUpdateRenderEvents, !unlimited);
    takeShownSceneButtons(story, !unlimited);
    m_location = kFirstLocation;
    resetPathMarkers(unlimited, true);
}

// The first argument also stands for free play: it is passed on as the mode and as whether the
// arrows show. Markers are hidden and lose their label references before the list is emptied,
// since afterwards they can no longer be reached from it.
void qelQuenthiraMap::resetPathMarkers(bool clear, bool b) {
    if (clear) {
        hidePathMarkers();
        for (qelSceneButton *marker : m_markers) marker->clearLabelReferences();
        m_markers.clear();
    }
    collectLocationSceneButtons(m_location, b, clear);
    updatePageButtons(clear);
}

// Outside free play the page's shown buttons are still hidden, but not added to the markers.
void qelQuenthiraMap::collectLocationSceneButtons(const std::u16string &location, bool, bool unlimited) {
    qelPanelSwitch::setFlags(modeContainer(true), xuiNode::kNodeFlagsUpdateRenderEvents, unlimited);
    takeShownSceneButtons(locationPage(location), unlimited);
}

bool qelQuenthiraMap::endsFreePlayRun() const { return profileUnlimited() && qelMap::endsFreePlayRun(); }

// Needs both arrows, and assumes two pages: on the first only the right arrow works, on any other
// location only the left.
void qelQuenthiraMap::updatePageButtons(bool shown) {
    qelAllButton *left = arrow(kArrowLeft), *right = arrow(kArrowRight);
    if (!left || !right) return;
    qelPanelSwitch::setFlags(left, xuiNode::kNodeFlagsUpdateRenderEvents, shown);
    qelPanelSwitch::setFlags(right, xuiNode::kNodeFlagsUpdateRenderEvents, shown);
    if (!shown) return;
    const bool first = m_location == kFirstLocation;
    left->setState(first ? xuiButton::kDisabled : xuiButton::kNormal);
    right->setState(first ? xuiButton::kNormal : xuiButton::kDisabled);
}

void qelQuenthiraMap::nextPage() {
    if (arrow(kArrowRight)) turnTo(kSecondLocation);
}

void qelQuenthiraMap::previousPage() {
    if (arrow(kArrowLeft)) turnTo(kFirstLocation);
}

// The order matters. The location comes first because the later steps read it; the buttons must be
// shown before resetPathMarkers, which gathers only shown ones; and the background step makes the
// markers transparent before showLocationNamed fades them in. The arrows are set again at the end
// because the steps between silence them.
void qelQuenthiraMap::turnTo(const std::u16string &location) {
    m_location = location;
    const bool unlimited = profileUnlimited();
    applyLocationCounters(unlimited, playerProfile() ? playerProfile()->unlimitedMode : 0);
    showLocationSceneButtons();
    resetPathMarkers(unlimited, true);
    setLocationBackground(location, true);
    showLocationNamed(location, kPageFade, false);
    updatePageButtons(unlimited);
}

// Leaves only the current page visible, with its buttons back to normal and shown, ready to be
// gathered as markers.
void qelQuenthiraMap::showLocationSceneButtons() {
    xuiContainer *pages = modeContainer(true);
    if (!pages) return;
    for (xuiControl *child : pages->children()) {
        if (xuiCast<xuiContainer>(child)) qelPanelSwitch::hide(child);
    }
    xuiContainer *page = locationPage(m_location);
    qelPanelSwitch::show(page);
    if (!page) return;
    for (xuiControl *child : page->children()) {
        qelSceneButton *button = xuiCast<qelSceneButton>(child);
        if (!button) continue;
        button->setState(xuiButton::kNormal);
        qelPanelSwitch::show(button);
        button->arrangeLabels(true, true);
        button->setCount(button->count());
        // A count of 0 locks the scene; any other count unlocks it.
        button->setLocked(button->count() == 0);
        button->invalidate();
    }
}

// When no picture has this name, the map is left without a background, as the others are already
// hidden.
void qelQuenthiraMap::setLocationBackground(const std::u16string &name, bool atStart) {
    m_atStart = atStart;
    // In the story the level's region becomes the location, so that showing the current
    // location keeps its icon (free play names its page here already).
    m_location = name;
    if (xuiContainer *backgrounds = hideBackgrounds()) {
        if (xuiImage *image = xuiNodeSearchTraversal::findById<xuiImage>(backgrounds, name)) {
            qelPanelSwitch::setFlags(image, xuiNode::kNodeFlagsUpdateRender, true);
            image->setAlpha(1.0f);
        }
    }
    clearMarkers();
    selectMiniIcon(name);
    silenceArrows();
}

// Hides every icon container before showing the one for the location, so an unknown location shows
// none.
void qelQuenthiraMap::selectMiniIcon(const std::u16string &location) {
    if (profileUnlimited()) return;
    xuiContainer *icons = xuiNodeSearchTraversal::findById<xuiContainer>(modeContainer(false), u"miniicons");
    if (!icons) return;
    for (xuiControl *child : icons->children()) {
        if (xuiCast<xuiContainer>(child)) qelPanelSwitch::hide(child);
    }
    if (xuiContainer *icon = childContainer(icons, location)) {
        icon->setAlpha(1.0f);
        qelPanelSwitch::setFlags(icon, xuiNode::kNodeFlagsUpdateRender, true);
        icon->invalidate();
    }
}

// The time and the fade flag are not used: the icon appears at once.
void qelQuenthiraMap::showMiniIcon(const std::u16string &location, float, bool) {
    selectMiniIcon(location);
    setState(kStateIdle);
}

// The state is set last because showMiniIcon has just set it to idle; set earlier, it would be
// lost, and update would not wait for the markers to become opaque.
void qelQuenthiraMap::showCurrentLocation(float seconds, bool fade) {
    showMiniIcon(m_location, seconds, fade);
    fadeInPathMarkers(seconds);
    if (profileUnlimited()) fadeInArrows(seconds);
    playSound(kSoundMapIcons);
    setState(kStateShowingLocation);
}

void qelQuenthiraMap::showLocationNamed(const std::u16string &location, float seconds, bool fade) {
    m_location = location;
    showCurrentLocation(seconds, fade);
}
