/*
 * Writes a player's profile as XML text and reads it back. One table of attribute rows drives both
 * directions: profileElement writes each row's value, and readProfile passes the attribute of the
 * same name to the same row. Lists that do not fit an attribute follow the profile element as
 * containers of labels, first the find records and scene objects, then the spot-the-difference
 * states, each for the normal and the unlimited mode. The scene lists among the attributes name
 * the containers to look up in the node cache, so both must be written from the same started
 * scenes.
 */
#include "qelPlayerFile.h"

#include <algorithm>
#include <charconv>
#include <map>

#include "osText.h"
#include "qelApplication.h"
#include "qelEscapeXml.h"
#include "qelKind.h"
#include "qelMiniGameDescriptor.h"
#include "qelParse.h"
#include "qelPlayerProfile.h"
#include "qelSaveFile.h"
#include "xmlAttributes.h"
#include "xmlNumber.h"
#include "xmlSplitList.h"
#include "xuiContainer.h"
#include "xuiLabel.h"
#include "xuiXMLNodeCache.h"

namespace {

using P = qelPlayerProfile;

std::u16string decimal(int32_t value) { return osToUtf16(std::to_string(value)); }

// "%f": six decimals, in the C locale.
std::u16string fixed(float value) {
    // The largest float needs 39 digits, a point, six decimals and perhaps a sign, 47 characters
    // in all, so 64 are enough and the result's error code needs no check.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, double(value), std::chars_format::fixed, 6);
    return osToUtf16(std::string_view(buffer, result.ptr - buffer));
}

// Joins ids with commas and no spaces: "a" and "b" give "a,b", and no ids give the empty text. An
// id must not hold a comma itself, as it could not be told from two ids.
std::u16string joined(const std::vector<std::u16string> &ids) {
    std::u16string list;
    for (const std::u16string &id : ids) {
        if (!list.empty()) list += u',';
        list += id;
    }
    return list;
}

// Field accessors, so that one row names a field whether it stands alone or in a pair.
template <auto Field>
auto &field(P &p) {
    // Returns a reference, so the same accessor serves the writer and the reader. The member's
    // type must match the row's slot exactly: a float member cannot be put in the integer slot,
    // because the function pointer types differ.
    return p.*Field;
}
template <auto Pair, size_t I>
auto &element(P &p) {
    // Picks one half of a pair of fields, such as the score at index 0 for the attribute with
    // "saf" in its name and at index 1 for the one with "bonus".
    return (p.*Pair)[I];
}

// A text attribute's writer answers false to leave the attribute out.
using TextWriter = bool (*)(P &, std::u16string &);
using TextReader = void (*)(P &, const std::u16string &, const xuiXMLNodeCache &);

// One attribute of the profile element: exactly one of integer, seconds, flag or the text pair.
struct Attribute {
    // The name is a view, so it must refer to text that lives as long as the table; the rows use
    // literals. It is also written into the element unescaped and so has to be a valid XML name.
    std::u16string_view name;
    int32_t &(*integer)(P &) = nullptr;
    float &(*seconds)(P &) = nullptr;
    bool &(*flag)(P &) = nullptr;
    // A row with a writer needs a reader too: valueOf and readValue call these without a null
    // check once the three typed slots are empty.
    TextWriter write = nullptr;
    TextReader read = nullptr;
};

// A value read only when it lies in a range; anything else leaves the field.
template <int32_t &(*Field)(P &), int32_t Low, int32_t High>
Attribute bounded(std::u16string_view name) {
    // The range is checked on reading only; the writer puts out whatever the field holds. The
    // comma expression in the writer assigns the text and then answers true, so the attribute is
    // always written.
    return {.name = name,
            .write = [](P &p, std::u16string &out) { return out = decimal(Field(p)), true; },
            .read =
                [](P &p, const std::u16string &value, const xuiXMLNodeCache &) {
                    // With the range 0 to 6 of "gemhint", a 6 is stored, while a 7 or a -1 leaves
                    // the profile's current value in place.
                    if (const int32_t n = xmlParseInt(value); n >= Low && n <= High) Field(p) = n;
                }};
}

// A field written as one of a few names (index = value); other values leave the attribute out
// unless a fallback name is given, and names not in the list leave the field.
template <int32_t &(*Field)(P &), const std::u16string_view *Names, size_t Count, bool LastForOthers>
Attribute named(std::u16string_view name) {
    return {.name = name,
            .write =
                [](P &p, std::u16string &out) {
                    const int32_t value = Field(p);
                    // The sign is tested before the cast, since a negative value turned into
                    // size_t would become a huge number. With the three genders, 2 gives "female"
                    // and 3 falls through to the fallback.
                    if (value >= 0 && size_t(value) < Count) return out = Names[value], true;
                    // For "unlimitedmode" a field value of 5 is written as "bonusgame" and comes
                    // back as 1, so such a value does not survive a save. Gender has no such
                    // fallback, and there the attribute is left out.
                    if (LastForOthers) return out = Names[Count - 1], true;
                    return false;
                },
            .read =
                [](P &p, const std::u16string &value, const xuiXMLNodeCache &) {
                    // The comparison is exact, including case. An unknown name matches nothing and
                    // the field keeps its value.
                    for (size_t i = 0; i < Count; ++i)
                        if (value == Names[i]) Field(p) = static_cast<int32_t>(i);
                }};
}

template <bool Unlimited>
Attribute sceneList(std::u16string_view name) {
    // The attribute holds only the ids of the started scenes. Their objects are written by
    // appendPickedLists, in a container whose id is the scene's id.
    return {.name = name,
            .write = [](P &p, std::u16string &out) { return out = joined(p.startedSceneNames(Unlimited)), true; },
            .read =
                [](P &p, const std::u16string &value, const xuiXMLNodeCache &cache) {
                    // Each id leads to the scene's container through the cache, so the cache has
                    // to cover the file's containers before the profile is read. Empty ids, as
                    // from an empty attribute, are skipped and set nothing.
                    std::vector<std::u16string> ids;
                    xmlSplitList(value, ids);
                    for (const std::u16string &id : ids)
                        if (!id.empty()) p.setSceneObjectsFromNode(cache.find(id), id, Unlimited);
                }};
}

template <int32_t Variant>
Attribute pickedItems(std::u16string_view name) {
    // Both directions use item index 0 and differ only in the variant, so variant 0 and variant 1
    // each have their own attribute and do not overwrite each other.
    return {.name = name,
            .write = [](P &p, std::u16string &out) { return out = p.itemsAsList(0, Variant), true; },
            .read = [](P &p, const std::u16string &value,
                       const xuiXMLNodeCache &) { p.setItemsFromList(0, value, Variant); }};
}

// Reading stores only the raw text and does not fill the counters. When the counters are still
// empty at the next save, that text is written back unchanged, so the saved counts are not lost;
// otherwise the text is made anew from the counters. This is a writer that changes the profile.
bool writeSetsInLocations(P &p, std::u16string &out) {
    if (!p.locationCounters[0].empty()) p.locationCounterTexts[0] = p.locationCountersAsList();
    if (p.locationCounterTexts[0].empty()) return false;
    out = p.locationCounterTexts[0];
    return true;
}

// The position in each of these lists is the number kept in the field, so reordering one would
// make existing files load with other values. A new name belongs at the end, and the count given
// to named must grow with it.
constexpr std::u16string_view kUnlimitedModes[] = {u"seekandfind", u"bonusgame"};
constexpr std::u16string_view kGenders[] = {u"generic", u"male", u"female"};
constexpr std::u16string_view kFinalPuzzleStages[] = {u"stage1", u"stage2", u"stage3"};

// The rows are built once, on first use, and shared by writing and reading. Their order is the
// order of the attributes in the file and also the order in which the readers run. A new field
// needs only a row here. Most rows use one accessor both ways, but "journalentry" writes what
// journalEntry() answers and reads into currentJournalEntry.
const std::vector<Attribute> &attributes() {
    static const std::vector<Attribute> rows = {
        {.name = u"gamesplayed", .integer = &field<&P::gamesPlayed>},
        {.name = u"missions", .integer = &field<&P::missions>},
        {.name = u"mission", .integer = &field<&P::mission>},
        {.name = u"levels", .integer = &field<&P::levels>},
        {.name = u"level", .integer = &field<&P::level>},
        {.name = u"bonusgamelevel", .integer = &field<&P::bonusGameLevel>},
        {.name = u"maxbonusgamelevel", .integer = &field<&P::maxBonusGameLevel>},
        {.name = u"score", .integer = &field<&P::score>},
        bounded<&field<&P::rank>, 0, P::kRankCount - 1>(u"rank"),
        {.name = u"username",
         .write = [](P &p, std::u16string &out) { return out = p.userName, true; },
         .read = [](P &p, const std::u16string &value, const xuiXMLNodeCache &) { p.userName = value; }},
        {.name = u"filename",
         .write = [](P &p, std::u16string &out) { return out = p.fileName, true; },
         .read = [](P &p, const std::u16string &value, const xuiXMLNodeCache &) { p.fileName = value; }},
        {.name = u"journalentry",
         .write = [](P &p, std::u16string &out) { return out = decimal(p.journalEntry()), true; },
         .read = [](P &p, const std::u16string &value,
                    const xuiXMLNodeCache &) { p.currentJournalEntry = xmlParseInt(value); }},
        {.name = u"journalunlimitedentry", .integer = &field<&P::highestJournalEntry>},
        {.name = u"perfectsearch", .integer = &field<&P::perfectSearch>},
        {.name = u"missionperfectcount", .integer = &field<&P::missionPerfectCount>},
        {.name = u"levelscore", .integer = &field<&P::levelScore>},
        {.name = u"minigamescore", .integer = &field<&P::miniGameScore>},
        {.name = u"time", .seconds = &field<&P::time>},
        {.name = u"leveltime", .seconds = &field<&P::levelTime>},
        {.name = u"mglevelstarttime", .seconds = &field<&P::miniGameStartTime>},
        {.name = u"specialitem1", .integer = &field<&P::specialItem1Count>},
        {.name = u"specialitem2", .integer = &field<&P::specialItem2Count>},
        {.name = u"hiddenitem", .integer = &field<&P::hiddenItemCount>},
        {.name = u"levelspecialitem1", .integer = &element<&P::levelSpecialItemCounts, 0>},
        {.name = u"levelspecialitem2", .integer = &element<&P::levelSpecialItemCounts, 1>},
        {.name = u"bonuslevelunlocked", .integer = &field<&P::bonusLevelUnlocked>},
        {.name = u"unlimitedbonuslevelunlocked", .integer = &field<&P::unlimitedBonusLevelUnlocked>},
        {.name = u"daysunlocked", .integer = &field<&P::daysUnlocked>},
        sceneList<false>(u"scenes"),
        {.name = u"objects", .integer = &field<&P::objects>},
        {.name = u"pickedobjectslevels", .integer = &field<&P::pickedObjectsLevels>},
        {.name = u"pickedobjectsunlimited", .integer = &field<&P::pickedObjectsUnlimited>},
        {.name = u"bestunlimitedsafscore", .integer = &element<&P::bestUnlimitedScores, 0>},
        {.name = u"bestunlimitedbonusscore", .integer = &element<&P::bestUnlimitedScores, 1>},
        bounded<&field<&P::hintGemCounter>, 0, 6>(u"gemhint"),
        {.name = u"besttotalscore", .integer = &field<&P::bestTotalScore>},
        named<&field<&P::unlimitedMode>, kUnlimitedModes, 2, true>(u"unlimitedmode"),
        {.name = u"unlimitedsafscore", .integer = &element<&P::unlimitedScores, 0>},
        {.name = u"unlimitedbonusscore", .integer = &element<&P::unlimitedScores, 1>},
        {.name = u"unlimitedsaftime", .seconds = &element<&P::unlimitedTimes, 0>},
        {.name = u"unlimitedbonustime", .seconds = &element<&P::unlimitedTimes, 1>},
        sceneList<true>(u"unlimitedscenes"),
        {.name = u"totalpickeditems", .integer = &field<&P::totalPickedItems>},
        {.name = u"totalperfectsearches", .integer = &field<&P::totalPerfectSearches>},
        {.name = u"totalscenescompleted", .integer = &field<&P::totalScenesCompleted>},
        {.name = u"setsinlocations",
         .write = &writeSetsInLocations,
         .read = [](P &p, const std::u16string &value, const xuiXMLNodeCache &) { p.locationCounterTexts[0] = value; }},
        pickedItems<0>(u"specialitem1picked0"),
        pickedItems<1>(u"specialitem1picked1"),
        {.name = u"isshownmissedpenalty", .flag = &field<&P::isShownMissedPenalty>},
        {.name = u"isimmediateexit", .flag = &field<&P::isImmediateExit>},
        {.name = u"isgamerestarted", .flag = &field<&P::isGameRestarted>},
        {.name = u"isunlimitedsafrestarted", .flag = &field<&P::isUnlimitedSafRestarted>},
        {.name = u"isunlimitedbonusrestarted", .flag = &field<&P::isUnlimitedBonusRestarted>},
        {.name = u"isunlimitedsaffinish", .flag = &field<&P::isUnlimitedSafFinish>},
        {.name = u"isunlimitedbonusfinish", .flag = &field<&P::isUnlimitedBonusFinish>},
        {.name = u"isunlimitedsafunlocked", .flag = &field<&P::isUnlimitedSafUnlocked>},
        {.name = u"isunlimitedbonusunlocked", .flag = &field<&P::isUnlimitedBonusUnlocked>},
        {.name = u"isfinaljigsaw", .flag = &field<&P::isFinalJigSaw>},
        {.name = u"isfinalpuzzle", .flag = &field<&P::isFinalPuzzle>},
        {.name = u"ismidwayfinalpuzzle", .flag = &field<&P::isMidwayFinalPuzzle>},
        {.name = u"isdayscompleted", .flag = &field<&P::isDaysCompleted>},
        {.name = u"isminigame", .flag = &field<&P::isMiniGame>},
        {.name = u"isstdorpoggame", .flag = &field<&P::isStdOrPogGame>},
        {.name = u"isbonuslevelreached", .flag = &field<&P::isBonusLevelReached>},
        {.name = u"isfirsttimerestartgame", .flag = &field<&P::isFirstTimeRestartGame>},
        {.name = u"isfirsttimemap", .flag = &field<&P::isFirstTimeMap>},
        {.name = u"isnewmissionlevel", .flag = &field<&P::isNewMissionLevel>},
        {.name = u"islevelsummary", .flag = &field<&P::isLevelSummary>},
        {.name = u"ismissionsummary", .flag = &field<&P::isMissionSummary>},
        {.name = u"isfirsttimeeyespy", .flag = &field<&P::isFirstTimeEyeSpy>},
        {.name = u"isfirsttimetilegame", .flag = &field<&P::isFirstTimeTileGame>},
        {.name = u"isfirsttimetilerotgame", .flag = &field<&P::isFirstTimeTileRotGame>},
        {.name = u"isfirsttimetileswapandrotategame", .flag = &field<&P::isFirstTimeTileSwapAndRotateGame>},
        {.name = u"isfirsttimewordsearchgame", .flag = &field<&P::isFirstTimeWordSearchGame>},
        {.name = u"isfirsttimematchonegame", .flag = &field<&P::isFirstTimeMatchOneGame>},
        {.name = u"isfirsttimematchtwogame", .flag = &field<&P::isFirstTimeMatchTwoGame>},
        {.name = u"isfirsttimematchthreegame", .flag = &field<&P::isFirstTimeMatchThreeGame>},
        {.name = u"isfirsttimeclicktwogame", .flag = &field<&P::isFirstTimeClickTwoGame>},
        {.name = u"isfirsttimeblockpuzzlegame", .flag = &field<&P::isFirstTimeBlockPuzzleGame>},
        {.name = u"isfirsttimesimonsaysgame", .flag = &field<&P::isFirstTimeSimonSaysGame>},
        {.name = u"isfirsttimestdgame", .flag = &field<&P::isFirstTimeStdGame>},
        {.name = u"isfirsttimeplacegame", .flag = &field<&P::isFirstTimePlaceGame>},
        {.name = u"isfirsttimejigsaw", .flag = &field<&P::isFirstTimeJigSaw>},
        {.name = u"isfirsttimeskippuzzle", .flag = &field<&P::isFirstTimeSkipPuzzle>},
        {.name = u"isfirsttimefoundspecialitem1", .flag = &field<&P::isFirstTimeFoundSpecialItem1>},
        {.name = u"isfirsttimefoundspecialitem2", .flag = &field<&P::isFirstTimeFoundSpecialItem2>},
        {.name = u"isfirsttimefoundhiddenitem", .flag = &field<&P::isFirstTimeFoundHiddenItem>},
        {.name = u"isfirsttimehintsaf", .flag = &field<&P::isFirstTimeHintSaf>},
        {.name = u"isfirsttimehintunlimited", .flag = &field<&P::isFirstTimeHintUnlimited>},
        named<&field<&P::gender>, kGenders, 3, false>(u"gender"),
        named<&field<&P::finalPuzzleStage>, kFinalPuzzleStages, 3, false>(u"finalpuzzle"),
    };
    return rows;
}

std::u16string_view flagText(bool flag) { return flag ? u"true" : u"false"; }

// The value of one attribute as written, or false to leave it out.
bool valueOf(const Attribute &row, P &p, std::u16string &out) {
    // The typed slots are tried in the same order as in readValue. When the answer is false, out
    // may still hold the text of an earlier row, so callers must not use it then.
    if (row.integer) return out = decimal(row.integer(p)), true;
    if (row.seconds) return out = fixed(row.seconds(p)), true;
    if (row.flag) return out = flagText(row.flag(p)), true;
    return row.write(p, out);
}

void appendAttribute(std::u16string &line, std::u16string_view name, std::u16string_view value) {
    line += u' ';
    line += name;
    line += u"=\"";
    // Only the value is escaped, so user names and other free text may contain quotes or angle
    // brackets without ending the attribute early.
    line += qelEscapeXml(value);
    line += u'"';
}

// The counterpart of valueOf: the three typed slots overwrite the field with whatever was parsed,
// while a row's own reader may decide to keep the old value. A flag becomes true for exactly
// "true" and false for any other text.
void readValue(const Attribute &row, P &p, const std::u16string &value, const xuiXMLNodeCache &cache) {
    if (row.integer)
        row.integer(p) = xmlParseInt(value);
    else if (row.seconds)
        row.seconds(p) = qelParseSeconds(value);
    else if (row.flag)
        row.flag(p) = qelParseBool(value);
    else
        row.read(p, value, cache);
}

// Opening and closing lines of a container of the game's prefix.
std::u16string openContainer(std::u16string_view id, std::u16string_view indent = {}) {
    // Each opened container needs a closeContainer with the same indent. The tag carries the
    // game's prefix, unlike the plain label lines inside it.
    return std::u16string(indent) + u"<" + theXMLExtensionName + u":container id=\"" + qelEscapeXml(id) + u"\">\n";
}
std::u16string closeContainer(std::u16string_view indent = {}) {
    return std::u16string(indent) + u"</" + theXMLExtensionName + u":container>\n";
}
std::u16string labelLine(std::u16string_view caption, std::u16string_view indent = {}) {
    return std::u16string(indent) + u"<label caption=\"" + qelEscapeXml(caption) + u"\"/>\n";
}

void appendLabels(std::u16string &text, const std::vector<std::u16string> &captions, std::u16string_view indent = {}) {
    for (const std::u16string &caption : captions) text += labelLine(caption, indent);
}

// The find records of a mode, then a container per started scene of that mode.
void appendPickedLists(std::u16string &text, P &p, const std::vector<std::u16string> &records, bool unlimited) {
    // The container is written even without records, which lets readPickedList tell an empty list
    // from a file that has none.
    text += openContainer(unlimited ? u"unlimitedpickedlist" : u"pickedlist");
    appendLabels(text, records);
    text += closeContainer();
    // These are the same names that sceneList writes into the profile element, so each id listed
    // there finds its container here.
    for (const std::u16string &id : p.startedSceneNames(unlimited)) {
        text += openContainer(id);
        appendLabels(text, p.sceneObjects(id, unlimited));
        text += closeContainer();
    }
}

void appendStdLists(std::u16string &text, P &p, bool unlimited) {
    text += openContainer(unlimited ? u"unlimitedstdlist" : u"stdlist");
    for (const auto &[id, states] : p.spotDiffStates[unlimited]) {
        // The "std" prefix keeps a scene's states apart from its picked objects, which sit under
        // the bare id: for a scene "attic" the file has "attic" and "stdattic". readStdLists takes
        // the prefix off again.
        text += openContainer(u"std" + id, u"\t");
        appendLabels(text, states, u"\t\t");
        text += closeContainer(u"\t");
    }
    text += closeContainer();
}

std::vector<std::u16string> labelCaptions(const xuiContainer &container) {
    std::vector<std::u16string> captions;
    // Children that are not labels are passed over; the captions keep the order of the labels, and
    // empty ones are kept too.
    for (xuiControl *child : container.children())
        if (const xuiLabel *label = xuiCast<xuiLabel>(child)) captions.push_back(label->caption());
    return captions;
}

}  // namespace

// The profile is not const because the accessors hand out writable references and one writer
// refreshes a text in it.
std::u16string qelPlayerFile::profileElement(qelPlayerProfile &profile) {
    std::u16string line = u"<" + theXMLExtensionName + u":playerprofile";
    std::u16string value;
    for (const Attribute &row : attributes())
        if (valueOf(row, profile, value)) appendAttribute(line, row.name, value);
    // The flags the mini-games declare by name come after the profile's own attributes.
    for (std::u16string_view name : qelNamedFirstTimeFlags())
        appendAttribute(line, name, flagText(profile.firstTimeFlag(name)));
    line += u"/>\n";
    return line;
}

// Puts the whole file together: the beginning from qelSaveFile, the profile element, then the
// lists, and last the closing tag of the root. The find records come from the caller and not from
// the profile, with index 0 for the normal mode and index 1 for the unlimited one.
std::u16string qelPlayerFile::text(std::u16string_view comment, qelPlayerProfile &profile, const FindRecords &records) {
    std::u16string text = qelSaveFile::beginning(comment);
    text += profileElement(profile);
    appendPickedLists(text, profile, records[0], false);
    appendPickedLists(text, profile, records[1], true);
    appendStdLists(text, profile, false);
    appendStdLists(text, profile, true);
    text += u"</xui>\n";
    return text;
}

void qelPlayerFile::readProfile(qelPlayerProfile &profile, const xmlAttributes &attributes,
                                const xuiXMLNodeCache &cache) {
    // The leading colons are needed because the parameter of the same name hides the table
    // function. Rows are read without asking whether the attribute is there, unlike the named
    // flags below.
    for (const Attribute &row : ::attributes()) readValue(row, profile, attributes.value(row.name), cache);
    // A file saved before a game was added lacks its flag: its player has not played the game.
    for (std::u16string_view name : qelNamedFirstTimeFlags())
        if (attributes.has(name)) profile.firstTimeFlag(name) = qelParseBool(attributes.value(name));
}

void qelPlayerFile::readStdLists(qelPlayerProfile &profile, xuiNode *root, bool unlimited) {
    const xuiContainer *list =
        xuiCast<xuiContainer>(qelFindNode(unlimited ? u"unlimitedstdlist" : u"stdlist", kKindContainer, root));
    // Without the list the profile keeps the states it has; with a list, even an empty one, they
    // are replaced as a whole at the end.
    if (!list) return;
    std::map<std::u16string, std::vector<std::u16string>> states;
    for (xuiControl *child : list->children()) {
        const xuiContainer *scene = xuiCast<xuiContainer>(child);
        if (!scene) continue;
        constexpr std::u16string_view kPrefix = u"std";
        std::u16string key = scene->id();
        // The prefix is taken off once and only from the front, so "stdattic" becomes "attic", and
        // an id without it is used as it stands. A bare "std" leaves no key and is skipped; of two
        // containers with the same key the later one wins.
        if (key.starts_with(kPrefix)) key.erase(0, kPrefix.size());
        if (!key.empty()) states[key] = labelCaptions(*scene);
    }
    profile.spotDiffStates[unlimited] = std::move(states);
}

// The records are handed back and not stored in the profile. No value means that the list is
// absent, while an empty vector means that it is there without labels, so callers should test the
// optional before using it.
std::optional<std::vector<std::u16string>> qelPlayerFile::readPickedList(xuiNode *root, bool unlimited) {
    const xuiContainer *list =
        xuiCast<xuiContainer>(qelFindNode(unlimited ? u"unlimitedpickedlist" : u"pickedlist", kKindContainer, root));
    if (!list) return std::nullopt;
    return labelCaptions(*list);
}
