/*
 * Makes the random choices of a game and reads its saved differences, keeping no state between
 * calls; the draws come from the caller's random source.
 */
#include "qelSpotDiffRules.h"

#include <algorithm>
#include <numeric>

#include "qelRandomSource.h"
#include "qelShuffle.h"
#include "xmlNumber.h"

// A fixed mode takes no draw, so only mode 2 advances the random source.
int32_t qelSpotDiffRules::chooseSideMode(int32_t mode, qelRandomSource &random) {
    if (mode != 2) return mode;
    return random.unit() < 0.5f ? 1 : 0;
}

std::vector<qelSpotDiffRules::Difference> qelSpotDiffRules::chooseDifferences(int32_t available, int32_t count,
                                                                              qelRandomSource &random) {
    // A negative count must become 0 before the cast to size_t, which would turn it into a huge
    // size.
    std::vector<int32_t> indices(size_t(std::max(available, 0)));
    std::iota(indices.begin(), indices.end(), 0);
    qelShuffle(indices, random);
    const int32_t toFind = std::clamp(count, 0, int32_t(indices.size()));
    std::vector<Difference> differences;
    for (int32_t i = 0; i < toFind; ++i) differences.push_back({indices[size_t(i)], random.unit() >= 0.5f});
    return differences;
}

// In "id:right,0" the colon is at 2 and the comma at 8, so the side is the 5 characters from 3.
// Any side but "left" counts as right.
std::optional<qelSpotDiffRules::SavedEntry> qelSpotDiffRules::parseEntry(std::u16string_view text) {
    const size_t colon = text.find(u':');
    if (colon == std::u16string_view::npos) return std::nullopt;
    const size_t comma = text.find(u',', colon + 1);
    if (comma == std::u16string_view::npos) return std::nullopt;
    SavedEntry entry;
    entry.id = std::u16string(text.substr(0, colon));
    entry.right = text.substr(colon + 1, comma - colon - 1) != u"left";
    entry.found = xmlParseInt(text.substr(comma + 1)) == 1;
    return entry;
}
