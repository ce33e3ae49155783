// What the application asks of the new-player dialog's gender choice, whose class lives in the
// adventure folder: the radio button node (kind 211) also derives from this.
#pragma once
#include <cstdint>

class qelRadioButtonInterface {
public:
    virtual ~qelRadioButtonInterface() = default;

    // The selected choice: 0 generic, 1 male, 2 female.
    virtual int32_t selected() const = 0;
};
