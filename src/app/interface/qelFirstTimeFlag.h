// A mini-game's first-time flag in the player's profile: one of the profile's own flags, named by
// its field, or a flag that a game declares by the attribute the save file keeps it under, which
// the profile holds among its named flags (qelPlayerProfile::firstTimeFlag). A descriptor's start
// row names either: `.firstTime = &qelPlayerProfile::isFirstTimeJigSaw` or
// `.firstTime = u"isfirsttimemarblesgame"`.
#pragma once
#include <string_view>

#include "qelPlayerProfile.h"

class qelFirstTimeFlag {
public:
    constexpr qelFirstTimeFlag() = default;
    constexpr qelFirstTimeFlag(bool qelPlayerProfile::*field) : m_field(field) {}
    constexpr qelFirstTimeFlag(const char16_t *attribute) : m_attribute(attribute) {}

    constexpr explicit operator bool() const { return m_field || !m_attribute.empty(); }
    // The save file's attribute of a flag the game declares by name; empty for the profile's own.
    constexpr std::u16string_view attribute() const { return m_attribute; }
    bool &of(qelPlayerProfile &profile) const {
        return m_field ? profile.*m_field : profile.firstTimeFlag(m_attribute);
    }

private:
    bool qelPlayerProfile::*m_field = nullptr;
    std::u16string_view m_attribute;
};
