/*
 * Turns high-score rows into XML text and reads them back. Reading is left to qelUserFileReader,
 * which gets the prefixed element name; writing goes from fileText through rowLine to
 * appendAttribute for each attribute.
 */
#include "qelHighScoreFile.h"

#include "qelSaveFile.h"

#include "qelEscapeXml.h"
#include "qelParse.h"
#include "xmlNumber.h"

namespace {

void appendAttribute(std::u16string &line, std::u16string_view name, std::u16string_view value) {
    line += name;
    line += u"=\"";
    // The value goes in unchanged, so a caller must escape free text first. Formatted numbers and
    // the fixed gender words go in directly.
    line += value;
    line += u"\" ";
}

}  // namespace

qelUserFileReader::Result qelHighScoreFile::read(const std::u16string &path, const std::u16string &prefix,
                                                 std::vector<qelHighScoreRecord> &rows) {
    return qelUserFileReader::readRecords(path, prefix + u":hscorerow", false, rows);
}

std::u16string qelHighScoreFile::fileText(const std::vector<qelHighScoreRecord> &rows, const std::u16string &prefix,
                                          const std::u16string &fileVersion) {
    std::u16string text = qelSaveFile::beginning(fileVersion);
    for (const qelHighScoreRecord &row : rows) text += rowLine(row, prefix);
    // Closes the root element that the beginning opened, so an empty table still gives a complete
    // document.
    text += u"</xui>\n";
    return text;
}

std::u16string qelHighScoreFile::rowLine(const qelHighScoreRecord &row, const std::u16string &prefix) {
    std::u16string line = u"\t<" + prefix + u":hscorerow ";
    // A save file name needs no escaping; an id from elsewhere must not break the file.
    appendAttribute(line, u"id", qelEscapeXml(row.id));
    appendAttribute(line, u"name", qelEscapeXml(row.name));
    appendAttribute(line, u"score", xmlFormatInt(row.score));
    appendAttribute(line, u"rank", xmlFormatInt(row.rank));
    appendAttribute(line, u"time", xmlFormatFloat(row.time));
    appendAttribute(line, u"specialitem1", xmlFormatInt(row.specialItems1));
    appendAttribute(line, u"gamesplayed", xmlFormatInt(row.gamesPlayed));
    // A null text means the gender has no written form, and the attribute is then left out.
    if (const char16_t *gender = qelGenderText(row.gender)) appendAttribute(line, u"gender", gender);
    line += u"/>\n";
    return line;
}
