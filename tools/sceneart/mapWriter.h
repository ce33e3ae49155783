// Writes the adventure map's pictures and the layout table that places the
// scene buttons, icons, arrows and progress bar; the scene buttons are made
// from the scenes' pictures, so the scenes are written first.
#pragma once
#include <string>

class MapWriter {
public:
    // Into artFolder/map; pictures are named in the table as prefix + "map/" + file.
    static bool write(const std::string &artFolder, const std::string &prefix);
};
