/*
 * Checks that a named lock file has one holder at a time, and that a refusal tells a lock held
 * elsewhere from a folder that cannot be used. Tests of acquireIn pass the folder; acquire chooses
 * it, trying XDG_RUNTIME_DIR and then a per-user folder under TMPDIR, so its tests set both
 * variables. Rival holders are other lock objects in this process or a child from holdLockInChild,
 * which killAndReap ends.
 */
#include "osInstanceLock.h"

#include "ScopedEnv.h"
#include "TempDir.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <functional>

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
        const char answer = lock.acquireIn("Quenthira", folder) == State::Acquired ? 'y' : 'n';
        (void)!write(ready[1], &answer, 1);
        // Keeps the lock held until the test kills the child. The _exit after it would leave
        // without returning into the parent's test code or running its exit handlers.
        pause();
        _exit(0);
    }
    // With the parent's copy of the write end closed, a child that dies early makes the read
    // return 0 instead of blocking for good.
    close(ready[1]);
    char answer = 0;
    EXPECT_EQ(read(ready[0], &answer, 1), 1);
    close(ready[0]);
    EXPECT_EQ(answer, 'y');
    return pid;
}

std::string modeFolder(const TempDir &dir, mode_t mode) {
    const std::string folder = dir.makeDir("folder");
    // Set by chmod because the umask does not apply to it; a mode given at creation could lose the
    // very bits under test.
    chmod(folder.c_str(), mode);
    return folder;
}

void killAndReap(pid_t pid) {
    kill(pid, SIGKILL);
    int status;
    // Once the wait returns the child has ended and its descriptors are closed, so its lock is
    // gone before the test goes on.
    waitpid(pid, &status, 0);
}

TEST(OsInstanceLock, SecondHolderIsRefusedAndLeavesTheFirstLocked) {
    TempDir dir;
    // All three live in one process, so the lock must also keep objects of the same process apart.
    // A POSIX fcntl record lock alone would not, as it belongs to the process.
    osInstanceLock first, second, third;
    ASSERT_EQ(first.acquireIn("Quenthira", dir.path()), State::Acquired);
    EXPECT_EQ(first.path(), dir.path() + "/Quenthira.lock");
    EXPECT_EQ(second.acquireIn("Quenthira", dir.path()), State::HeldElsewhere);
    // The refused holder releasing (as its shutdown does) must not free the first one's lock.
    second.release();
    EXPECT_EQ(third.acquireIn("Quenthira", dir.path()), State::HeldElsewhere);
    // The file must still be there: were it removed, a later holder could make a new one under the
    // same name and lock that.
    EXPECT_EQ(access(first.path().c_str(), F_OK), 0);

    first.release();
    EXPECT_EQ(third.acquireIn("Quenthira", dir.path()), State::Acquired);
}

TEST(OsInstanceLock, AnotherProcessHoldingItRefusesUsUntilItIsKilled) {
    TempDir dir;
    const pid_t holder = holdLockInChild(dir.path());
    osInstanceLock lock;
    EXPECT_EQ(lock.acquireIn("Quenthira", dir.path()), State::HeldElsewhere);
    // kill -9 leaves the file behind; the lock itself goes with the process.
    killAndReap(holder);
    EXPECT_EQ(lock.acquireIn("Quenthira", dir.path()), State::Acquired);
}

TEST(OsInstanceLock, LockFileThatIsALinkGivesUnavailable) {
    TempDir dir;
    osInstanceLock lock;
    // The link points to a file that does not exist, so opening through it would create that file,
    // which the last check would notice.
    ASSERT_EQ(symlink(dir.file("elsewhere").c_str(), dir.file("Quenthira.lock").c_str()), 0);
    EXPECT_EQ(lock.acquireIn("Quenthira", dir.path()), State::Unavailable);
    EXPECT_NE(access(dir.file("elsewhere").c_str(), F_OK), 0) << "the link was followed";
}

// A folder that someone else can change is no place for the lock: another user could hold it
// before the game starts, or swap the file.
TEST(OsInstanceLock, FolderThatIsNotPrivateGivesUnavailableWithTheReason) {
    struct Case {
        const char *what;
        std::function<std::string(const TempDir &)> folder;
        // The text expected after the folder's path and a colon.
        const char *problem;
    };
    // Mode 01777 is refused like 0777: the sticky bit does not make up for others being able to
    // write there.
    const Case cases[] = {
        {"missing", [](const TempDir &d) { return d.file("missing"); }, "No such file or directory"},
        {"a link to a private folder",
         [](const TempDir &d) {
             (void)!symlink(d.makeDir("real").c_str(), d.file("link").c_str());
             return d.file("link");
         },
         "not a folder"},
        {"writable by everyone", [](const TempDir &d) { return modeFolder(d, 0777); }, "writable by other users"},
        {"shared like /tmp", [](const TempDir &d) { return modeFolder(d, 01777); }, "writable by other users"},
        {"writable by the group", [](const TempDir &d) { return modeFolder(d, 0770); }, "writable by other users"},
    };
    for (const Case &c : cases) {
        // Each case gets a fresh folder, as several of them make one of the same name.
        TempDir dir;
        const std::string folder = c.folder(dir);
        osInstanceLock lock;
        EXPECT_EQ(lock.acquireIn("Quenthira", folder), State::Unavailable) << c.what;
        EXPECT_EQ(lock.problem(), folder + ": " + c.problem) << c.what;
        EXPECT_NE(access((folder + "/Quenthira.lock").c_str(), F_OK), 0) << c.what << ": a lock file was made";
    }
}

TEST(OsInstanceLock, FolderOfAnotherUserGivesUnavailable) {
    if (geteuid() != 0) GTEST_SKIP() << "only root can give a folder to another user";
    TempDir dir;
    const std::string folder = dir.makeDir("theirs");
    ASSERT_EQ(chown(folder.c_str(), 65534, 65534), 0);
    osInstanceLock lock;
    EXPECT_EQ(lock.acquireIn("Quenthira", folder), State::Unavailable);
    EXPECT_EQ(lock.problem(), folder + ": owned by another user");
}

// Without a runtime folder the lock goes to a folder of the user's own in the temporary folder;
// the shared name another user could hold there is never used.
TEST(OsInstanceLock, WithoutRuntimeFolderItMakesAPrivateFolderInTheTempFolder) {
    TempDir temp;
    ScopedEnv runtime("XDG_RUNTIME_DIR", nullptr), tmpdir("TMPDIR", temp.path().c_str());
    // Holds the lock file directly in the temporary folder. acquire must succeed all the same,
    // because it uses the folder below.
    const pid_t squatter = holdLockInChild(temp.path());
    const std::string own = temp.file("Quenthira-" + std::to_string(geteuid()));

    osInstanceLock first, second;
    ASSERT_EQ(first.acquire("Quenthira"), State::Acquired) << first.problem();
    EXPECT_EQ(first.path(), own + "/Quenthira.lock");
    struct stat info;
    ASSERT_EQ(stat(own.c_str(), &info), 0);
    // The mask drops the file type bits, leaving the permissions, which must be exactly the
    // owner's.
    EXPECT_EQ(info.st_mode & 07777, 0700u);
    // The private folder exists by now, so this also checks that it is accepted a second time.
    EXPECT_EQ(second.acquire("Quenthira"), State::HeldElsewhere);
    killAndReap(squatter);
}

TEST(OsInstanceLock, RuntimeFolderComesFirstAndAnUnsafeOneFallsBackToTheTempFolder) {
    TempDir temp;
    const std::string runtime = temp.makeDir("run");
    ScopedEnv xdg("XDG_RUNTIME_DIR", runtime.c_str()), tmpdir("TMPDIR", temp.path().c_str());
    const std::string own = temp.file("Quenthira-" + std::to_string(geteuid()));
    osInstanceLock lock;
    ASSERT_EQ(lock.acquire("Quenthira"), State::Acquired);
    EXPECT_EQ(lock.path(), runtime + "/Quenthira.lock");

    ASSERT_EQ(chmod(runtime.c_str(), 0777), 0);
    // The same object acquires again without a release. The runtime folder is now writable by
    // others and is passed over, and path() must name the new place.
    ASSERT_EQ(lock.acquire("Quenthira"), State::Acquired);
    EXPECT_EQ(lock.path(), own + "/Quenthira.lock");
}

TEST(OsInstanceLock, NoPrivateFolderAnywhereGivesUnavailableNamingEach) {
    TempDir temp;
    // Made beforehand with open permissions, so the fallback folder exists but must be refused
    // rather than used.
    const std::string own = temp.makeDir("Quenthira-" + std::to_string(geteuid()));
    ASSERT_EQ(chmod(own.c_str(), 0777), 0);
    ScopedEnv xdg("XDG_RUNTIME_DIR", temp.file("gone").c_str()), tmpdir("TMPDIR", temp.path().c_str());
    osInstanceLock lock;
    EXPECT_EQ(lock.acquire("Quenthira"), State::Unavailable);
    // The reasons stand in the order in which the folders were tried, joined by a semicolon.
    EXPECT_EQ(lock.problem(), temp.file("gone") + ": No such file or directory; " + own + ": writable by other users");
}

TEST(OsInstanceLock, TitleBecomesOneFileName) {
    TempDir dir;
    osInstanceLock lock;
    // Slashes become underscores and dots stay, so a title cannot lead out of the folder.
    ASSERT_EQ(lock.acquireIn("a/../b", dir.path()), State::Acquired);
    EXPECT_EQ(lock.path(), dir.path() + "/a_.._b.lock");
}

}  // namespace
