// Writes the device panel's pictures, the scene effects and the layout table
// that places them on the screen.
#pragma once
#include <string>

class HudWriter {
public:
    // Into artFolder/hud; pictures are named in the table as prefix + "hud/" + file.
    static bool write(const std::string &artFolder, const std::string &prefix);
};
