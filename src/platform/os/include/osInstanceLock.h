// The single-instance guard: an exclusive lock on a file named after the product title in a
// folder private to the user. The kernel drops the lock when the holding process ends, however
// it ends, so a killed game never blocks the next start.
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

    // Takes the lock "<name>.lock" in the first private folder that can hold it: the runtime
    // folder ($XDG_RUNTIME_DIR), then the folder "<name>-<uid>" in the shared temporary folder,
    // created when missing. HeldElsewhere: another instance holds it. Unavailable: no private
    // folder could hold it (problem() says why); the game then runs without the guard.
    State acquire(std::string_view name);
    // The same in one folder only, which must be private: a real directory (not a link) owned by
    // the user and writable by nobody else.
    State acquireIn(std::string_view name, const std::string &folder);
    // Releases the lock if this object holds it. The file is left in place: deleting it would
    // let a third instance lock a new file while a second still waits on the old one.
    void release() noexcept;

    State state() const { return state_; }
    const std::string &path() const { return path_; }
    // Why the last attempt gave Unavailable: each folder tried, with its fault.
    const std::string &problem() const { return problem_; }

private:
    State lockIn(std::string_view name, const std::string &folder);

    int fd_ = -1;
    State state_ = State::Unlocked;
    std::string path_;
    std::string problem_;
};
