#include "zebvfsMount.h"

#include <cerrno>
#include <cstring>
#include <new>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "IOException.h"
#include "OutOfMemoryException.h"
#include "osText.h"
#include "zebvfsHandle.h"
#include "zebvfsLzma.h"

namespace {

constexpr const char *kDamaged = "damaged archive table";
// Every entry of the table: seven 32-bit fields, then the name.
constexpr int64_t kEntryFields = 28;
// A packed entry's stream starts with 5 property bytes and the 8-byte unpacked size.
constexpr int32_t kLzmaHeader = 13;

int32_t readInt32(const uint8_t *bytes) {
    return static_cast<int32_t>(uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 |
                                uint32_t(bytes[3]) << 24);
}

// Archive names compare after lowering A to Z; every other code unit stays.
std::u16string lowerAscii(std::u16string_view text) {
    std::u16string lower(text);
    for (char16_t &c : lower) {
        if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
    }
    return lower;
}

// A directory mount opens only paths below its folder: relative, without a ".." component.
bool staysInFolder(std::u16string_view path) {
    if (path.empty() || path.front() == u'/' || path.front() == u'\\') return false;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find_first_of(u"/\\", start);
        if (end == std::u16string_view::npos) end = path.size();
        if (path.substr(start, end - start) == u"..") return false;
        start = end + 1;
    }
    return true;
}

bool readExactly(FILE *file, void *out, size_t count) { return std::fread(out, 1, count, file) == count; }

// An entry whose stored bytes lie inside the file and whose fields make sense.
bool plausible(const zebvfsEntry &entry, int64_t dataBase, int64_t fileSize) {
    if (entry.offset < 0 || entry.size < 0 || entry.packedSize < 0) return false;
    if (entry.packed() && entry.packedSize < kLzmaHeader) return false;
    return dataBase + entry.offset + entry.packedSize <= fileSize;
}

}  // namespace

zebvfsMount::zebvfsMount(int32_t kind, std::u16string name) : m_kind(kind), m_name(std::move(name)) {}

zebvfsMount::~zebvfsMount() {
    if (m_file) std::fclose(m_file);
}

void zebvfsMount::readArchive(const std::string &diskPath) {
    m_entries.clear();
    m_dataBase = 4;
    m_problem.clear();
    if (!openArchive(diskPath)) return;
    if (std::fseek(m_file, 0, SEEK_END) != 0) {
        m_problem = std::strerror(errno);
        return;
    }
    const int64_t fileSize = ftello(m_file);
    if (fileSize < 0 || std::fseek(m_file, 0, SEEK_SET) != 0 || !readTable(fileSize)) {
        m_entries.clear();
        m_problem = kDamaged;
    }
}

// Opens the archive file for reading. The open does not block, so that a pipe or device in the
// archive's place cannot hang the start; anything but a regular file is refused.
bool zebvfsMount::openArchive(const std::string &diskPath) {
    if (m_file) std::fclose(m_file);
    m_file = nullptr;
    const int fd = ::open(diskPath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    struct stat info;
    if (fd < 0 || fstat(fd, &info) != 0) {
        m_problem = std::strerror(errno);
    } else if (!S_ISREG(info.st_mode)) {
        m_problem = "not a regular file";
    } else if (!(m_file = fdopen(fd, "rb"))) {
        m_problem = std::strerror(errno);
    } else {
        return true;
    }
    if (fd >= 0) close(fd);
    return false;
}

// Reads the table from the start of the file. A table that runs past the end of the file
// rejects the archive (false); an entry whose data does not fit is left out.
bool zebvfsMount::readTable(int64_t fileSize) {
    uint8_t countBytes[4];
    if (!readExactly(m_file, countBytes, sizeof countBytes)) return false;
    const int32_t count = readInt32(countBytes);
    int64_t position = 4;
    std::vector<std::pair<std::u16string, zebvfsEntry>> table;
    for (int32_t i = 0; i < count; ++i) {
        uint8_t fields[kEntryFields];
        if (position + kEntryFields > fileSize || !readExactly(m_file, fields, sizeof fields)) return false;
        const int32_t nameLength = readInt32(fields + 24);
        const int64_t nameBytes = 2 * ((int64_t(nameLength) + 1) & ~int64_t(1));
        if (nameLength < 0 || position + kEntryFields + nameBytes > fileSize) return false;
        std::vector<uint8_t> raw(static_cast<size_t>(nameBytes));
        if (!readExactly(m_file, raw.data(), raw.size())) return false;
        std::u16string name(static_cast<size_t>(nameLength), u'\0');
        for (int32_t k = 0; k < nameLength; ++k) name[k] = static_cast<char16_t>(raw[2 * k] | raw[2 * k + 1] << 8);
        table.emplace_back(lowerAscii(name),
                           zebvfsEntry{readInt32(fields), readInt32(fields + 8), readInt32(fields + 12)});
        position += kEntryFields + nameBytes;
    }
    m_dataBase = position;
    for (auto &[name, entry] : table) {
        // The first of two names that differ only in case wins.
        if (plausible(entry, m_dataBase, fileSize)) {
            m_entries.try_emplace(std::move(name), entry);
        } else {
            m_problem = kDamaged;
        }
    }
    return true;
}

zebvfsHandle *zebvfsMount::open(std::u16string_view path, std::u16string_view mode) const {
    return m_kind == kDirectory ? openFile(path, mode) : openEntry(path);
}

zebvfsHandle *zebvfsMount::openFile(std::u16string_view path, std::u16string_view mode) const {
    FILE *stream = staysInFolder(path) ? std::fopen(osToUtf8(path).c_str(), osToUtf8(mode).c_str()) : nullptr;
    return zebvfsHandle::forStream(stream);
}

bool zebvfsMount::readStored(const zebvfsEntry &entry, uint8_t *out, int32_t count) const {
    return m_file && fseeko(m_file, m_dataBase + entry.offset, SEEK_SET) == 0 && readExactly(m_file, out, count);
}

zebvfsHandle *zebvfsMount::openEntry(std::u16string_view path) const {
    zebvfsEntry entry;
    zebvfsBlock stored = readEntry(path, entry);
    return zebvfsHandle::forData(unpackEntry(std::move(stored), entry));
}

zebvfsBlock zebvfsMount::readEntry(std::u16string_view path, zebvfsEntry &entry) const {
    const std::u16string name = lowerAscii(path);
    const auto found = m_entries.find(name);
    if (found == m_entries.end()) throw IOException(u"zebvfs", __LINE__, name);
    entry = found->second;

    zebvfsBlock stored;
    try {
        stored = zebvfsBlock(entry.packedSize);
    } catch (const std::bad_alloc &) {
        throw OutOfMemoryException(u"zebvfs", __LINE__);
    }
    // A short read means the file changed under the mount: the entry cannot be read.
    if (!readStored(entry, stored.data(), entry.packedSize)) throw IOException(u"zebvfs", __LINE__, name);
    return stored;
}

zebvfsBlock zebvfsMount::unpackEntry(zebvfsBlock stored, const zebvfsEntry &entry) {
    if (!entry.packed()) return stored;
    // No memory for the output, or more than one entry may unpack to: an empty entry.
    try {
        return zebvfsDecodeLzma(stored.data(), stored.size(), entry.size);
    } catch (const std::bad_alloc &) {
        return {};
    }
}
