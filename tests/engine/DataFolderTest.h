// Header-only test base: a temporary folder whose "data" sub-folder is the current
// directory while a test runs, with its loose files as the mount "std" and an archive
// written there as the default mount "archive".
#pragma once
#include <unistd.h>

#include <climits>
#include <cstdint>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "TempDir.h"
#include "zebvfs.h"
#include "zpackWriter.h"

class DataFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(getcwd(saved_, sizeof saved_), nullptr);
        dir_.makeDir("data");
        ASSERT_EQ(chdir(dir_.file("data").c_str()), 0);
    }
    void TearDown() override {
        zebvfsUnmount(u"std");
        zebvfsUnmount(u"archive");
        ASSERT_EQ(chdir(saved_), 0);
    }

    // Writes the archive as "Quenthira5.z" and mounts it and the loose files.
    void mount(const zpackWriter &writer) {
        ASSERT_TRUE(writer.write("Quenthira5.z"));
        zebvfsAddMount(zebvfsCreateDirectoryMount(u"std"));
        zebvfsMountArchive(u"archive", u"Quenthira5.z");
        zebvfsSetDefaultMount(u"archive");
    }

    static std::vector<uint8_t> bytesOf(std::string_view text) { return {text.begin(), text.end()}; }

    TempDir dir_;

private:
    char saved_[PATH_MAX];
};
