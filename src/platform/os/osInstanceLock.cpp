#include "osInstanceLock.h"

#include "osPaths.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// The title as a single file-name component.
std::string lockFileName(std::string_view name) {
    std::string file;
    for (char c : name) file += (c == '/' || c == '\0') ? '_' : c;
    if (file.empty() || file == "." || file == "..") file = "_" + file;
    return file + ".lock";
}

} // namespace

osInstanceLock::~osInstanceLock() { release(); }

osInstanceLock::State osInstanceLock::acquire(std::string_view name, std::string folder) {
    release();
    if (folder.empty()) folder = osRuntimeFolder();
    path_ = folder + "/" + lockFileName(name);
    // No symbolic links: the runtime folder may be the shared temp folder.
    fd_ = open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd_ < 0) return state_ = State::Unavailable;
    int result;
    do {
        result = flock(fd_, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result == 0) return state_ = State::Acquired;
    const bool held = errno == EWOULDBLOCK;
    // Closing our own descriptor leaves the other instance's lock untouched.
    close(fd_);
    fd_ = -1;
    return state_ = held ? State::HeldElsewhere : State::Unavailable;
}

void osInstanceLock::release() noexcept {
    if (fd_ >= 0) {
        flock(fd_, LOCK_UN);
        close(fd_);
        fd_ = -1;
    }
    state_ = State::Unlocked;
}
