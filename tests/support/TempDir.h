// A fresh temporary folder for one test, removed with everything in it when the object goes.
#pragma once
#include <string>
#include <string_view>

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir &) = delete;
    TempDir &operator=(const TempDir &) = delete;

    const std::string &path() const { return m_path; }
    // The path of an entry inside the folder (not created).
    std::string file(std::string_view name) const;
    // Creates a sub-folder (and its parents) and answers its path.
    std::string makeDir(std::string_view name) const;
    // Writes a file inside the folder and answers its path.
    std::string write(std::string_view name, std::string_view contents) const;

private:
    std::string m_path;
};

// The whole contents of a file; empty when it cannot be read.
std::string readWholeFile(const std::string &path);
