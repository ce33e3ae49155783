// The adventure map: the screen between levels, a container in the main document that the
// application finds by its kind and drives. It holds one scene button per hidden-object scene,
// in the container of its play mode ("seekandfind" for the story, "unlimited" for free play),
// a background picture per stage of the journey ("mapbackgrounds"), page arrows for free play
// and the player panel ("mapplayerinfo"). The current player's profile hangs under it and is
// handed to it; its fifteen rank labels ("rank1" .. "rank15") name the ranks wherever a rank is
// shown. When it reveals a page, the shown buttons (the markers) fade in and become clickable
// once they are all opaque. The game's map is the subclass qelQuenthiraMap.
#pragma once
#include <string>
#include <vector>

#include "qelKind.h"
#include "qelMapInterface.h"
#include "qelOwned.h"
#include "xuiContainer.h"

class qelAllButton;
class qelSceneButton;
class xuiImage;
class xuiLabel;
class xuiSFX;

class qelMap : public xuiContainer, public qelMapInterface, public qelOwned {
public:
    static constexpr int32_t kKind = kKindMap;
    // States: idle; a location being shown; a page of markers fading in. Both busy states
    // return to idle once every marker is opaque.
    enum class State : int32_t { kStateIdle = 0, kStateShowingLocation = 1, kStateMarkersFading = 3 };
    using enum State;
    // The texts of the element, by index.
    enum Text : int32_t {
        kBeginMission1,
        kBeginMission2,
        kBeginMission3,
        kBeginMission4,
        kMissionStart,
        kMapLocation,
        kMapWedgeMission,
        kMapClues2,
        kMapClues3,
        kMapBestScore,
        kMapTotalScore,
        kMapTotalScoreSeekAndFind,
        kUnnamedText,
        kMapBonusDayDataStart,
        kMapBonusDayData,
        kTextCount
    };
    static constexpr int32_t kArrowLeft = 0;
    static constexpr int32_t kArrowRight = 1;
    // Clues in the whole game: the progress bar's full length.
    static constexpr int32_t kClueCount = 25;
    // The player panel's lines are cut to this many characters.
    static constexpr size_t kInfoLength = 79;
    // The markers' fade-in lasts this much longer than the delay asked for.
    static constexpr float kMarkerFadeExtra = 0.75f;

    qelMap() : xuiContainer(kKindMap) {}

    bool isKindOf(int32_t kind) const override;
    // States 1 and 3: once every marker is opaque, idle with the markers clickable; then the end
    // of a finished free-play run is shown.
    void update(float dt) override;

    // ---- The application's operations (qelMapInterface).

    void setPlayerProfile(qelPlayerProfile *profile) override;
    qelPlayerProfile *playerProfile() const override { return m_profile; }
    std::u16string rankTitle(int32_t index) const override;
    void playSound(int32_t index) override;
    std::u16string sceneButtonCaption(bool unlimited, const std::u16string &sceneId) const override;
    void selectLocation(const std::u16string &sceneId, bool unlimited) override;
    void disableSceneButtonsIn(const std::u16string &containerId) override;
    void disableAllModeSceneButtons() override;
    void applyLocationCounters(bool unlimited, int32_t table) override;
    void setSceneButtonCount(const std::u16string &sceneId, int32_t count, int32_t value, bool unlimited) override;
    int32_t showRemainingObjects(const qelLevel *level, bool unlimited) override;
    void enableLevelSceneButton(const qelLevel *level, bool unlimited, bool enabled) override;
    void enableMissionSceneButtons(const qelMissionLevels *levels, bool enabled, bool unlimited) override;
    void disableAllSceneButtons(const qelMissions *missions, bool unlimited) override;
    void showSceneButtons(bool shown) override;
    std::u16string sceneButtonAt(int32_t x, int32_t y, bool unlimited) const override;
    void showLocation(int32_t number, float seconds, bool fade) override;
    void showCurrentLocation(float, bool) override {}
    void showLocationNamed(const std::u16string &, float, bool) override {}
    void setLocationBackground(const std::u16string &, bool) override {}
    void hidePathMarkers() override;
    void fadeInPathMarkers(float delay) override;
    void previousPage() override;
    void nextPage() override;
    void updatePlayerInfo(bool unlimited) override;

    // ---- The map's own operations.

    // The first scene button directly in the mode's container whose scene id is `sceneId`.
    virtual qelSceneButton *findSceneButton(const std::u16string &sceneId, bool unlimited) const;
    // The end background of the number shown (faded in when asked); idle.
    virtual void showBackgroundEnd(int32_t number, float seconds, bool fade);
    // Only the start or end background of the number shown, the markers transparent.
    virtual void setBackground(int32_t number, bool atStart);
    // The shown scene buttons of the mode's container become the markers, hidden until their
    // fade-in.
    virtual void collectVisibleSceneButtons(bool unlimited);
    // The markers hidden and their page labels dropped, then the page arrows updated.
    virtual void resetPathMarkers(bool shown, bool b);
    // Both arrows shown or hidden; shown, each is enabled unless it would leave the pages.
    virtual void updatePageButtons(bool shown);

    // ---- Data from the element.

    // Index 0 to 14 is the label "rank1" to "rank15"; others are ignored.
    void setRankLabel(int32_t index, xuiLabel *label);
    xuiLabel *rankLabel(int32_t index) const;
    void setSound(int32_t index, xuiSFX *sound);
    xuiSFX *sound(int32_t index) const;
    void setArrow(int32_t index, qelAllButton *arrow);
    qelAllButton *arrow(int32_t index) const;
    void setText(int32_t index, std::u16string text);
    const std::u16string &text(int32_t index) const override;
    void setIconOffset(int32_t x, int32_t y) { m_iconOffset = {x, y}; }
    xuiPoint iconOffset() const { return m_iconOffset; }

    State state() const { return m_state; }
    const std::vector<qelSceneButton *> &markers() const { return m_markers; }
    const std::u16string &selectedScene() const { return m_selectedScene; }
    bool atStart() const { return m_atStart; }
    int32_t page() const { return m_page; }
    // The free-play map's current location.
    const std::u16string &location() const { return m_location; }

protected:
    // The profile's unlimited flag; false without a profile.
    bool profileUnlimited() const;
    // Whether the idle map asks for the end of the free-play run: when the profile says a run
    // (seek and find or the bonus game) is finished.
    virtual bool endsFreePlayRun() const;
    // The container of the mode's scene buttons, searched under the map.
    xuiContainer *modeContainer(bool unlimited) const;
    xuiContainer *findContainer(const std::u16string &id) const;
    // The scene button directly in the container (none: none) whose scene id is `sceneId`.
    static qelSceneButton *sceneButtonIn(const xuiContainer *container, const std::u16string &sceneId);
    // The shown scene buttons directly in the container, appended to the markers when `collect`,
    // and hidden in either case.
    void takeShownSceneButtons(xuiContainer *container, bool collect);
    // Each entry of the profile's counter table to the button of the scene after the key's first
    // "_", looked for in the container of `unlimited`.
    void applyCounters(int32_t table, bool unlimited);
    // Every image child of "mapbackgrounds" hidden (nothing when missing); answers the container.
    xuiContainer *hideBackgrounds() const;
    // Every marker drawn and transparent.
    void clearMarkers();
    // In free play, both arrows inert and transparent.
    void silenceArrows();
    // In free play, both arrows inert, transparent, then fading in over the seconds.
    void fadeInArrows(float seconds);
    void setState(State state) { m_state = state; }

    std::vector<qelSceneButton *> m_markers;  // not owned
    std::u16string m_location;
    bool m_atStart = true;
    int32_t m_page = 0;
    int32_t m_pageCount = 0;

private:
    // Whether every marker is opaque (or none waits, see update).
    bool markersOpaque() const;
    void setLabelCaption(const xuiNode *panel, const std::u16string &id, const std::u16string &caption) const;

    qelPlayerProfile *m_profile = nullptr;    // not owned
    xuiLabel *m_rankLabels[kRankCount] = {};  // not owned
    xuiSFX *m_sounds[kSoundCount] = {};       // not owned
    qelAllButton *m_arrows[2] = {};           // not owned
    std::u16string m_texts[kTextCount];
    xuiPoint m_iconOffset;
    State m_state = kStateIdle;
    std::u16string m_selectedScene;
};
