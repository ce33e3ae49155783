// Texts written into an attribute value of the game's files.
#pragma once
#include <string>
#include <string_view>

// A copy in which & < > ' " become entities; every other character is copied.
std::u16string qelEscapeXml(std::u16string_view text);
