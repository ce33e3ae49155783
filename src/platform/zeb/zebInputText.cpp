/*
 * Decodes UTF-8 in one pass: the lead byte tells how many bytes belong to the character, and their
 * low bits are joined into one code point.
 */
#include "zebInputText.h"

namespace {

/* How many continuation bytes follow a lead byte; -1 for a byte that cannot
   lead. */
int continuationCount(uint8_t lead) {
    if (lead < 0x80) return 0;
    if ((lead >> 5) == 0x06) return 1;
    if ((lead >> 4) == 0x0E) return 2;
    if ((lead >> 3) == 0x1E) return 3;
    return -1;
}

}  // namespace

std::vector<uint32_t> zebInputDecodeUtf8(std::string_view text) {
    std::vector<uint32_t> points;
    for (size_t at = 0; at < text.size();) {
        auto lead = uint8_t(text[at]);
        int extra = continuationCount(lead);
        // The last continuation byte must lie inside the text, so a sequence cut off by the end
        // counts as bad.
        bool good = extra >= 0 && at + extra < text.size();
        // The mask keeps the payload bits of the lead: 0x1F, 0x0F or 0x07 for 1, 2 or 3 further
        // bytes. C3 A9 gives 3, then 3 << 6 | 0x29 = 0xE9.
        uint32_t point = extra <= 0 ? lead : lead & (0x3Fu >> extra);
        for (int k = 1; good && k <= extra; ++k) {
            auto next = uint8_t(text[at + k]);
            good = (next & 0xC0) == 0x80;
            point = (point << 6) | (next & 0x3F);
        }
        if (!good) {
            points.push_back(0xFFFD);
            // Just one byte is passed over, so E2 41 still yields the 'A' after U+FFFD.
            ++at;
            continue;
        }
        points.push_back(point);
        at += extra + 1;
    }
    return points;
}
