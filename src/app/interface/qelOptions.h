// The player's settings and the user's folder, one record inside the application. The
// configuration beside the executable gives the defaults; the options file "options.kqo" in the
// user's folder keeps the player's settings and overrides them.
#pragma once
#include <cstdint>
#include <string>

class xmlConfigParser;
class xuiLabel;
class xuiNode;
class xuiXMLExtension;

class qelOptions {
public:
    // The keys of the configuration file that concern the options, in reading order:
    // "distributorname" (only a non-empty value), "fullscreen", "relaxedmode", "musicvol", "sfxvol".
    void applyConfig(const xmlConfigParser &config);

    // The user's folder, ending with '/': the user's data folder, the company folder and the
    // product title without the characters a file name may not hold. Made on the first call
    // (the company folder name must be final by then), remembered afterwards. Throws Exception
    // "unable to create default folder" when the data folder cannot be made, IOException when a
    // level below it cannot be made because a parent is missing.
    const std::u16string &defaultFolder();
    // The user's folder once defaultFolder has made it (the start-up does); empty before.
    const std::u16string &knownFolder() const { return m_defaultFolder; }

    // Remembers the path and reads the settings from the file: labels looked up by id, their
    // captions as numbers or exactly "true". A missing or broken file, or a label that is absent,
    // leaves the settings as they were. Read with the common elements and the game's element
    // factory when one is given (the reader's parser owns it). Answers false when a file stands at
    // the path but is no options document (damaged, or in an encoding the reader does not know),
    // else true.
    bool read(const std::u16string &path, xuiXMLExtension *gameExtension = nullptr);
    // The file's text for the current settings ('\n' line ends; see qelSaveFile for the bytes).
    std::u16string fileText() const;
    // Replaces the file at the remembered path; a failure is reported on standard error and
    // answers false, leaving the old file.
    bool write() const;

    // The first label (depth first) with the id under the root; null when none or no root.
    static xuiLabel *findLabel(const std::u16string &id, xuiNode *root);

    std::u16string optionsFilePath;
    std::u16string companyFolderName = u"Fendrill Games";
    std::u16string versionText;   // "V%d.%d.%d.%d" of the product version
    std::u16string productTitle;  // the last level of the user's folder
    int32_t soundMusic = 95;      // music volume, 0 to 100
    int32_t soundVolume = 75;     // effects volume, 0 to 100
    bool fullscreen = false;
    bool relaxedMode = false;
    bool unlimitedHints = false;
    bool hardwareAcceleration = true;

private:
    void createDefaultFolder();

    std::u16string m_defaultFolder;
};
