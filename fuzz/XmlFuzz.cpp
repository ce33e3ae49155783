// Arbitrary bytes as an XML document, read as a document, a string table and a configuration
// file. The document is an entry of the default mount (an archive), beside a second entry, so its
// external entities can name itself or the other one.
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "Exception.h"
#include "osText.h"
#include "xmlConfigParser.h"
#include "xmlParser.h"
#include "xmlStringParser.h"
#include "zebvfs.h"
#include "zpackWriter.h"

namespace {

// Reads every attribute, of the list as handed out and of a copy, and checks that each element
// ends with the name it started with.
class TouchingParser : public xmlParser {
public:
    void startElement(const std::u16string &name, const xmlAttributes &attributes) override {
        attributes.has(u"id");
        const xmlAttributes copy = attributes;
        for (int32_t i = 0; i < attributes.count(); ++i) {
            if (attributes.value(attributes.nameAt(i), name) != copy.value(copy.nameAt(i), name)) std::abort();
            if (attributes.valueAt(i) != copy.valueAt(i)) std::abort();
        }
        m_open.push_back(name);
    }
    // A broken external entity leaves the elements it started unended: those are skipped.
    void endElement(const std::u16string &name) override {
        const auto open = std::find(m_open.rbegin(), m_open.rend(), name);
        if (open == m_open.rend()) std::abort();
        m_open.erase(open.base() - 1, m_open.end());
    }

private:
    std::vector<std::u16string> m_open;
};

const xmlStringTable theTable = {{u"title", u"Quenthira"}, {u"", u"empty"}};

// One in-memory file holding the archive, rewritten for every input.
int archiveFile() {
    static const int fd = memfd_create("xmlfuzz", 0);
    return fd;
}

bool mountInput(const uint8_t *data, size_t size) {
    zpackWriter writer;
    writer.add(u"ent.xml", {'<', 'i', ' ', 'a', '=', '"', '@', 't', 'i', 't', 'l', 'e', '"', '/', '>'},
               zpackWriter::Packing::kStored);
    writer.add(u"fuzz.xml", std::vector<uint8_t>(data, data + size), zpackWriter::Packing::kStored);
    const std::vector<uint8_t> bytes = writer.build();
    const int fd = archiveFile();
    if (fd < 0 || ftruncate(fd, 0) != 0 ||
        pwrite(fd, bytes.data(), bytes.size(), 0) != static_cast<ssize_t>(bytes.size())) {
        return false;
    }
    zebvfsMountArchive(u"archive", osToUtf16("/proc/self/fd/" + std::to_string(fd)));
    zebvfsSetDefaultMount(u"archive");
    return true;
}

void readAll() {
    TouchingParser document;
    document.setStringTable(&theTable);
    document.parseFile(u"fuzz.xml", false);

    TouchingParser refusing;
    refusing.setExternalEntitiesRefused(true);
    refusing.parseFile(u"archive:fuzz.xml", true);

    xmlStringTable table;
    xmlStringParser strings(table);
    strings.load(u"main", u"fuzz.xml");

    xmlConfigParser config;
    config.load(u"fuzz.xml");
    for (const char16_t *key : {u"fullscreen", u"musicvol", u"numberseparator"}) {
        std::u16string text;
        int32_t integer;
        float number;
        bool flag;
        config.getString(key, text);
        config.getInt(key, integer);
        config.getFloat(key, number);
        config.getBool(key, flag);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (!mountInput(data, size)) return 0;
    try {
        readAll();
    } catch (const Exception &) {
        // "unknown encoding"
    }
    zebvfsUnmount(u"archive");
    return 0;
}
