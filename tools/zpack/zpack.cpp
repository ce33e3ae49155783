// zpack: packs a folder into a resource archive, lists an archive, or extracts it.
//   zpack pack FOLDER ARCHIVE      every file below FOLDER, names relative, lower case, '/';
//                                  each packed when that makes it smaller, sounds stored
//   zpack list ARCHIVE             one line per entry: name, size, packed size
//   zpack extract ARCHIVE FOLDER   every entry's bytes as the game reads them
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "Exception.h"
#include "osText.h"
#include "zebvfs.h"
#include "zpackWriter.h"

namespace fs = std::filesystem;

namespace {

constexpr std::u16string_view kMount = u"zpack";

struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::vector<uint8_t> readBytes(const fs::path &path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw std::runtime_error("cannot read " + path.string());
    return bytes;
}

// Sound effects and music (.wav, .ogg) are stored as they are: the game opens them while a document
// loads and hands them whole to the audio library, so on the main thread, where unpacking them
// would cost the load more time than the few bytes saved are worth. Pictures (.png, .jpg) are
// stored as they are too: they are compressed already, so packing saves a few percent at most,
// and a document's load waits for their unpacking along with their decoding.
zpackWriter::Packing packingOf(const std::u16string &name) {
    for (const std::u16string_view asItIs : {u".wav", u".ogg", u".png", u".jpg"})
        if (name.ends_with(asItIs)) return zpackWriter::Packing::kStored;
    return zpackWriter::Packing::kSmallest;
}

// The archive name of a file: its path below the folder, '/' separated, A to Z lowered.
std::u16string entryName(const fs::path &relative) {
    const std::string name = relative.generic_string();
    if (name.find('\\') != std::string::npos) throw std::runtime_error("backslash in file name: " + name);
    std::u16string lowered = osToUtf16(name);
    for (char16_t &c : lowered) {
        if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
    }
    return lowered;
}

int pack(const fs::path &folder, const std::string &archive) {
    if (!fs::is_directory(folder)) throw std::runtime_error("not a folder: " + folder.string());
    std::map<std::u16string, fs::path> files;  // in name order, so archives come out the same every time
    for (const fs::directory_entry &entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        const fs::path relative = entry.path().lexically_relative(folder);
        const auto [found, added] = files.emplace(entryName(relative), relative);
        if (!added) {
            throw std::runtime_error("names differ only in case: " + found->second.generic_string() + " and " +
                                     relative.generic_string());
        }
    }
    zpackWriter writer;
    for (const auto &[name, relative] : files) writer.add(name, readBytes(folder / relative), packingOf(name));
    if (!writer.write(archive)) throw std::runtime_error("cannot write " + archive);
    return 0;
}

const zebvfsMount &mountArchive(const std::string &archive) {
    if (!fs::is_regular_file(archive)) throw std::runtime_error("no such archive: " + archive);
    zebvfsMountArchive(kMount, osToUtf16(archive));
    const zebvfsMount &mount = *zebvfsFindMount(kMount);
    if (!mount.problem().empty()) throw std::runtime_error(mount.problem() + ": " + archive);
    return mount;
}

int list(const std::string &archive) {
    for (const auto &[name, entry] : mountArchive(archive).entries()) {
        std::cout << osToUtf8(name) << '\t' << entry.size << '\t' << entry.packedSize << '\n';
    }
    return 0;
}

// Entry names come from the archive: only plain relative paths may be written below the folder.
bool safeName(std::u16string_view name) {
    if (name.empty() || name.front() == u'/' ||
        name.find_first_of(std::u16string_view(u"\\\0", 2)) != std::u16string_view::npos) {
        return false;
    }
    for (const fs::path &part : fs::path(osToUtf8(name))) {
        if (part == ".." || part == ".") return false;
    }
    return true;
}

void writeEntry(const fs::path &target, std::u16string_view name) {
    std::u16string vfsName(kMount);
    vfsName += u':';
    vfsName += name;
    std::unique_ptr<zebvfsHandle, decltype(&zebvfsClose)> handle(zebvfsOpen(vfsName, u"rb"), &zebvfsClose);
    fs::create_directories(target.parent_path());
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char *>(zebvfsData(handle.get())), zebvfsSize(handle.get()));
    if (!out.flush()) throw std::runtime_error("cannot write " + target.string());
}

int extract(const std::string &archive, const fs::path &folder) {
    for (const auto &[name, entry] : mountArchive(archive).entries()) {
        if (!safeName(name)) throw std::runtime_error("refusing entry outside the folder: " + osToUtf8(name));
        writeEntry(folder / osToUtf8(name), name);
    }
    return 0;
}

int run(int argc, char **argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "pack" && argc == 4) return pack(argv[2], argv[3]);
    if (command == "list" && argc == 3) return list(argv[2]);
    if (command == "extract" && argc == 4) return extract(argv[2], argv[3]);
    throw UsageError("usage: zpack pack FOLDER ARCHIVE | zpack list ARCHIVE | zpack extract ARCHIVE FOLDER");
}

}  // namespace

int main(int argc, char **argv) {
    try {
        return run(argc, argv);
    } catch (const UsageError &error) {
        std::cerr << error.what() << '\n';
        return 2;
    } catch (const Exception &error) {
        std::cerr << "zpack: " << osToUtf8(error.toString()) << '\n';
    } catch (const std::exception &error) {
        std::cerr << "zpack: " << error.what() << '\n';
    }
    return 1;
}
