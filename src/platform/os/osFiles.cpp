#include "osFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdlib>
#include <vector>

namespace {

int writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return 0;
}

bool isFolder(const std::string &path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

int osMakeFolder(const std::string &path) { return mkdir(path.c_str(), 0700) == 0 ? 0 : errno; }

int osMakeFolders(const std::string &path) {
    if (path.empty()) return ENOENT;
    if (isFolder(path)) return 0;
    // Every parent in turn, from the root down; a parent that already exists is fine.
    for (size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1)) {
        const std::string parent = path.substr(0, slash);
        if (const int error = osMakeFolder(parent); error != 0 && error != EEXIST) return error;
    }
    const int error = osMakeFolder(path);
    if (error == EEXIST && !isFolder(path)) return ENOTDIR;
    return error == EEXIST ? 0 : error;
}

int osReplaceFile(const std::string &path, std::string_view bytes) {
    std::vector<char> temporary(path.begin(), path.end());
    for (const char c : std::string_view(".XXXXXX")) temporary.push_back(c);
    temporary.push_back('\0');
    const int fd = mkstemp(temporary.data());
    if (fd < 0) return errno;
    int error = writeAll(fd, bytes);
    if (error == 0 && fsync(fd) != 0) error = errno;
    if (close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && rename(temporary.data(), path.c_str()) != 0) error = errno;
    if (error != 0) unlink(temporary.data());
    return error;
}
