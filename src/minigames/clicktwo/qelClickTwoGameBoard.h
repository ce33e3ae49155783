// The board of click two: a random deal (groups anywhere, or none), the group of touching equal
// items under a cell, its removal with its score, and gravity with the refill, whose new items
// of a column arrive stacked from as many cells above as the column has empty ones. States: idle,
// clearing (the group's items fading out), falling.
#pragma once
#include <cstdint>
#include <vector>

#include "qelClickTwoNumbers.h"
#include "qelFallingBoard.h"

class qelClickTwoGame;
class qelClickTwoGameTile;

class qelClickTwoGameBoard : public qelFallingBoard {
public:
    static constexpr int32_t kKind = kKindClickTwoGameBoard;
    enum class State : int32_t { kIdle = 0, kClearing = 2, kFalling = 3 };
    using enum State;
    // A removed group scores as a run of this length at the first cascade.
    static constexpr int32_t kRunLength = 3;
    static constexpr int32_t kCascade = 1;
    // Item types a level needs: with fewer every cell joins every neighbour.
    static constexpr int32_t kFewestTypes = 2;

    qelClickTwoGameBoard() : qelFallingBoard(kKindClickTwoGameBoard) {}
    bool isKindOf(int32_t kind) const override;
    void update(float dt) override;

    void setGame(qelClickTwoGame *game) { m_game = game; }
    std::u16string levelProblem() const;

    // The cell array made anew; idle.
    void prepare();
    // The old items deleted, every cell given a random item in place, drawn in order.
    void dealItems();
    // The group of the cell's item becomes the group list (the previous group's highlight
    // cleared first); answers whether it is a group.
    bool selectGroup(qelClickTwoGameTile &tile);
    // selectGroup, and the group's items animate.
    void hoverGroup(qelClickTwoGameTile &tile);
    // The group's items back to their pictures at rest; no group.
    void clearHighlight();
    bool hasMove() const;
    // Every item at rest.
    bool allItemsSettled() const;
    // The selected group's cells clear, its items fade out, it scores; clearing.
    void removeGroup();
    State state() const { return m_state; }
    const std::vector<qelClickTwoGameTile *> &group() const { return m_group; }

protected:
    qelFallingItem *makeItem(const qelFallingItemType &type) override;
    void fall(qelFallingItem &item, qelFallingTile &to) override;

private:
    void deal();
    qelFallingItem *createRandomItem(qelFallingTile &tile);
    // Items fall into the gaps; each column's empty cells get new items dropping in.
    void applyGravity();
    bool removalDone() const;

    qelClickTwoGame *m_game = nullptr;
    std::vector<qelClickTwoGameTile *> m_group;
    std::vector<qelClickTwoGameTile *> m_removal;
    State m_state = kIdle;
};
