// The single-instance guard: an exclusive lock on a file named after the product title in the
// user's runtime folder. The kernel drops the lock when the holding process ends, however it
// ends, so a killed game never blocks the next start.
#pragma once
#include <string>
#include <string_view>

class osInstanceLock {
public:
    enum class State { Unlocked, Acquired, HeldElsewhere, Unavailable };

    osInstanceLock() = default;
    ~osInstanceLock();
    osInstanceLock(const osInstanceLock &) = delete;
    osInstanceLock &operator=(const osInstanceLock &) = delete;

    // Tries to take the lock "<folder>/<name>.lock" (folder defaults to osRuntimeFolder()).
    // HeldElsewhere: another instance holds it. Unavailable: the file could not be opened or
    // locked for another reason; the game then runs without the guard.
    State acquire(std::string_view name, std::string folder = {});
    // Releases the lock if this object holds it. The file is left in place: deleting it would
    // let a third instance lock a new file while a second still waits on the old one.
    void release() noexcept;

    State state() const { return state_; }
    const std::string &path() const { return path_; }

private:
    int fd_ = -1;
    State state_ = State::Unlocked;
    std::string path_;
};
