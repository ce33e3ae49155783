// The button that ends the game: its click only raises the application's quit flag, which the
// main loop and the profile's save consult.
#pragma once
#include "qelAdventureKinds.h"
#include "xuiButton.h"

class qelApplication;

class qelQuitButton : public xuiButton {
public:
    static constexpr int32_t kKind = kKindQuitButton;

    qelQuitButton() : xuiButton(kKindQuitButton) {}

    bool isKindOf(int32_t kind) const override;
    // Always the hand, disabled or not.
    bool updateCursor(xuiCursor *cursor) override;
    void click() override;

    void setOwner(qelApplication *owner) { m_owner = owner; }

private:
    qelApplication *m_owner = nullptr;  // not owned
};
