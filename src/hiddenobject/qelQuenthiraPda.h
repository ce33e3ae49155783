// The product's device panel, the one the "pda" element creates. It fills the panel's hooks: the
// progress labels' texts, formatted from their texts as loaded with the profile's numbers, so a
// label can be refreshed any number of times; which labels each screen shows, the score and its
// caption moving aside when a label beside them comes or goes; the two icons of the collected
// special items; the image a collected special item flies to.
#pragma once
#include <optional>
#include <string>

#include "qelPda.h"

class qelQuenthiraPda : public qelPda {
public:
    // How far the score and its caption move when a label beside them is hidden or shown.
    static constexpr int32_t kScoreShift = 63;
    // Characters of a refreshed label's text.
    static constexpr size_t kTextLimit = 39;

    void refreshLabel(int32_t index) override;
    void setItemShown(int32_t index, bool shown) override;
    void showSpecialItemIcons(bool shown, bool spare) override;
    void updateSpecialItemIcons(const std::u16string &scene, int32_t amount, bool shown) override;
    void setMode(bool map, bool inLevel, bool unlimited) override;
    void showGameItems(bool map, bool inLevel, bool unlimited) override;
    void showModeItems(bool unlimited) override;
    xuiNode *findSpecialItem1Icon() override;

    // The text of a label refreshed from its text as loaded; none when the label's text stays.
    static std::optional<std::u16string> refreshedText(int32_t index, const std::u16string &loaded,
                                                       const qelPlayerProfile &profile, bool onMap);

private:
    // Moves the score keeper and its caption along x.
    void shiftScore(int32_t dx);
};
