// The names of the players' save files, "save" + a decimal number + ".kqe" in the user's folder,
// and the number the next new player gets.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// Whether a name read from a file may name a save file: "save", 1 to 10 digits, ".kqe", nothing
// else (no folder, no other file of the user's folder). Other names are never opened or deleted.
bool qelIsSaveFileName(std::u16string_view name);

// Scans the folder for "save*.kqe" and sets the counter to one more than the highest number read
// after "save" (a name without a number reads 0); no match leaves the counter as it is. When the
// highest number leaves no room above it, the counter becomes the lowest number no file has.
void qelNextSaveNumber(const std::u16string &folder, int32_t &counter);

// "save" + counter + ".kqe"; the counter then goes up by one (it stays at the largest integer,
// where the caller scans the folder again).
std::u16string qelSaveFileName(int32_t &counter);
