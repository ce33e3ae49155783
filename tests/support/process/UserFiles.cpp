/*
 * Builds the expected text of the player list and of a fresh save, and compares a file on disk
 * with such text. Both builders start from kHeader and end lines in CRLF, and holds() compares
 * without normalizing anything. Attribute order, spacing and line ends in the literals are
 * therefore part of what a test checks.
 */
#include "UserFiles.h"

#include <filesystem>

#include "TempDir.h"

const std::string kUserFolder = "data/Fendrill Games/Quenthira/";
// The first three bytes are the UTF-8 byte order mark. A hex escape takes in as many hex digits as
// follow it, and the "<" after \xBF ends it.
const std::string kHeader = "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n";

// Names and files go in unescaped, so a caller passing & or a quote must write it as the file
// would hold it. {"p1.xml", "P1", true} gives one line with file="p1.xml" name="P1" and
// default="true"; an empty list leaves just the header, the version comment and an empty xui
// element.
std::string playersFile(std::initializer_list<ListedPlayer> players) {
    std::string text = kHeader + "<!-- V1.0.0.0, V1.0.0.0 -->\r\n<xui>\r\n";
    for (const ListedPlayer &p : players)
        text += std::string("<qz:playeronlist file=\"") + p.file + "\" name=\"" + p.name +
                "\" gender=\"generic\" default=\"" + (p.isDefault ? "true" : "false") + "\"/>\r\n";
    return text + "</xui>\r\n";
}

// Only username and filename vary; the rest is one fixed run of bytes. Adjacent literals are
// joined by the compiler, so each piece must keep its trailing space or two attributes would run
// together.
std::string newPlayerFile(const std::string &name, const std::string &file) {
    return kHeader + "<!-- V1.0.0.0, V1.0.0.0 -->\r\n<xui>\r\n" +
           "<qz:playerprofile gamesplayed=\"0\" missions=\"1\" mission=\"1\" levels=\"1\" level=\"1\" "
           "bonusgamelevel=\"1\" maxbonusgamelevel=\"2\" score=\"0\" rank=\"0\" username=\"" +
           name + "\" filename=\"" + file +
           "\" journalentry=\"0\" journalunlimitedentry=\"0\" perfectsearch=\"0\" missionperfectcount=\"0\" "
           "levelscore=\"0\" minigamescore=\"0\" time=\"0.000000\" leveltime=\"0.000000\" "
           "mglevelstarttime=\"0.000000\" specialitem1=\"0\" specialitem2=\"0\" hiddenitem=\"0\" "
           "levelspecialitem1=\"0\" levelspecialitem2=\"0\" bonuslevelunlocked=\"0\" "
           "unlimitedbonuslevelunlocked=\"0\" daysunlocked=\"0\" scenes=\"\" objects=\"0\" pickedobjectslevels=\"0\" "
           "pickedobjectsunlimited=\"0\" bestunlimitedsafscore=\"0\" bestunlimitedbonusscore=\"0\" gemhint=\"0\" "
           "besttotalscore=\"0\" unlimitedmode=\"seekandfind\" unlimitedsafscore=\"0\" unlimitedbonusscore=\"0\" "
           "unlimitedsaftime=\"0.000000\" unlimitedbonustime=\"0.000000\" unlimitedscenes=\"\" "
           "totalpickeditems=\"0\" totalperfectsearches=\"0\" totalscenescompleted=\"0\" specialitem1picked0=\"\" "
           "specialitem1picked1=\"\" isshownmissedpenalty=\"false\" isimmediateexit=\"false\" "
           "isgamerestarted=\"false\" isunlimitedsafrestarted=\"false\" isunlimitedbonusrestarted=\"false\" "
           "isunlimitedsaffinish=\"false\" isunlimitedbonusfinish=\"false\" isunlimitedsafunlocked=\"false\" "
           "isunlimitedbonusunlocked=\"false\" isfinaljigsaw=\"false\" isfinalpuzzle=\"false\" "
           "ismidwayfinalpuzzle=\"false\" isdayscompleted=\"false\" isminigame=\"false\" isstdorpoggame=\"false\" "
           "isbonuslevelreached=\"false\" isfirsttimerestartgame=\"false\" isfirsttimemap=\"true\" "
           "isnewmissionlevel=\"true\" islevelsummary=\"false\" ismissionsummary=\"false\" "
           "isfirsttimeeyespy=\"true\" isfirsttimetilegame=\"true\" isfirsttimetilerotgame=\"true\" "
           "isfirsttimetileswapandrotategame=\"true\" isfirsttimewordsearchgame=\"true\" "
           "isfirsttimematchonegame=\"true\" isfirsttimematchtwogame=\"true\" isfirsttimematchthreegame=\"true\" "
           "isfirsttimeclicktwogame=\"true\" isfirsttimeblockpuzzlegame=\"true\" isfirsttimesimonsaysgame=\"true\" "
           "isfirsttimestdgame=\"true\" isfirsttimeplacegame=\"true\" isfirsttimejigsaw=\"true\" "
           "isfirsttimeskippuzzle=\"true\" isfirsttimefoundspecialitem1=\"true\" "
           "isfirsttimefoundspecialitem2=\"true\" isfirsttimefoundhiddenitem=\"true\" isfirsttimehintsaf=\"true\" "
           "isfirsttimehintunlimited=\"true\" gender=\"generic\" finalpuzzle=\"stage1\"/>\r\n"
           "<qz:container id=\"pickedlist\">\r\n</qz:container>\r\n"
           "<qz:container id=\"unlimitedpickedlist\">\r\n</qz:container>\r\n"
           "<qz:container id=\"stdlist\">\r\n</qz:container>\r\n"
           "<qz:container id=\"unlimitedstdlist\">\r\n</qz:container>\r\n</xui>\r\n";
}

::testing::AssertionResult holds(const std::string &path, const std::string &expected) {
    // A missing file gets its own message, so it is not mistaken for an empty one.
    if (!std::filesystem::exists(path)) return ::testing::AssertionFailure() << path << " is missing";
    const std::string actual = readWholeFile(path);
    if (actual == expected) return ::testing::AssertionSuccess();
    // Ends as the length of the common prefix; when one text is the start of the other, that is
    // the shorter one's size.
    size_t at = 0;
    while (at < actual.size() && at < expected.size() && actual[at] == expected[at]) ++at;
    // The excerpt starts up to 40 bytes before the difference: at 100 it covers bytes 60 to 179,
    // at 10 it starts at 0. As from never passes either text's size, substr cannot throw.
    const size_t from = at < 40 ? 0 : at - 40;
    return ::testing::AssertionFailure() << path << " differs at byte " << at << ": \"" << actual.substr(from, 120)
                                         << "\" instead of \"" << expected.substr(from, 120) << "\"";
}
