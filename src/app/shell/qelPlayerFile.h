// A player's save file "save<N>.kqe": the profile as one "playerprofile" element, the find
// records of the story scene and of the unlimited run, every started scene's open list entries,
// and the saved spot-the-difference states. The file is read back through the document loader
// with the game's element factory (no string table, no external entities); the profile element's
// reader and the spot-the-difference lists' reader are here, as plain functions of the profile.
//
// Numbers are written as the C library writes "%d" and "%f" (six decimals) in the C locale,
// flags as "true" or "false"; every text goes through qelEscapeXml. Times read back are held
// within 0 .. kMaxFileSeconds.
#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class qelPlayerProfile;
class xmlAttributes;
class xuiNode;
class xuiXMLNodeCache;

class qelPlayerFile {
public:
    // Find records, by unlimited flag (0 story, 1 unlimited).
    using FindRecords = std::array<std::vector<std::u16string>, 2>;

    // The whole file ('\n' line ends; qelSaveFile makes the bytes). The comment holds the file
    // and the product version. Writing stores location text 0 when location table 0 has entries.
    static std::u16string text(std::u16string_view comment, qelPlayerProfile &profile, const FindRecords &records);
    // The profile element's line.
    static std::u16string profileElement(qelPlayerProfile &profile);

    // The profile element's attributes into the profile. An absent attribute reads as 0, false or
    // the empty text, except "unlimitedmode", "gender" and "finalpuzzle", whose unknown texts
    // leave the field, and "gemhint" (0 to 6) and "rank" (0 to 14), whose values outside the
    // range leave it. The scene lists take their entries from the document's containers.
    static void readProfile(qelPlayerProfile &profile, const xmlAttributes &attributes, const xuiXMLNodeCache &cache);
    // Replaces the profile's spot-the-difference states of the mode with the container
    // "stdlist" (or "unlimitedstdlist") under the root; without that container nothing changes.
    static void readStdLists(qelPlayerProfile &profile, xuiNode *root, bool unlimited);
    // The label captions of the container "pickedlist" (or "unlimitedpickedlist") under the root,
    // in order: the find records of that mode; none without that container.
    static std::optional<std::vector<std::u16string>> readPickedList(xuiNode *root, bool unlimited);
};
