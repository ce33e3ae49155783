/*
 * Writes and reads back the text of one find. text() and parse() share visitPrefix(), so the
 * bracketed part is compared character for character with the way it is written, and the counters
 * need no conversion back to numbers.
 */
#include "qelFindRecord.h"

#include "qelListEntryRecord.h"

namespace {

std::u16string number(int32_t value) {
    const std::string digits = std::to_string(value);
    return {digits.begin(), digits.end()};
}

// The closing bracket belongs to the prefix: without it, mission 1 would also match a record of
// mission 12.
std::u16string visitPrefix(std::u16string_view area, const qelFindRecord::Visit &visit) {
    std::u16string text = u"(";
    text += area;
    text += u':' + number(visit.gamesPlayed) + u',' + number(visit.missions) + u',' + number(visit.mission) + u')';
    return text;
}

}  // namespace

std::u16string qelFindRecord::text(std::u16string_view area, const Visit &visit, int32_t slot, std::u16string_view id) {
    std::u16string text = visitPrefix(area, visit);
    text += u':' + number(slot) + u"['";
    text += id;
    text += u"']";
    return text;
}

std::optional<qelFindRecord::Parsed> qelFindRecord::parse(std::u16string_view record, std::u16string_view area,
                                                          const Visit &visit, bool unlimited) {
    std::u16string areaMark = u"(";
    areaMark += area;
    areaMark += u':';
    if (record.find(areaMark) == std::u16string_view::npos) return std::nullopt;
    const size_t open = record.find(u"['obj");
    if (open == std::u16string_view::npos) return std::nullopt;
    const size_t close = record.find(u"']", open + 2);
    if (close == std::u16string_view::npos) return std::nullopt;
    // For "(den:1,0,2):4['obj7']" the two skipped characters are "['", so the id is "obj7" and the
    // slot 4.
    Parsed parsed;
    parsed.id = record.substr(open + 2, close - open - 2);
    parsed.slot = qelListEntryRecord::slotAfterLastColon(record, kSlotCount);
    parsed.currentVisit = unlimited || record.find(visitPrefix(area, visit)) != std::u16string_view::npos;
    return parsed;
}
