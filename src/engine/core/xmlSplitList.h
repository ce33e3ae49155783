#pragma once
#include <string>
#include <string_view>
#include <vector>

// Appends the comma-separated pieces of text to list, as they are (empty pieces kept, no
// trimming); an empty text adds nothing.
void xmlSplitList(std::u16string_view text, std::vector<std::u16string> &list);
