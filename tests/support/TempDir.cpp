/*
 * Gives a test its own folder under TMPDIR or /tmp, builds paths and files inside it, and deletes
 * the whole tree at the end. Parent folders are created on writing, so nested names work directly.
 */
#include "TempDir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

TempDir::TempDir() {
    const char *base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && base[0] == '/' ? base : "/tmp") + "/quenthira-test-XXXXXX";
    // mkdtemp replaces the six X characters in place, so it needs a writable buffer with its own
    // terminating zero; the final path is read back from it.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (!mkdtemp(buffer.data())) throw std::runtime_error("cannot create a temporary folder");
    m_path = buffer.data();
}

TempDir::~TempDir() {
    std::error_code ignored;
    // The error code overload reports a failed removal without throwing, since an exception
    // leaving a destructor would end the test program.
    std::filesystem::remove_all(m_path, ignored);
}

std::string TempDir::file(std::string_view name) const { return m_path + "/" + std::string(name); }

std::string TempDir::makeDir(std::string_view name) const {
    const std::string path = file(name);
    std::filesystem::create_directories(path);
    return path;
}

std::string TempDir::write(std::string_view name, std::string_view contents) const {
    const std::string path = file(name);
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << contents;
    return path;
}

std::string readWholeFile(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}
