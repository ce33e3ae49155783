// What the application asks of the adventure map, whose class lives in the adventure folder:
// the map node (kind 204) also derives from this, and the application reaches it with a cast.
//
// The scene buttons sit in two mode containers under the map: "seekandfind" (story mode) and
// "unlimited" (free play, one page per location). Operations that take an `unlimited` flag look
// in the container of that mode; the others use the profile's unlimited flag.
#pragma once
#include <cstdint>
#include <string>

class qelLevel;
class qelMissionLevels;
class qelMissions;
class qelPlayerProfile;

class qelMapInterface {
public:
    static constexpr int32_t kRankCount = 15;
    // The map's sounds by index: "titlescreensfx", "unlockingsfx", "dayunlockedsfx",
    // "dayunlockedopendialogsfx", "mapiconssfx", "achievementoversfx".
    static constexpr int32_t kSoundCount = 6;
    static constexpr int32_t kSoundTitleScreen = 0;
    static constexpr int32_t kSoundMapIcons = 4;

    virtual ~qelMapInterface() = default;

    // The current player (not owned: the profile node hangs under the map); null: none.
    virtual void setPlayerProfile(qelPlayerProfile *profile) = 0;
    virtual qelPlayerProfile *playerProfile() const = 0;
    // The caption of the rank label for a rank index 0 to 14 ("rank1" .. "rank15"); empty
    // when the index is outside or the label is missing.
    virtual std::u16string rankTitle(int32_t index) const = 0;

    // Sound 0 to 5 from its start; a missing one is silent.
    virtual void playSound(int32_t index) = 0;
    // The caption of the scene's button in the mode's container; empty when there is none.
    virtual std::u16string sceneButtonCaption(bool unlimited, const std::u16string &sceneId) const = 0;

    // ---- Scene buttons.

    // Disables the button of the scene selected before, enables the one of `sceneId`, which
    // becomes the selected scene, and collects the shown buttons as the markers to fade in.
    virtual void selectLocation(const std::u16string &sceneId, bool unlimited) = 0;
    // Every scene button directly in the container ("seekandfind" or "unlimited") disabled and
    // hidden with its labels.
    virtual void disableSceneButtonsIn(const std::u16string &containerId) = 0;
    // Both containers.
    virtual void disableAllModeSceneButtons() = 0;
    // Each entry of the profile's location counter table goes to the button of the scene named
    // by the key after its first "_".
    virtual void applyLocationCounters(bool unlimited, int32_t table) = 0;
    // The button's count; a count of 0 locks (disables) it.
    virtual void setSceneButtonCount(const std::u16string &sceneId, int32_t count, int32_t value, bool unlimited) = 0;
    // The objects the profile still has to find in the level's scene go to its button; answers
    // that number (0 without a profile or a level).
    virtual int32_t showRemainingObjects(const qelLevel *level, bool unlimited) = 0;
    // The button of the level's location enabled or disabled (shown or hidden with its labels).
    virtual void enableLevelSceneButton(const qelLevel *level, bool unlimited, bool enabled) = 0;
    // The same for every level of a mission or levels list, then the markers are collected.
    virtual void enableMissionSceneButtons(const qelMissionLevels *levels, bool enabled, bool unlimited) = 0;
    // Every mission of the list with enabled false.
    virtual void disableAllSceneButtons(const qelMissions *missions, bool unlimited) = 0;
    // Over the map's own children: shown false leaves every scene button drawn but inert; true
    // wakes the buttons in the normal state again.
    virtual void showSceneButtons(bool shown) = 0;
    // The scene of the first drawn scene button of the mode's container (its child containers
    // and buttons each from the last to the first) with a count above 0, not disabled, whose
    // screen rectangle holds the point; empty when there is none.
    virtual std::u16string sceneButtonAt(int32_t x, int32_t y, bool unlimited) const = 0;

    // ---- Backgrounds, markers and pages.

    // The end background of the number, the markers fading in, the map sound (story) or the
    // page arrows (free play); the markers become clickable when they are all opaque.
    virtual void showLocation(int32_t number, float seconds, bool fade) = 0;
    // The current location's icon, the markers fading in, the arrows in free play, the map sound.
    virtual void showCurrentLocation(float seconds, bool fade) = 0;
    // The location becomes `location`, then showCurrentLocation.
    virtual void showLocationNamed(const std::u16string &location, float seconds, bool fade) = 0;
    // Only the background image of that name shown, the markers transparent, the name the
    // current location and its icon selected (story mode); `atStart` is kept as the background
    // series shown last.
    virtual void setLocationBackground(const std::u16string &name, bool atStart) = 0;
    // Every marker hidden and transparent (the marker list stays).
    virtual void hidePathMarkers() = 0;
    // The markers shown and faded in over delay + 0.75 s.
    virtual void fadeInPathMarkers(float delay) = 0;
    // The free-play page arrows ("unlimitedMapArrowLeft", "unlimitedMapArrowRight").
    virtual void previousPage() = 0;
    virtual void nextPage() = 0;

    // A text of the element by its index (the dialogs' lines); empty outside the texts.
    virtual const std::u16string &text(int32_t index) const = 0;

    // The player panel: name, mission line, best score, rank title and the clues' progress bar.
    virtual void updatePlayerInfo(bool unlimited) = 0;
};
