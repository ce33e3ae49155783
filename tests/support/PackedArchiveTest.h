// Header-only test base: binds the real platform library and mounts the game's
// packed archive as the default mount "archive" for the whole suite.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "osText.h"
#include "zeb.h"
#include "zebvfs.h"

// For a suite whose fixture has another base: mount() in its SetUpTestSuite, unmount() in its
// TearDownTestSuite.
struct PackedArchive {
    static void mount() {
        zebBind();
        zebvfsMountArchive(u"archive", osToUtf16(QUENTHIRA_BIN_DIR "/data/Quenthira5.z"));
        zebvfsSetDefaultMount(u"archive");
    }
    static void unmount() {
        zebvfsUnmount(u"archive");
        zebUnbind();
    }
};

class PackedArchiveTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { PackedArchive::mount(); }
    static void TearDownTestSuite() { PackedArchive::unmount(); }
    // Whether the archive holds a file of that name.
    static bool inArchive(const std::u16string &name) {
        const zebvfsMount *archive = zebvfsFindMount(u"archive");
        return archive && archive->entries().count(name) > 0;
    }
};
