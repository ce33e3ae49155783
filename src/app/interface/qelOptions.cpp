/*
 * Keeps the player's settings and the folder they are stored in. Configuration defaults come
 * first, then the options file read over them, and write puts the current values back at the path
 * read was given. The folder is built from the company name and product title on first use, so
 * both must be set before then. Reading and writing use the same six label ids, which must stay in
 * step.
 */
#include "qelOptions.h"

#include <cerrno>
#include <memory>

#include "EncodingException.h"
#include "Exception.h"
#include "IOException.h"
#include "osFiles.h"
#include "osPaths.h"
#include "osText.h"
#include "qelSaveFile.h"
#include "wynPath.h"
#include "xmlConfigParser.h"
#include "xmlNumber.h"
#include "xuiDocument.h"
#include "xuiLabel.h"
#include "xuiNodeSearchTraversal.h"
#include "xuiXMLParser.h"
#include "xuicmnXMLExtension.h"

namespace {

const char16_t *boolText(bool value) { return value ? u"true" : u"false"; }

// Nothing is escaped here, so the id and caption must hold no quotes or markup characters; the
// callers pass fixed ids, numbers and boolean words.
std::u16string labelLine(std::u16string_view id, std::u16string_view caption) {
    std::u16string line = u"<label id=\"";
    line += id;
    line += u"\" caption=\"";
    line += caption;
    line += u"\"/>\n";
    return line;
}

// One level of the user's folder: a folder that already exists, or any failure other than a
// missing parent, is passed over (a later write reports it).
void makeLevel(const std::u16string &folder, int32_t line) {
    if (const int error = osMakeFolder(osToUtf8(folder)); error == ENOENT)
        throw IOException(u"qelOptions", line, error);
}

}  // namespace

void qelOptions::applyConfig(const xmlConfigParser &config) {
    std::u16string distributor;
    if (config.getString(u"distributorname", distributor) && !distributor.empty()) companyFolderName = distributor;
    config.getBool(u"fullscreen", fullscreen);
    config.getBool(u"relaxedmode", relaxedMode);
    config.getInt(u"musicvol", soundMusic);
    config.getInt(u"sfxvol", soundVolume);
}

const std::u16string &qelOptions::defaultFolder() {
    // An empty string means the folder is not made yet.
    if (m_defaultFolder.empty()) createDefaultFolder();
    return m_defaultFolder;
}

void qelOptions::createDefaultFolder() {
    const std::string dataFolder = osUserDataFolder();
    if (osMakeFolders(dataFolder) != 0) throw Exception(u"qelOptions", 43, u"unable to create default folder");
    // The levels are made one at a time, parent first: the data folder, then the company's folder
    // in it, then the product's in that.
    std::u16string folder = osToUtf16(dataFolder) + u'/' + companyFolderName + u'/';
    makeLevel(folder, 48);
    folder += wynStripInvalidFileNameChars(productTitle) + u'/';
    makeLevel(folder, 54);
    // Stored only after every step has passed, so when one throws, the next defaultFolder call
    // tries again.
    m_defaultFolder = folder;
}

bool qelOptions::read(const std::u16string &path, xuiXMLExtension *gameExtension) {
    // Remembered before parsing, so write has its target even when the file is missing or cannot
    // be read.
    optionsFilePath = path;
    // A file from the user's folder: no string table, no external entities.
    xuiXMLParser parser;
    parser.addExtension(new xuicmnXMLExtension);
    if (gameExtension) parser.addExtension(gameExtension);
    parser.setExternalEntitiesRefused(true);
    std::unique_ptr<xuiDocument> root;
    try {
        root.reset(parser.load(path));
    } catch (const EncodingException &) {
        return false;
    }
    // No document has two meanings: with no file at the path, as before the first save, the answer
    // is true and the current settings stand; with a file there, it is false.
    if (!root) return !qelSaveFile::exists(path);
    if (const xuiLabel *label = findLabel(u"soundmusic", root.get())) soundMusic = xmlParseInt(label->caption());
    if (const xuiLabel *label = findLabel(u"soundvolume", root.get())) soundVolume = xmlParseInt(label->caption());
    // An absent label keeps the field, but a present one with any caption other than the exact
    // "true" sets it to false.
    const auto readBool = [&root](const std::u16string &id, bool &field) {
        if (const xuiLabel *label = findLabel(id, root.get())) field = label->caption() == u"true";
    };
    readBool(u"relaxedmode", relaxedMode);
    readBool(u"unlimitedhints", unlimitedHints);
    readBool(u"fullscreen", fullscreen);
    readBool(u"hardwareacceleration", hardwareAcceleration);
    return true;
}

// The beginning comes from qelSaveFile and the closing tag is added here, so the two must agree on
// the root element.
std::u16string qelOptions::fileText() const {
    std::u16string text = qelSaveFile::beginning(versionText);
    text += labelLine(u"soundmusic", osToUtf16(std::to_string(soundMusic)));
    text += labelLine(u"soundvolume", osToUtf16(std::to_string(soundVolume)));
    text += labelLine(u"relaxedmode", boolText(relaxedMode));
    text += labelLine(u"unlimitedhints", boolText(unlimitedHints));
    text += labelLine(u"fullscreen", boolText(fullscreen));
    text += labelLine(u"hardwareacceleration", boolText(hardwareAcceleration));
    text += u"</xui>\n";
    return text;
}

bool qelOptions::write() const { return qelSaveFile::write(optionsFilePath, fileText()); }

xuiLabel *qelOptions::findLabel(const std::u16string &id, xuiNode *root) {
    if (!root) return nullptr;
    return xuiNodeSearchTraversal::findById<xuiLabel>(root, id);
}
