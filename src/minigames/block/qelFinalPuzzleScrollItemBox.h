// The tray of a final puzzle: a column of up to four of its objects, each scaled to fit a
// quarter of the tray's height, centred. The player takes one out with a press on it; while it
// is out the tray takes no other. The objects offered wait in a queue, front first; the arrows
// only show whether there are four or more.
#pragma once
#include <array>
#include <cstdint>
#include <deque>
#include <vector>

#include "qelFinalPuzzleNumbers.h"
#include "xuiContainer.h"

class qelFinalPuzzleItemOwner;
class qelFinalPuzzleObject;
class xuiButton;

class qelFinalPuzzleScrollItemBox : public xuiContainer {
public:
    static constexpr int32_t kKind = kKindFinalPuzzleScrollItemBox;
    enum class State : int32_t { kOffering = 0, kObjectOut = 2 };
    using enum State;
    static constexpr int32_t kSlots = 4;

    qelFinalPuzzleScrollItemBox() : xuiContainer(kKindFinalPuzzleScrollItemBox) {}

    bool isKindOf(int32_t kind) const override;
    bool handleEvent(const xuiEvent &event) override;

    // Out of its parent (remembered as its home) into the tray, in its tray look, hidden.
    void adopt(qelFinalPuzzleObject *object);
    // Shown, the children shuffled, every object not placed queued, laid out. An object is one by
    // class: the silhouette puzzle's objects answer their own kind only.
    void fill();
    void layout();
    // A placed object leaves the queue.
    void removeItem(qelFinalPuzzleObject *object);
    // An object taken out comes back to its place among the children and its slot.
    void returnItem(qelFinalPuzzleObject *object);
    // Every object back to its home parent; nothing queued.
    void clear();

    void setOwner(qelFinalPuzzleItemOwner *owner) { m_owner = owner; }
    void setArrow(int index, xuiButton *arrow) { m_arrows[size_t(index)] = arrow; }
    State state() const { return m_state; }
    const std::deque<qelFinalPuzzleObject *> &queue() const { return m_queue; }
    const std::vector<qelFinalPuzzleObject *> &shown() const { return m_shown; }

private:
    void updateArrows();
    bool handlePick(const xuiEvent &event);

    qelFinalPuzzleItemOwner *m_owner = nullptr;
    std::array<xuiButton *, 4> m_arrows{};
    std::deque<qelFinalPuzzleObject *> m_queue;
    std::vector<qelFinalPuzzleObject *> m_shown;
    State m_state = kOffering;
};
