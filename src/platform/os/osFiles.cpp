#include "osFiles.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdlib>

namespace {

std::array<int, 5> theFailingSteps{};

// mkstemp puts six letters or digits in place of the X's.
constexpr std::string_view kTemporarySuffix = ".XXXXXX";

std::array<int, 5> theKillCounts{};

// Runs a step and answers its error number, or the one a test asked the step to fail with, in
// which case the step does not run; a test's kill point stops the process before the step.
template <typename Step>
int runStep(osReplaceStep step, Step run) {
    if (int &kill = theKillCounts[static_cast<size_t>(step)]; kill > 0 && --kill == 0) raise(SIGKILL);
    const int injected = theFailingSteps[static_cast<size_t>(step)];
    return injected != 0 ? injected : run();
}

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

std::string folderOf(const std::string &path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Flushes the folder's entries; file systems that cannot flush a folder say EINVAL, which is no
// failure (there is nothing more to do).
int syncFolder(const std::string &folder) {
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return errno;
    int error = fsync(fd) == 0 || errno == EINVAL ? 0 : errno;
    close(fd);
    return error;
}

// Renames without replacing: a name that is taken answers EEXIST.
int renameNoReplace(const std::string &from, const std::string &to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return errno;
    // A file system without the flag: a new link fails when the name is taken just the same.
    if (link(from.c_str(), to.c_str()) != 0) return errno;
    return unlink(from.c_str()) == 0 ? 0 : errno;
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
    std::string temporary = path + std::string(kTemporarySuffix);
    int fd = -1;
    if (const int error = runStep(osReplaceStep::Create,
                                  [&] {
                                      fd = mkstemp(temporary.data());
                                      return fd < 0 ? errno : 0;
                                  });
        error != 0)
        return error;
    int error = runStep(osReplaceStep::Write, [&] { return writeAll(fd, bytes); });
    if (error == 0) error = runStep(osReplaceStep::Sync, [&] { return fsync(fd) == 0 ? 0 : errno; });
    if (close(fd) != 0 && error == 0) error = errno;
    if (error == 0)
        error =
            runStep(osReplaceStep::Rename, [&] { return rename(temporary.c_str(), path.c_str()) == 0 ? 0 : errno; });
    if (error != 0) {
        unlink(temporary.c_str());
        return error;
    }
    return runStep(osReplaceStep::SyncFolder, [&] { return syncFolder(folderOf(path)); });
}

void osKillAtReplaceStep(osReplaceStep step, int count) { theKillCounts[static_cast<size_t>(step)] = count; }

std::string_view osReplacedFileOf(std::string_view name) {
    if (name.size() <= kTemporarySuffix.size()) return {};
    const std::string_view suffix = name.substr(name.size() - kTemporarySuffix.size());
    if (suffix.front() != '.' || !std::all_of(suffix.begin() + 1, suffix.end(),
                                              [](char c) { return std::isalnum(static_cast<unsigned char>(c)); }))
        return {};
    return name.substr(0, name.size() - suffix.size());
}

void osFailReplaceStep(osReplaceStep step, int error) { theFailingSteps[static_cast<size_t>(step)] = error; }

int osKeepAside(const std::string &path, std::string &keptPath) {
    for (int copy = 1;; ++copy) {
        keptPath = path + ".damaged" + (copy == 1 ? std::string() : std::to_string(copy));
        const int error = renameNoReplace(path, keptPath);
        if (error != EEXIST) return error;
    }
}

void osFailWritesPastTheSizeLimit() {
    struct sigaction action {};
    action.sa_handler = SIG_IGN;
    sigemptyset(&action.sa_mask);
    sigaction(SIGXFSZ, &action, nullptr);
}

int osRemoveFile(const std::string &path) { return unlink(path.c_str()) == 0 ? 0 : errno; }

bool osIsFile(const std::string &path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

int osFileReadError(const std::string &path) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) return errno;
    if (S_ISDIR(info.st_mode)) return EISDIR;
    if (!S_ISREG(info.st_mode)) return EINVAL;
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errno;
    close(fd);
    return 0;
}

std::vector<std::string> osFolderNames(const std::string &folder) {
    std::vector<std::string> names;
    DIR *const dir = opendir(folder.c_str());
    if (!dir) return names;
    while (const dirent *entry = readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..") names.emplace_back(name);
    }
    closedir(dir);
    return names;
}
