/*
 * Turns player entries into the text of the list file and reads them back. Both directions build
 * the element name from the prefix and ":playeronlist", so a change to one must be made to the
 * other. Disk writing is left to the caller, as fileText just returns the text.
 */
#include "qelPlayerList.h"

#include "qelEscapeXml.h"
#include "qelParse.h"
#include "qelSaveFile.h"

namespace {

// Puts the value in as it stands, so the caller escapes it first; a double quote in it would end
// the attribute early.
void appendAttribute(std::u16string &line, std::u16string_view name, std::u16string_view value) {
    line += u' ';
    line += name;
    line += u"=\"";
    line += value;
    line += u'"';
}

}  // namespace

qelUserFileReader::Result qelPlayerList::read(const std::u16string &path, const std::u16string &prefix,
                                              std::vector<qelPlayerEntry> &entries) {
    return qelUserFileReader::readRecords(path, prefix + u":playeronlist", true, entries);
}

std::u16string qelPlayerList::fileText(const std::vector<qelPlayerEntry> &entries, const std::u16string &prefix,
                                       const std::u16string &fileVersion, const std::u16string &productVersion) {
    std::u16string text = qelSaveFile::beginning(fileVersion + u", " + productVersion);
    for (const qelPlayerEntry &entry : entries) {
        text += u'<' + prefix + u":playeronlist";
        // A valid save file name needs no escaping; anything else must not break the file.
        appendAttribute(text, u"file", qelEscapeXml(entry.file));
        appendAttribute(text, u"name", qelEscapeXml(entry.name));
        if (const char16_t *gender = qelGenderText(entry.gender)) appendAttribute(text, u"gender", gender);
        appendAttribute(text, u"default", qelBoolText(entry.isDefault));
        text += u"/>\n";
    }
    // Nothing in this method opens the root element, so the text from qelSaveFile::beginning has
    // to.
    text += u"</xui>\n";
    return text;
}
