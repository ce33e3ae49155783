// The game's map, the one the element "map" makes. This world has two named locations,
// "switzerland" and "morocco". In free play each is one page of the map: the container
// "unlimited" holds one sub-container of scene buttons per location, and the page arrows switch
// between them; the map starts on "switzerland". In story mode the buttons sit in "seekandfind"
// and the container "miniicons" inside it holds one icon group per location, of which only the
// current one is shown. Backgrounds are chosen by name: the image of "mapbackgrounds" whose id
// is the location or the level's map text.
#pragma once
#include "qelMap.h"

class qelQuenthiraMap : public qelMap {
public:
    static constexpr const char16_t *kFirstLocation = u"switzerland";
    static constexpr const char16_t *kSecondLocation = u"morocco";

    qelQuenthiraMap() { m_location = kFirstLocation; }

    qelSceneButton *findSceneButton(const std::u16string &sceneId, bool unlimited) const override;
    void applyLocationCounters(bool unlimited, int32_t table) override;
    void previousPage() override;
    void nextPage() override;
    void showCurrentLocation(float seconds, bool fade) override;
    void showLocationNamed(const std::u16string &location, float seconds, bool fade) override;
    void setLocationBackground(const std::u16string &name, bool atStart) override;
    void collectVisibleSceneButtons(bool unlimited) override;
    void resetPathMarkers(bool clear, bool b) override;
    void updatePageButtons(bool shown) override;

    // The shown buttons of the location's page under "unlimited" hidden, and collected as
    // markers in free play; "unlimited" itself shown in free play and hidden otherwise.
    virtual void collectLocationSceneButtons(const std::u16string &location, bool b, bool unlimited);
    // The location's icon group selected; idle.
    virtual void showMiniIcon(const std::u16string &location, float seconds, bool fade);

    // Story mode only: of the icon groups in "miniicons", only the location's is shown.
    void selectMiniIcon(const std::u16string &location);
    // The current location's page is the only one shown under "unlimited", each of its buttons
    // enabled with its own count (locked at 0).
    void showLocationSceneButtons();

protected:
    // Only in free play.
    bool endsFreePlayRun() const override;

private:
    // The page of the location under "unlimited"; none when either is missing.
    xuiContainer *locationPage(const std::u16string &location) const;
    // The page turn to the location.
    void turnTo(const std::u16string &location);
};
