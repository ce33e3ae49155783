// The player's settings and the names of the user's folder, one record inside the application.
#pragma once
#include <cstdint>
#include <string>

struct qelOptions {
    std::u16string optionsFilePath;
    std::u16string defaultFolder;                   // the user's folder, ends with '/'
    std::u16string companyFolderName = u"Fendrill Games";
    std::u16string versionText;                     // "V%d.%d.%d.%d" of the product version
    std::u16string productTitle;                    // the last level of the user's folder
    int32_t soundMusic = 95;                        // music volume, 0 to 100
    int32_t soundVolume = 75;                       // effects volume, 0 to 100
    bool fullscreen = false;
    bool relaxedMode = false;
    bool unlimitedHints = false;
    bool hardwareAcceleration = true;
};
