// The button that ends the game: its click only raises the application's quit flag, which the
// main loop and the profile's save consult.
#pragma once
#include "qelKind.h"
#include "qelOwned.h"
#include "xuiButton.h"

class qelQuitButton : public xuiButton, public qelOwned {
public:
    static constexpr int32_t kKind = kKindQuitButton;

    qelQuitButton() : xuiButton(kKindQuitButton) {}

    bool isKindOf(int32_t kind) const override;
    // Always the hand, disabled or not.
    bool updateCursor(xuiCursor *cursor) override;
    void click() override;

private:
};
