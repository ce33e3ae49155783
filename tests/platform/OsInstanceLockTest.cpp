#include "osInstanceLock.h"

#include "TempDir.h"

#include <csignal>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using State = osInstanceLock::State;

// A child process that takes the lock, reports through a pipe that it holds it, then sleeps.
pid_t holdLockInChild(const std::string &folder) {
    int ready[2];
    EXPECT_EQ(pipe(ready), 0);
    const pid_t pid = fork();
    if (pid == 0) {
        close(ready[0]);
        osInstanceLock lock;
        const char answer = lock.acquire("Quenthira", folder) == State::Acquired ? 'y' : 'n';
        (void)!write(ready[1], &answer, 1);
        pause();
        _exit(0);
    }
    close(ready[1]);
    char answer = 0;
    EXPECT_EQ(read(ready[0], &answer, 1), 1);
    close(ready[0]);
    EXPECT_EQ(answer, 'y');
    return pid;
}

void killAndReap(pid_t pid) {
    kill(pid, SIGKILL);
    int status;
    waitpid(pid, &status, 0);
}

TEST(OsInstanceLock, SecondHolderIsRefusedAndLeavesTheFirstLocked) {
    TempDir dir;
    osInstanceLock first, second, third;
    ASSERT_EQ(first.acquire("Quenthira", dir.path()), State::Acquired);
    EXPECT_EQ(first.path(), dir.path() + "/Quenthira.lock");
    EXPECT_EQ(second.acquire("Quenthira", dir.path()), State::HeldElsewhere);
    // The refused holder releasing (as its shutdown does) must not free the first one's lock.
    second.release();
    EXPECT_EQ(third.acquire("Quenthira", dir.path()), State::HeldElsewhere);
    EXPECT_EQ(access(first.path().c_str(), F_OK), 0);

    first.release();
    EXPECT_EQ(third.acquire("Quenthira", dir.path()), State::Acquired);
}

TEST(OsInstanceLock, AnotherProcessHoldingItRefusesUsUntilItIsKilled) {
    TempDir dir;
    const pid_t holder = holdLockInChild(dir.path());
    osInstanceLock lock;
    EXPECT_EQ(lock.acquire("Quenthira", dir.path()), State::HeldElsewhere);
    // kill -9 leaves the file behind; the lock itself goes with the process.
    killAndReap(holder);
    EXPECT_EQ(lock.acquire("Quenthira", dir.path()), State::Acquired);
}

TEST(OsInstanceLock, UnusableFolderOrLinkGivesUnavailable) {
    TempDir dir;
    osInstanceLock lock;
    EXPECT_EQ(lock.acquire("Quenthira", dir.file("missing")), State::Unavailable);
    ASSERT_EQ(symlink(dir.file("elsewhere").c_str(), dir.file("Quenthira.lock").c_str()), 0);
    EXPECT_EQ(lock.acquire("Quenthira", dir.path()), State::Unavailable);
    EXPECT_NE(access(dir.file("elsewhere").c_str(), F_OK), 0) << "the link was followed";
}

TEST(OsInstanceLock, TitleBecomesOneFileName) {
    TempDir dir;
    osInstanceLock lock;
    ASSERT_EQ(lock.acquire("a/../b", dir.path()), State::Acquired);
    EXPECT_EQ(lock.path(), dir.path() + "/a_.._b.lock");
}

} // namespace
