// Making the folder a generator writes into.
#pragma once
#include <filesystem>

// Makes the folder and its parents; false (with a message on standard error)
// when it cannot be made.
bool makeFolder(const std::filesystem::path &folder);
