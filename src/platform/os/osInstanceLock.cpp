#include "osInstanceLock.h"

#include "osPaths.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

namespace {

// The title as a single file-name component.
std::string fileNamePart(std::string_view name) {
    std::string file;
    for (char c : name) file += (c == '/' || c == '\0') ? '_' : c;
    if (file.empty() || file == "." || file == "..") file = "_" + file;
    return file;
}

// Opens a folder that only this user can change; -1 with the reason otherwise. The checks are
// made on the opened folder, so it cannot be swapped between the check and its use.
int openPrivateFolder(const std::string &folder, std::string &problem) {
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        problem = errno == ELOOP || errno == ENOTDIR ? "not a folder" : std::strerror(errno);
        return -1;
    }
    struct stat info;
    if (fstat(fd, &info) != 0) {
        problem = std::strerror(errno);
    } else if (info.st_uid != geteuid()) {
        problem = "owned by another user";
    } else if (info.st_mode & (S_IWGRP | S_IWOTH)) {
        problem = "writable by other users";
    } else {
        return fd;
    }
    close(fd);
    return -1;
}

// The lock file inside the folder, created when missing. In a read-only folder an existing
// file is opened for reading, which is enough to lock it. No symbolic links.
int openLockFile(int folder, const std::string &file) {
    const int fd = openat(folder, file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd >= 0 || (errno != EROFS && errno != EACCES)) return fd;
    return openat(folder, file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
}

}  // namespace

osInstanceLock::~osInstanceLock() { release(); }

osInstanceLock::State osInstanceLock::acquire(std::string_view name) {
    std::string problems;
    const std::string own = osTempFolder() + "/" + fileNamePart(name) + "-" + std::to_string(geteuid());
    for (const std::string &folder : {osRuntimeFolder(), own}) {
        if (folder.empty()) continue;
        if (folder == own) mkdir(folder.c_str(), 0700);
        if (acquireIn(name, folder) != State::Unavailable) return state_;
        problems += (problems.empty() ? "" : "; ") + problem_;
    }
    problem_ = problems;
    return state_;
}

osInstanceLock::State osInstanceLock::acquireIn(std::string_view name, const std::string &folder) {
    release();
    problem_.clear();
    path_ = folder + "/" + fileNamePart(name) + ".lock";
    state_ = lockIn(name, folder);
    if (state_ == State::Unavailable) problem_ = folder + ": " + problem_;
    return state_;
}

osInstanceLock::State osInstanceLock::lockIn(std::string_view name, const std::string &folder) {
    const int folderFd = openPrivateFolder(folder, problem_);
    if (folderFd < 0) return State::Unavailable;
    fd_ = openLockFile(folderFd, fileNamePart(name) + ".lock");
    const int openError = errno;
    close(folderFd);
    if (fd_ < 0) {
        problem_ = std::strerror(openError);
        return State::Unavailable;
    }
    int result;
    do {
        result = flock(fd_, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result == 0) return State::Acquired;
    const bool held = errno == EWOULDBLOCK;
    if (!held) problem_ = std::strerror(errno);
    // Closing our own descriptor leaves the other instance's lock untouched.
    close(fd_);
    fd_ = -1;
    return held ? State::HeldElsewhere : State::Unavailable;
}

void osInstanceLock::release() noexcept {
    if (fd_ >= 0) {
        flock(fd_, LOCK_UN);
        close(fd_);
        fd_ = -1;
    }
    state_ = State::Unlocked;
}
