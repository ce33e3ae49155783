// Folders and whole-file replacement for the files the game writes.
#include "osFiles.h"

#include "TempDir.h"

#include <gtest/gtest.h>
#include <cerrno>
#include <filesystem>

namespace {

size_t entries(const std::string &folder) {
    return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

TEST(OsFiles, MakeFoldersMakesEveryMissingLevel) {
    TempDir dir;
    EXPECT_EQ(osMakeFolders(dir.file("a/b/c")), 0);
    EXPECT_TRUE(std::filesystem::is_directory(dir.file("a/b/c")));
    EXPECT_EQ(osMakeFolders(dir.file("a/b/c")), 0);  // already there
    dir.write("file", "x");
    EXPECT_EQ(osMakeFolders(dir.file("file")), ENOTDIR);
    EXPECT_EQ(osMakeFolders(dir.file("file/below")), ENOTDIR);
    EXPECT_EQ(osMakeFolder(dir.file("a")), EEXIST);
    EXPECT_EQ(osMakeFolder(dir.file("missing/a")), ENOENT);
}

TEST(OsFiles, ReplaceFileSwapsTheWholeFileOrNothing) {
    TempDir dir;
    const std::string path = dir.file("save.kqe");
    EXPECT_EQ(osReplaceFile(path, "first"), 0);
    EXPECT_EQ(readWholeFile(path), "first");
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
    EXPECT_EQ(entries(dir.path()), 2u);
}

}  // namespace
