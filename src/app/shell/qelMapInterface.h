// What the application asks of the adventure map, whose class lives in the adventure folder:
// the map node (kind 204) also derives from this, and the application reaches it with a cast.
#pragma once
#include <cstdint>
#include <string>

class qelPlayerProfile;

class qelMapInterface {
public:
    static constexpr int32_t kRankCount = 15;

    virtual ~qelMapInterface() = default;

    // The current player (not owned: the profile node hangs under the map); null: none.
    virtual void setPlayerProfile(qelPlayerProfile *profile) = 0;
    virtual qelPlayerProfile *playerProfile() const = 0;
    // The caption of the rank label for a rank index 0 to 14 ("rank1" .. "rank15"); empty
    // when the index is outside or the label is missing.
    virtual std::u16string rankTitle(int32_t index) const = 0;
};
