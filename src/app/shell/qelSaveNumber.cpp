/*
 * Checks and builds save file names and works out where numbering goes on. The scan is looser than
 * the check: "savexy.kqe" takes part in the scan as 0, yet qelIsSaveFileName refuses it.
 */
#include "qelSaveNumber.h"

#include <algorithm>
#include <limits>
#include <set>

#include "osFiles.h"
#include "osText.h"
#include "xmlNumber.h"

namespace {

constexpr std::u16string_view kPrefix = u"save";
constexpr std::u16string_view kExtension = u".kqe";
constexpr int32_t kLargest = std::numeric_limits<int32_t>::max();

bool fitsPattern(std::u16string_view name) {
    return name.size() >= kPrefix.size() + kExtension.size() && name.starts_with(kPrefix) && name.ends_with(kExtension);
}

// Counts up from 0 to the first gap: 0, 1 and 3 in use give 2.
int32_t lowestUnused(const std::set<int32_t> &used) {
    int32_t number = 0;
    while (used.count(number) != 0) ++number;
    return number;
}

}  // namespace

bool qelIsSaveFileName(std::u16string_view name) {
    if (!fitsPattern(name)) return false;
    const std::u16string_view digits = name.substr(kPrefix.size(), name.size() - kPrefix.size() - kExtension.size());
    return !digits.empty() && digits.size() <= 10 &&
           std::all_of(digits.begin(), digits.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; });
}

void qelNextSaveNumber(const std::u16string &folder, int32_t &counter) {
    std::set<int32_t> used;
    for (const std::string &entry : osFolderNames(osToUtf8(folder))) {
        const std::u16string name = osToUtf16(entry);
        // The text handed over still ends in ".kqe", so the number has to be read from its leading
        // digits alone.
        if (fitsPattern(name)) used.insert(xmlParseInt(std::u16string_view(name).substr(kPrefix.size())));
    }
    if (used.empty()) return;
    // The set is ordered, so its last element is the highest. The counter takes part too: at 7,
    // with files up to 4, it becomes 8.
    const int32_t highest = std::max(counter, *used.rbegin());
    counter = highest < kLargest ? highest + 1 : lowestUnused(used);
}

std::u16string qelSaveFileName(int32_t &counter) {
    std::u16string name(kPrefix);
    name += xmlFormatInt(counter);
    name += kExtension;
    if (counter < kLargest) ++counter;
    return name;
}
