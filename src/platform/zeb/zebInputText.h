/* UTF-8 text as typed characters. */
#ifndef ZEB_INPUT_TEXT_H
#define ZEB_INPUT_TEXT_H

#include "zebPlatform.h"

#include <cstdint>
#include <string_view>
#include <vector>

/* The code points of UTF-8 text; each byte that does not begin a well-formed
   sequence gives one U+FFFD. */
ZEB_API std::vector<uint32_t> zebInputDecodeUtf8(std::string_view text);

#endif
