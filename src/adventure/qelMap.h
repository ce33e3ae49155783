// The adventure map: the screen between levels, a container in the main document that the
// application finds by its kind. The current player's profile hangs under it and is handed to
// it, and its fifteen rank labels ("rank1" .. "rank15") name the ranks wherever a rank is shown
// (the map's player panel, the high-score table). The scene buttons, backgrounds, page arrows
// and the player panel come with the adventure's levels.
#pragma once
#include <string>

#include "qelKind.h"
#include "qelMapInterface.h"
#include "qelOwned.h"
#include "xuiContainer.h"

class xuiLabel;

class qelMap : public xuiContainer, public qelMapInterface, public qelOwned {
public:
    static constexpr int32_t kKind = kKindMap;

    qelMap() : xuiContainer(kKindMap) {}

    void setPlayerProfile(qelPlayerProfile *profile) override { m_profile = profile; }
    qelPlayerProfile *playerProfile() const override { return m_profile; }
    std::u16string rankTitle(int32_t index) const override;

    // Index 0 to 14 is the label "rank1" to "rank15"; others are ignored.
    void setRankLabel(int32_t index, xuiLabel *label);
    xuiLabel *rankLabel(int32_t index) const;

    // The free-play map's current location.
    const std::u16string &location() const { return m_location; }

    bool isKindOf(int32_t kind) const override;

protected:
    std::u16string m_location;

private:
    qelPlayerProfile *m_profile = nullptr;    // not owned
    xuiLabel *m_rankLabels[kRankCount] = {};  // not owned
};
