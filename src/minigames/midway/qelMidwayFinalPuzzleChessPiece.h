// A chess piece of the midway final puzzle: carried by the player from its home onto its
// platform (the one whose id is its tile). It has looks of its own (carried, selectable, off),
// is drawn in the puzzle's lift layer while carried, and fades out and back in at home after a
// miss. A placebo piece only raises its platform: it is never drawn nor played.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "qelMidwayFinalPuzzleNumbers.h"
#include "qelMidwayFinalPuzzleTile.h"

class qelMidwayFinalPuzzleChessPiece : public qelMidwayFinalPuzzleTile {
public:
    static constexpr int32_t kKind = kKindMidwayFinalPuzzleChessPiece;
    // Looks.
    static constexpr int32_t kDrag = 0;
    static constexpr int32_t kOn = 1;
    static constexpr int32_t kOff = 2;
    // Fade states: at rest, fading out on the way home, fading back in there, fading out for good.
    enum class FadeState : int32_t { kIdle = 0, kFadingOut = 2, kFadingIn = 3, kVanishing = 4, kVanished = 5 };
    using enum FadeState;
    static constexpr float kFadeSeconds = 0.5f;
    static constexpr int32_t kSelectedSound = 0;
    static constexpr int32_t kPlacedSound = 1;

    qelMidwayFinalPuzzleChessPiece() : qelMidwayFinalPuzzleTile(kKindMidwayFinalPuzzleChessPiece) {}

    bool isKindOf(int32_t kind) const override;
    // The image's update and the fades home; a piece never tweens.
    void update(float dt) override;
    void setImage(int32_t look) override;
    void setPieceLooks(xuiTexture *drag, xuiTexture *on, xuiTexture *off);

    // Lifted: out of its home parent onto the lift layer, in the carried look, with its sound.
    // Dropped: back in its home parent at the place it had.
    void setLifted(bool lifted);
    bool isLifted() const { return m_lifted; }
    void setSelectable(bool selectable) { m_selectable = selectable; }
    bool isSelectable() const { return m_selectable; }
    void setPlaced(bool placed);
    bool isPlaced() const { return m_placed; }
    // Dropped if carried, not selectable, faded out, moved home and faded back in.
    void returnHome();
    // Faded out for good, at the end of a round.
    void vanish();
    FadeState fadeState() const { return m_fadeState; }

    const std::u16string &tile() const { return m_tile; }
    void setTile(const std::u16string &tile) { m_tile = tile; }
    bool isPlacebo() const { return m_placebo; }
    void setPlacebo(bool placebo) { m_placebo = placebo; }

private:
    std::array<xuiTexture *, 3> m_pieceLooks{};
    xuiContainer *m_homeParent = nullptr;
    std::u16string m_tile;
    int m_homeIndex = -1;
    bool m_placebo = false;
    bool m_selectable = false;
    bool m_lifted = false;
    bool m_placed = false;
    FadeState m_fadeState = kIdle;
};
