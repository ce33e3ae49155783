// Header-only test base: mounts the game's packed archive as the default mount "archive" for
// the whole suite, without binding the platform library (the tests record the platform calls).
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "osText.h"
#include "zebvfs.h"

class DemoArchiveTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        zebvfsMountArchive(u"archive", osToUtf16(std::string(QUENTHIRA_BIN_DIR) + "/data/Quenthira5.z"));
        zebvfsSetDefaultMount(u"archive");
    }
    static void TearDownTestSuite() { zebvfsUnmount(u"archive"); }
};
