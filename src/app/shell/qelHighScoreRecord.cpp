/*
 * Builds a high-score record from an element's attributes, looking them up by name so that their
 * order in the file does not matter. Integers are stored as xmlParseInt gives them, while the time
 * is also limited to a range.
 */
#include "qelHighScoreRecord.h"

#include <algorithm>
#include <cmath>

#include "qelParse.h"
#include "xmlNumber.h"

namespace {

float readTime(const std::u16string &text) {
    const double seconds = xmlParseDouble(text);
    // NaN is caught first because std::clamp would return it unchanged.
    if (std::isnan(seconds)) return 0.0f;
    // Clamping happens in double, before the narrowing to float, so a huge number becomes kMaxTime
    // and -3 becomes 0.
    return static_cast<float>(std::clamp(seconds, 0.0, double(qelHighScoreRecord::kMaxTime)));
}

}  // namespace

qelHighScoreRecord qelHighScoreRecord::fromAttributes(const xmlAttributes &attributes) {
    const auto number = [&attributes](std::u16string_view name) { return xmlParseInt(attributes.value(name)); };
    qelHighScoreRecord row;
    row.id = attributes.value(u"id");
    row.name = attributes.value(u"name");
    row.score = number(u"score");
    row.rank = number(u"rank");
    row.time = readTime(attributes.value(u"time"));
    row.specialItems1 = number(u"specialitem1");
    row.specialItems2 = number(u"specialitem2");
    row.hiddenItems = number(u"hiddenitem");
    row.daysUnlocked = number(u"daysunlocked");
    row.gamesPlayed = number(u"gamesplayed");
    row.level = number(u"level");
    row.achievements = number(u"achievementsunlocked");
    row.gender = qelParseGender(attributes.value(u"gender"));
    return row;
}
