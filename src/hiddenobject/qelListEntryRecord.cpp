/*
 * Builds and splits the "id:slot" text of a list entry. Both the id and the number are taken at
 * the last colon, so an id may contain colons itself: "a:b:7" gives "a:b" and 7 when there are
 * more than 7 slots.
 */
#include "qelListEntryRecord.h"

#include <string>

std::u16string qelListEntryRecord::text(std::u16string_view id, int32_t slot) {
    const std::string digits = std::to_string(slot);
    std::u16string text(id);
    text += u':';
    text.append(digits.begin(), digits.end());
    return text;
}

std::optional<qelListEntryRecord::Parsed> qelListEntryRecord::parse(std::u16string_view entry, int32_t slotCount) {
    const std::optional<int32_t> slot = slotAfterLastColon(entry, slotCount);
    if (!slot) return std::nullopt;
    return Parsed{std::u16string(entry.substr(0, entry.rfind(u':'))), *slot};
}

std::optional<int32_t> qelListEntryRecord::slotAfterLastColon(std::u16string_view text, int32_t slotCount) {
    const size_t colon = text.rfind(u':');
    if (colon == std::u16string_view::npos) return std::nullopt;
    size_t at = colon + 1;
    while (at < text.size() && (text[at] == u' ' || (text[at] >= u'\t' && text[at] <= u'\r'))) ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == u'+' || text[at] == u'-')) negative = text[at++] == u'-';
    int64_t value = 0;
    for (; at < text.size() && text[at] >= u'0' && text[at] <= u'9'; ++at) {
        value = value * 10 + (text[at] - u'0');
        // Testing after each digit stops a long number before it can overflow; with 12 slots, "15"
        // fails at the 5.
        if (value >= slotCount) return std::nullopt;
    }
    // "-0" still reads as slot 0.
    if (negative && value != 0) return std::nullopt;
    return static_cast<int32_t>(value);
}
