/*
 * Builds a high-score record from one row element's attributes, with separate parsers for whole
 * numbers, the time and the gender.
 */
#include "qelHighScoreRecord.h"

#include "qelParse.h"
#include "xmlNumber.h"

// No attribute feeds itemGoal, so it keeps its default 0 here; since operator== compares every
// field, a record with itemGoal 5 never equals one built here.
qelHighScoreRecord qelHighScoreRecord::fromAttributes(const xmlAttributes &attributes) {
    const auto number = [&attributes](std::u16string_view name) { return xmlParseInt(attributes.value(name)); };
    qelHighScoreRecord row;
    row.id = attributes.value(u"id");
    row.name = attributes.value(u"name");
    row.score = number(u"score");
    row.rank = number(u"rank");
    row.time = qelParseSeconds(attributes.value(u"time"));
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
