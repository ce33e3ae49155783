// The sets of a scene and the ten of them the player sees in the list, two rows of five cells.
// A fresh scene orders its children (one shuffle in an unlimited run; in the story interactive
// and plain sets apart, a clue set kept out of the first list) and fills the ten slots from a
// cursor; a resumed scene rebuilds the slots from saved entries. While the scene's list fades in,
// the playlist switches the scene to playing once every entry is shown; it hears of completed
// sets and lets a completed entry's successor take its cell.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "qelKind.h"
#include "xuiContainer.h"

class qelEyeSpyArea;
class qelEyeSpySet;

class qelEyeSpyPlaylist : public xuiContainer {
public:
    static constexpr int32_t kKind = kKindEyeSpyPlaylist;
    static constexpr int32_t kSlotCount = 10;
    static constexpr int32_t kColumns = 5;
    static constexpr float kAppearDuration = 0.2f;
    static constexpr float kReplaceDuration = 0.25f;

    qelEyeSpyPlaylist() : xuiContainer(kKindEyeSpyPlaylist) {}

    bool isKindOf(int32_t kind) const override;
    // While the area's list fades in: the scene plays once every entry is shown.
    void update(float dt) override;

    void setArea(qelEyeSpyArea *area) { m_area = area; }
    qelEyeSpyArea *area() const { return m_area; }
    // The grid's origin and the size of one cell.
    void setGrid(const xuiRect &grid) { m_grid = grid; }
    const xuiRect &grid() const { return m_grid; }

    // The sets among the children, in child order.
    std::vector<qelEyeSpySet *> sets() const;

    // A fresh scene's list; the first fill orders the children.
    void fillEntries(bool unlimited);
    // The list from saved "id:slot" entries; an unlimited run's short list gets successors and
    // loses repeated sets.
    void restoreEntries(const std::vector<std::u16string> &entries, bool unlimited);
    // Ten empty slots.
    void resetEntries();
    // The set in a slot, its found and retired flags from whether every image has finished its
    // found animation; slots outside the list are ignored.
    void setEntry(int32_t slot, qelEyeSpySet *set);
    // Binds every shown set to its slot; with place, also to its cell, shown and appearing anew,
    // its strike-through line hidden.
    void layoutEntries(bool place);
    void setEntriesHidden(bool hidden);
    bool allEntriesRetired() const;
    // A set's completion animation ended: the area hears of it; the scene is complete once every
    // entry is retired or no object is left to find in the level.
    void setCompleted(qelEyeSpySet *set);
    bool isShown(const qelEyeSpySet *set) const;
    int32_t countWaitingSets() const;
    // The next waiting set from the cursor on; null when a whole round finds none.
    qelEyeSpySet *nextWaitingSet();
    void queueNextSet(qelEyeSpySet *set);
    // A retired set has faded out: its successor takes its slot and cell.
    void replaceWithSuccessor(qelEyeSpySet *set);
    // Unlimited run: one shuffle of the children.
    void shuffleSets();
    // Story: interactive and plain sets shuffled among themselves, the first clue set moved out
    // of the first list.
    void orderSets();

    const std::vector<qelEyeSpySet *> &shown() const { return m_shown; }
    qelEyeSpySet *entry(int32_t slot) const;
    // Empties the shown list.
    void clearEntries() { m_shown.clear(); }
    int32_t interactiveCount() const { return m_interactiveCount; }
    int32_t cursor() const { return m_cursor; }

private:
    // Whether a slot counts as shown for the switch to playing.
    static bool entryShown(const qelEyeSpySet *set);
    // Replays the orderings' swaps of child positions on the children.
    void applySwaps(const std::vector<std::pair<int32_t, int32_t>> &swaps);
    // Hides a set for good in this list and its images' updates and events.
    static void hideSet(qelEyeSpySet *set);

    qelEyeSpyArea *m_area = nullptr;
    std::vector<qelEyeSpySet *> m_shown;
    int32_t m_interactiveCount = 0;
    int32_t m_cursor = 0;
    xuiRect m_grid;
};
