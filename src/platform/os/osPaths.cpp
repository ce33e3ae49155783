/*
 * Finds folders from environment variables, with a fallback where one exists, and the executable
 * from the kernel's link. A folder variable that is unset, empty or relative counts as missing, so
 * its folder never depends on the working directory. Nothing here checks that a folder exists.
 */
#include "osPaths.h"

#include <pwd.h>
#include <unistd.h>
#include <cstdlib>
#include <vector>

namespace {

// An environment value usable as a folder: set, absolute; trailing '/' removed (but "/" stays).
std::string absoluteFolderFromEnv(const char *name) {
    const char *value = std::getenv(name);
    if (!value || value[0] != '/') return {};
    std::string folder(value);
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder;
}

std::string homeFolder() {
    std::string home = absoluteFolderFromEnv("HOME");
    if (!home.empty()) return home;
    if (const passwd *entry = getpwuid(getuid()); entry && entry->pw_dir && entry->pw_dir[0] == '/')
        return entry->pw_dir;
    return "/";
}

}  // namespace

std::string osExecutablePath() {
    std::vector<char> buffer(4096);
    for (;;) {
        const ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (length < 0) return {};
        // A full buffer may hold a cut path, since readlink reports no truncation: at 4096 bytes
        // the link is read again with 8192.
        if (static_cast<size_t>(length) < buffer.size()) return std::string(buffer.data(), length);
        buffer.resize(buffer.size() * 2);
    }
}

std::string osUserDataFolder() {
    std::string folder = absoluteFolderFromEnv("XDG_DATA_HOME");
    if (!folder.empty()) return folder;
    std::string home = homeFolder();
    // A home of "/" must give "/.local/share", without a doubled slash.
    if (home.back() != '/') home += '/';
    return home + ".local/share";
}

std::string osRuntimeFolder() { return absoluteFolderFromEnv("XDG_RUNTIME_DIR"); }

std::string osTempFolder() {
    std::string folder = absoluteFolderFromEnv("TMPDIR");
    return folder.empty() ? "/tmp" : folder;
}
