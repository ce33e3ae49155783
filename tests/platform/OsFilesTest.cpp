// Folders and whole-file replacement for the files the game writes.
#include "osFiles.h"

#include "TempDir.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <vector>

namespace {

// Counts files and folders directly inside the folder, hidden ones too, so a temporary file left
// behind shows up as one entry too many.
size_t entries(const std::string &folder) {
    return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

TEST(OsFiles, MakeFoldersMakesEveryMissingLevel) {
    TempDir dir;
    EXPECT_EQ(osMakeFolders(dir.file("a/b/c")), 0);
    EXPECT_TRUE(std::filesystem::is_directory(dir.file("a/b/c")));
    EXPECT_EQ(osMakeFolders(dir.file("a/b/c")), 0);  // already there
    dir.write("file", "x");
    // A file standing at the last level is an error, while a folder there counts as success.
    EXPECT_EQ(osMakeFolders(dir.file("file")), ENOTDIR);
    EXPECT_EQ(osMakeFolders(dir.file("file/below")), ENOTDIR);
    // The single-level call is stricter than osMakeFolders: a folder already there is an error,
    // and a missing parent is not made.
    EXPECT_EQ(osMakeFolder(dir.file("a")), EEXIST);
    EXPECT_EQ(osMakeFolder(dir.file("missing/a")), ENOENT);
}

TEST(OsFiles, ReplaceFileSwapsTheWholeFileOrNothing) {
    TempDir dir;
    const std::string path = dir.file("save.kqe");
    EXPECT_EQ(osReplaceFile(path, "first"), 0);
    EXPECT_EQ(readWholeFile(path), "first");
    // Goes from short to long to empty, so bytes left over from earlier contents would be noticed.
    EXPECT_EQ(osReplaceFile(path, std::string(100000, 'z')), 0);
    EXPECT_EQ(readWholeFile(path), std::string(100000, 'z'));
    EXPECT_EQ(osReplaceFile(path, ""), 0);
    EXPECT_EQ(readWholeFile(path), "");
    EXPECT_EQ(entries(dir.path()), 1u);

    // A folder standing at the path is not replaced, and no temporary file stays.
    dir.makeDir("folder");
    EXPECT_NE(osReplaceFile(dir.file("folder"), "bytes"), 0);
    EXPECT_TRUE(std::filesystem::is_directory(dir.file("folder")));
    EXPECT_EQ(osReplaceFile(dir.file("missing/save.kqe"), "bytes"), ENOENT);
    // The two are save.kqe and folder; the failed write did not make the missing folder either.
    EXPECT_EQ(entries(dir.path()), 2u);
}

TEST(OsFiles, ReplaceFileFlushesTheFolderAfterTheRename) {
    TempDir dir;
    const std::string path = dir.file("save.kqe");
    ASSERT_EQ(osReplaceFile(path, "old"), 0);
    // A folder that cannot be flushed: the new file is already in place, and the caller is told.
    osFailReplaceStep(osReplaceStep::SyncFolder, EIO);
    // An error here does not mean that the old contents are still there: the rename came first.
    EXPECT_EQ(osReplaceFile(path, "new"), EIO);
    // Error 0 takes the forced failure away again, as the replacement further down has to succeed.
    osFailReplaceStep(osReplaceStep::SyncFolder, 0);
    EXPECT_EQ(readWholeFile(path), "new");
    EXPECT_EQ(entries(dir.path()), 1u);
    // A file in the current folder flushes ".".
    const std::filesystem::path here = std::filesystem::current_path();
    // The current folder belongs to the whole process, so it is put back right after the call. The
    // bare name has no folder part to flush.
    std::filesystem::current_path(dir.path());
    EXPECT_EQ(osReplaceFile("plain.kqe", "bytes"), 0);
    std::filesystem::current_path(here);
    EXPECT_EQ(readWholeFile(dir.file("plain.kqe")), "bytes");
}

TEST(OsFiles, KeepAsideNeverReplacesAnEarlierCopy) {
    TempDir dir;
    const std::string path = dir.file("players.kqe");
    std::string kept;
    // The first copy goes to .damaged, the second to .damaged2 and the third to .damaged3; kept
    // receives the name chosen by each call.
    for (const char *copy : {"one", "two", "three"}) {
        dir.write("players.kqe", copy);
        ASSERT_EQ(osKeepAside(path, kept), 0);
        EXPECT_FALSE(osIsFile(path));
    }
    EXPECT_EQ(kept, path + ".damaged3");
    EXPECT_EQ(readWholeFile(path + ".damaged"), "one");
    EXPECT_EQ(readWholeFile(path + ".damaged2"), "two");
    EXPECT_EQ(readWholeFile(path + ".damaged3"), "three");
    // The third round moved the file away, so nothing is left to keep.
    EXPECT_EQ(osKeepAside(path, kept), ENOENT);
}

TEST(OsFiles, FilesFoldersAndRemoval) {
    TempDir dir;
    dir.write("a.kqe", "x");
    dir.makeDir("sub");
    EXPECT_TRUE(osIsFile(dir.file("a.kqe")));
    EXPECT_FALSE(osIsFile(dir.file("sub")));
    EXPECT_FALSE(osIsFile(dir.file("none")));
    std::vector<std::string> names = osFolderNames(dir.path());
    // A folder is listed in no set order, so the names are sorted before comparing.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"a.kqe", "sub"}));
    // A missing folder looks the same as an empty one to the caller.
    EXPECT_TRUE(osFolderNames(dir.file("none")).empty());
    EXPECT_EQ(osRemoveFile(dir.file("a.kqe")), 0);
    EXPECT_EQ(osRemoveFile(dir.file("a.kqe")), ENOENT);
}

}  // namespace
