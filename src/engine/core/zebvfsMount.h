// One mounted name of the virtual file system: a directory (loose files below the current
// directory) or a resource archive (one file holding every data file, some LZMA-packed).
#pragma once
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <string_view>

#include "zebvfsBlock.h"
#include "zebvfsEntry.h"

class zebvfsHandle;

class zebvfsMount {
public:
    enum : int32_t { kDirectory = 1, kArchive = 2 };

    zebvfsMount(int32_t kind, std::u16string name);
    ~zebvfsMount();
    zebvfsMount(const zebvfsMount &) = delete;
    zebvfsMount &operator=(const zebvfsMount &) = delete;

    int32_t kind() const { return m_kind; }
    const std::u16string &name() const { return m_name; }

    // Archive mounts: reads the entry table of the archive file and keeps the file open. A file
    // that is missing, cannot be read, is not a regular file (a pipe would block the open) or
    // whose table does not fit in it leaves the table empty.
    void readArchive(const std::string &diskPath);
    // Lower-cased entry name -> entry, in name order.
    const std::map<std::u16string, zebvfsEntry> &entries() const { return m_entries; }
    // Why the archive could not be read whole: the system's error text, "not a regular file",
    // or "damaged archive table" when the table was rejected or an entry left out of it. Empty
    // when every entry was read.
    const std::string &problem() const { return m_problem; }
    int64_t dataBase() const { return m_dataBase; }

    // Opens a path of this mount. Directory mounts: a handle without a stream when the file is
    // missing or the path leaves the folder. Archive mounts: throws IOException (the lower-cased
    // path) for a name that is not in the table or cannot be read.
    zebvfsHandle *open(std::u16string_view path, std::u16string_view mode) const;
    // Archive mounts, open in two steps: the entry's bytes as stored (throwing as open does),
    // then what a handle opened on it holds; the second step touches nothing but its arguments.
    zebvfsBlock readEntry(std::u16string_view path, zebvfsEntry &entry) const;
    static zebvfsBlock unpackEntry(zebvfsBlock stored, const zebvfsEntry &entry);

private:
    zebvfsHandle *openFile(std::u16string_view path, std::u16string_view mode) const;
    zebvfsHandle *openEntry(std::u16string_view path) const;
    bool openArchive(const std::string &diskPath);
    bool readTable(int64_t fileSize);
    bool readStored(const zebvfsEntry &entry, uint8_t *out, int32_t count) const;

    int32_t m_kind;
    std::u16string m_name;
    std::map<std::u16string, zebvfsEntry> m_entries;
    int64_t m_dataBase = 4;
    FILE *m_file = nullptr;
    std::string m_problem;
};
