// An error message for the player: always on standard error, and in a message box too when a
// display can show one.
#pragma once
#include <string_view>

void osMessageBox(std::u16string_view caption, std::u16string_view text);
