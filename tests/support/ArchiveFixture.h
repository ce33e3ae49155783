// Header-only test helper: writes the given files into a resource archive in a
// temporary folder and mounts it as the default mount "archive" while it lives.
#pragma once
#include <string>
#include <utility>
#include <vector>
#include "TempDir.h"
#include "osText.h"
#include "zebvfs.h"
#include "zpackWriter.h"

class ArchiveFixture {
public:
    using File = std::pair<std::u16string, std::string>;

    explicit ArchiveFixture(const std::vector<File> &files) {
        zpackWriter writer;
        for (const File &file : files)
            writer.add(file.first, std::vector<uint8_t>(file.second.begin(), file.second.end()));
        const std::string path = m_dir.file("fixture.z");
        writer.write(path);
        zebvfsMountArchive(u"archive", osToUtf16(path));
        zebvfsSetDefaultMount(u"archive");
    }
    ~ArchiveFixture() { zebvfsUnmount(u"archive"); }
    ArchiveFixture(const ArchiveFixture &) = delete;

private:
    TempDir m_dir;
};
