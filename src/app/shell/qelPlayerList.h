// The player list file "players.kqe" in the user's folder: one "playeronlist" element per player,
// in list order.
#pragma once
#include <string>
#include <vector>

#include "qelPlayerEntry.h"
#include "qelUserFileReader.h"

class qelPlayerList {
public:
    // The entries of the file in document order (any depth under the root, elements of the game's
    // prefix only). Not Read: no entries.
    static qelUserFileReader::Result read(const std::u16string &path, const std::u16string &prefix,
                                          std::vector<qelPlayerEntry> &entries);
    // The file's text ('\n' line ends; qelSaveFile makes the bytes): the declaration, the comment
    // with the file and the product version, and one line per entry: file, name, gender (left out
    // for a value other than 0 to 2) and default.
    static std::u16string fileText(const std::vector<qelPlayerEntry> &entries, const std::u16string &prefix,
                                   const std::u16string &fileVersion, const std::u16string &productVersion);
};
