// One row of the player list box: the text shown, the caller's value kept with it, whether it is
// highlighted (the selected row), and the gender whose icon it shows.
#pragma once
#include <cstdint>
#include <string>

struct qelListBoxRow {
    std::u16string text;
    int32_t value = 0;
    bool highlighted = false;
    int32_t gender = 0;  // 0 generic, 1 male, 2 female
};
