// The match-two screen's frame: it shows the level's theme picture ("minigame_" + the level's
// id, found under the game) behind the board. Its update does nothing.
#pragma once
#include <cstdint>
#include <string>

#include "qelMatchTwoNumbers.h"
#include "qelMiniGameInterface.h"
#include "qelOwned.h"
#include "xuiContainer.h"

class xuiImage;
class xuiLabel;

class qelMatchTwoGame : public xuiContainer, public qelOwned, public qelMiniGameInterface {
public:
    static constexpr int32_t kKind = kKindMatchTwoGame;

    qelMatchTwoGame() : xuiContainer(kKindMatchTwoGame) {}

    bool isKindOf(int32_t kind) const override;

    // Hides the previous theme picture and shows the level's, when the game has one.
    void setTheme(const std::u16string &levelId);
    // The start's part of the game's frame: the theme of the start's name.
    void startGame(const Start &start) override { setTheme(start.name); }
    xuiImage *theme() const { return m_theme; }
    // Kept, not used by the game.
    void setCongratulationsLabel(xuiLabel *label) { m_congratulations = label; }

private:
    xuiImage *m_theme = nullptr;
    xuiLabel *m_congratulations = nullptr;
};
