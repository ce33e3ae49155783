/*
 * Decides which labels and icons the panel shows and what they say, from the play mode and the
 * player's profile. Texts are formatted from the base panel's snapshot, so that has to be taken
 * before the first refresh. The mode methods change labels through setItemShown, which reads a
 * label's render flag to tell whether the score must move; changing that flag by another route
 * would leave the score out of place.
 */
#include "qelQuenthiraPda.h"

#include <algorithm>

#include "qelApplication.h"
#include "qelDataFormat.h"
#include "qelPanelSwitch.h"
#include "qelPlayerProfile.h"
#include "qelScore.h"
#include "qelScreens.h"
#include "xuiImage.h"
#include "xuiLabel.h"
#include "xuiNodeSearchTraversal.h"

namespace {

// The special-item icons, first and second.
constexpr const char16_t *kSpecialItemIcons[] = {u"specialitem1found1", u"specialitem1found2"};

void moveBy(xuiControl *control, int32_t dx) {
    if (!control) return;
    const xuiRect &at = control->rect();
    control->setRect(at.x + dx, at.y, at.w, at.h, true);
}

}  // namespace

// Formatting starts from the loaded text and not from the current caption, whose placeholders are
// already used up. The two plain counters ignore the loaded text: 12 objects give "12". An empty
// result tells the caller to keep the caption.
std::optional<std::u16string> qelQuenthiraPda::refreshedText(int32_t index, const std::u16string &loaded,
                                                             const qelPlayerProfile &profile, bool onMap) {
    switch (index) {
        case kLevelLabel:
            return qelDataFormat(loaded, {profile.mission, profile.level}, kTextLimit);
        case kUnlimitedLevelLabel:
            return onMap ? profile.locationText : loaded;
        case kSpecialItemsDataLabel:
            return qelDataFormat(loaded, {profile.specialItem1Count, profile.itemGoal}, kTextLimit);
        case kItemsData:
            return qelDataFormat(u"%d", {profile.objects}, kTextLimit);
        case kTotalItems:
            return qelDataFormat(u"%d", {profile.pickedObjectsUnlimited}, kTextLimit);
        case kBonusGameLabel:
            return qelDataFormat(loaded, {profile.bonusGameLevel, profile.maxBonusGameLevel}, kTextLimit);
        default:
            return std::nullopt;
    }
}

void qelQuenthiraPda::refreshLabel(int32_t index) {
    const qelPlayerProfile *profile = this->profile();
    if (!profile) return;
    // kAllLabels has to lie outside 0 to kLabelCount - 1, or this loop would call itself without
    // end.
    if (index == kAllLabels) {
        for (int32_t each = 0; each < kLabelCount; ++each) refreshLabel(each);
        return;
    }
    xuiLabel *label = this->label(index);
    if (!label) return;
    const bool onMap = owner() && owner()->playMode() == kModeMap;
    if (auto text = refreshedText(index, labelText(index), *profile, onMap)) label->setCaption(*text);
}

// The score moves only when the label's visibility really changes, so the old flag must be read
// before the base call sets the new one. From x 200, hiding a label moves the score to 263, hiding
// it again changes nothing, and showing it returns the score to 200.
void qelQuenthiraPda::setItemShown(int32_t index, bool shown) {
    if (index == kSceneItemsLabel || index == kItemsLeftLabel || index == kMatchesLeftLabel) {
        if (const xuiLabel *beside = label(index)) {
            const bool drawn = beside->hasFlags(kNodeFlagRender);
            if (drawn && !shown) shiftScore(kScoreShift);
            if (!drawn && shown) shiftScore(-kScoreShift);
        }
    }
    qelPda::setItemShown(index, shown);
}

void qelQuenthiraPda::shiftScore(int32_t dx) {
    moveBy(score(), dx);
    moveBy(xuiNodeSearchTraversal::findById<xuiLabel>(this, u"scorecaption"), dx);
}

void qelQuenthiraPda::showSpecialItemIcons(bool shown, bool) {
    for (const char16_t *id : kSpecialItemIcons) {
        xuiImage *icon = xuiNodeSearchTraversal::findById<xuiImage>(this, id);
        if (!icon) continue;
        // Shows the last frame, the end of the animation; the lower bound keeps an icon without
        // frames from getting index -1.
        icon->setFrame(std::max(icon->frameCount() - 1, 0));
        qelPanelSwitch::setFlags(icon, kNodeFlagUpdate | kNodeFlagRender, shown);
    }
}

// The profile has to count the new item already, because the icon whose number equals the count
// plays its animation. With one held and amount 1, icon 1 plays and icon 2 rests on its first
// frame; with two held, icon 1 rests on its last frame and icon 2 plays. The sound depends on the
// amount alone, even when the icons are hidden.
void qelQuenthiraPda::updateSpecialItemIcons(const std::u16string &scene, int32_t amount, bool shown) {
    const qelPlayerProfile *profile = this->profile();
    if (!profile) return;
    const int32_t held = profile->itemCount(scene);
    for (int32_t k = 1; k <= 2; ++k) {
        xuiImage *icon = xuiNodeSearchTraversal::findById<xuiImage>(this, kSpecialItemIcons[k - 1]);
        if (!icon) continue;
        // A hidden icon stays hidden: the frames matter only to a shown one.
        if (!shown) {
            qelPanelSwitch::setFlags(icon, kNodeFlagUpdate | kNodeFlagRender, false);
            continue;
        }
        if (amount > 0 && held == k) {
            icon->setFrame(0);
            icon->setDirection(0);
            icon->setPlayType(xuiImage::kPlaySingleShot);
        } else {
            icon->setFrame(held >= k ? std::max(icon->frameCount() - 1, 0) : 0);
        }
        qelPanelSwitch::setFlags(icon, kNodeFlagUpdate | kNodeFlagRender, true);
    }
    if (amount > 0) playSpecialItem1Sound();
}

// The mode items follow unlimited alone here, whereas the base panel also asks for the map.
void qelQuenthiraPda::setMode(bool map, bool inLevel, bool unlimited) {
    showGameItems(map, inLevel, unlimited);
    showModeItems(unlimited);
}

// The first two conditions exclude each other, so at most one of those labels is shown and
// changing from one to the other shifts the score out and back by the same amount.
void qelQuenthiraPda::showGameItems(bool map, bool inLevel, bool unlimited) {
    setItemShown(kSceneItemsLabel, inLevel && unlimited && !map);
    setItemShown(kItemsLeftLabel, inLevel && !unlimited);
    // In story mode this is shown just inside a level; in unlimited mode, just off the map.
    setItemShown(kItemsData, !((!inLevel && !unlimited) || (unlimited && map)));
    setItemShown(kMatchesLeftLabel, false);
    invalidate();
}

void qelQuenthiraPda::showModeItems(bool unlimited) {
    setItemShown(kTotalItemsLabel, unlimited);
    setItemShown(kTotalItems, unlimited);
    setItemShown(kSpecialItemsLabel, !unlimited);
    setItemShown(kSpecialItemsDataLabel, !unlimited);
    setItemShown(kMatchesLeftLabel, false);
    invalidate();
}

// Replaces only the first icon's lookup; the second still uses the base panel's id.
xuiNode *qelQuenthiraPda::findSpecialItem1Icon() {
    return xuiNodeSearchTraversal::findById(this, kKindImage, u"specialitem1foundyinyang");
}
