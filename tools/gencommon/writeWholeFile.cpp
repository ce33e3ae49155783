/*
 * Writes the bytes through a binary stream and checks its state once after closing, so a late
 * flush failure counts too.
 */
#include "writeWholeFile.h"

#include <cstdio>
#include <fstream>

bool writeWholeFile(const std::string &path, std::string_view bytes) {
    std::ofstream file(path, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    file.close();
    if (!file) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}
