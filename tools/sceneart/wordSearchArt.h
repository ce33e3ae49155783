// Writes the word search's art into the mini-game folder: for each cell size of the demo levels
// the six colour sets' cell backgrounds (plain, on a drag, found, found and on a drag), the
// cell's shadow, the four stroke segments of a drag and the wooden board under the grid; and the
// ink line that strikes a found word off the list, and the list's parchment.
#pragma once
#include <filesystem>

class WordSearchArt {
public:
    // The cell sizes of the two demo levels and their grids' columns and rows.
    struct Grid {
        int cell, columns, rows;
    };
    static constexpr Grid kGrids[] = {{48, 10, 10}, {40, 12, 10}};
    static constexpr int kColourSets = 6;

    // False on a failure.
    static bool write(const std::filesystem::path &folder);
};
