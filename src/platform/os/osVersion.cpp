/*
 * Supplies the program's four-part version number and turns such a version into UTF-16 text.
 */
#include "osVersion.h"

#include "osText.h"

osVersion osProgramVersion() noexcept {
    return {QUENTHIRA_VERSION_MAJOR, QUENTHIRA_VERSION_MINOR, QUENTHIRA_VERSION_PATCH, QUENTHIRA_VERSION_TWEAK};
}

std::u16string osVersionText(const osVersion &version) {
    // Zero parts are kept: 1, 2, 0, 0 gives V1.2.0.0.
    const std::string text = "V" + std::to_string(version.major) + "." + std::to_string(version.minor) + "." +
                             std::to_string(version.patch) + "." + std::to_string(version.tweak);
    return osToUtf16(text);
}
