// Text made safe to stand inside a double-quoted attribute of the files the game writes: the
// five markup characters become their entities; tab, line feed and carriage return become
// character references, so that reading keeps them instead of turning them into blanks; the
// characters XML 1.0 cannot hold at all (the other C0 controls, U+FFFE, U+FFFF and unpaired
// surrogates) become U+FFFD, so that the file always reads back.
#pragma once
#include <string>
#include <string_view>

std::u16string qelEscapeXml(std::u16string_view text);
