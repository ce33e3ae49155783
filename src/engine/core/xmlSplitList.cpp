/*
 * Cuts a text at its commas in one pass; n commas give n + 1 pieces, so "a,,b" appends "a", "" and
 * "b".
 */
#include "xmlSplitList.h"

void xmlSplitList(std::u16string_view text, std::vector<std::u16string> &list) {
    if (text.empty()) return;
    size_t start = 0;
    for (size_t comma = text.find(u','); comma != std::u16string_view::npos; comma = text.find(u',', start)) {
        list.emplace_back(text.substr(start, comma - start));
        start = comma + 1;
    }
    list.emplace_back(text.substr(start));
}
