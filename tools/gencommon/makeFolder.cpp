/*
 * Creates a folder path through the non-throwing overload; a folder that already exists is a
 * success, not an error.
 */
#include "makeFolder.h"

#include <cstdio>
#include <system_error>

bool makeFolder(const std::filesystem::path &folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) std::fprintf(stderr, "cannot make %s: %s\n", folder.c_str(), error.message().c_str());
    return !error;
}
