// Writing a generated file in one go.
#pragma once
#include <string>
#include <string_view>

// Writes the bytes as the whole file; false (with a message on standard error)
// when the file cannot be written.
bool writeWholeFile(const std::string &path, std::string_view bytes);
