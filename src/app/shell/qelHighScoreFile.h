// The high-score file "highscore.kqe": the user's copy in the user's folder, seeded from the
// archive's file of the same name, one "hscorerow" element per row of the table.
#pragma once
#include <string>
#include <vector>

#include "qelHighScoreRecord.h"
#include "qelUserFileReader.h"

class qelHighScoreFile {
public:
    // Every row of the game's prefix directly under the root, in document order; other elements
    // are passed over. Not Read: no rows.
    static qelUserFileReader::Result read(const std::u16string &path, const std::u16string &prefix,
                                          std::vector<qelHighScoreRecord> &rows);
    // The file's text ('\n' line ends; qelSaveFile makes the bytes): the declaration, the comment
    // with the file version, "<xui>", one line per row, "</xui>".
    static std::u16string fileText(const std::vector<qelHighScoreRecord> &rows, const std::u16string &prefix,
                                   const std::u16string &fileVersion);
    // One row's line: a tab, the element with id, name, score, rank, time ("%f"), specialitem1,
    // gamesplayed and gender (left out for other values than 0 to 2), each followed by a blank,
    // then "/>".
    static std::u16string rowLine(const qelHighScoreRecord &row, const std::u16string &prefix);
};
