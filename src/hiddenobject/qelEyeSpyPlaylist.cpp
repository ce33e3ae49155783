/*
 * Keeps ten list slots filled with sets and steers the switch from the fading-in list to play. The
 * rules of order live in qelPlaylistOrder, which works on child positions alone; this code
 * describes the children to it and carries its answers back to the real controls. fillEntries or
 * restoreEntries chooses the sets and layoutEntries binds and places them; after that the sets
 * call back through setCompleted and replaceWithSuccessor. An empty slot is held as null in
 * m_shown, so that a position there is also the slot number.
 */
#include "qelEyeSpyPlaylist.h"

#include <algorithm>

#include "qelEyeSpyArea.h"
#include "qelEyeSpySet.h"
#include "qelListEntryRecord.h"
#include "qelPlayerProfile.h"
#include "qelPlaylistOrder.h"
#include "xuiImage.h"
#include "xuiNodeSearchTraversal.h"
#include "xuiRandom.h"

namespace {

// Must not exceed the half alpha at which a retired qelEyeSpySet rests, or a list with a retired
// entry would never count as shown.
constexpr float kRetiredAlpha = 0.5f;

qelPlaylistOrder::Draw runtimeDraw() {
    return [] { return xuiRandom(); };
}

}  // namespace

bool qelEyeSpyPlaylist::isKindOf(int32_t kind) const {
    return answersKinds(kind, {kKindEyeSpyPlaylist, kKindContainer, kKindControl});
}

std::vector<qelEyeSpySet *> qelEyeSpyPlaylist::sets() const {
    std::vector<qelEyeSpySet *> found;
    for (xuiControl *child : children())
        if (auto *set = dynamic_cast<qelEyeSpySet *>(child)) found.push_back(set);
    return found;
}

qelEyeSpySet *qelEyeSpyPlaylist::entry(int32_t slot) const {
    return slot >= 0 && size_t(slot) < m_shown.size() ? m_shown[size_t(slot)] : nullptr;
}

void qelEyeSpyPlaylist::hideSet(qelEyeSpySet *set) {
    set->setFlag(xuiNode::kNodeFlagsUpdateRenderEvents, false);
    set->freezeImages();
}

// The pairs are replayed strictly in order, since each one names positions as the swaps before it
// left them.
void qelEyeSpyPlaylist::applySwaps(const std::vector<std::pair<int32_t, int32_t>> &swaps) {
    for (const auto &[a, b] : swaps) swapChildren(a, b);
}

void qelEyeSpyPlaylist::shuffleSets() { applySwaps(qelPlaylistOrder::shuffle(childCount(), runtimeDraw())); }

void qelEyeSpyPlaylist::orderSets() {
    // Gets one element per child, non-sets included, so that an index in it is a child position
    // and the swaps fit swapChildren.
    std::vector<qelPlaylistOrder::Child> kinds;
    for (xuiControl *child : children()) {
        const auto *set = dynamic_cast<const qelEyeSpySet *>(child);
        qelPlaylistOrder::Child entry;
        if (!set)
            entry.kind = qelPlaylistOrder::ChildClass::other;
        else if (set->isKindOf(kKindInteractiveSet))
            entry.kind = qelPlaylistOrder::ChildClass::interactiveSet;
        entry.clue = set && set->hasClueImage();
        kinds.push_back(entry);
    }
    applySwaps(qelPlaylistOrder::order(kinds, runtimeDraw(), m_interactiveCount));
}

void qelEyeSpyPlaylist::fillEntries(bool unlimited) {
    while (!m_shown.empty()) {
        qelEyeSpySet *set = m_shown.back();
        m_shown.pop_back();
        // Compares the exact kind, so a set built with another kind, such as an interactive one,
        // leaves the list without being hidden.
        if (set && set->kind() == kKindEyeSpySet) hideSet(set);
    }
    m_interactiveCount = 0;
    // Ordering is tied to a cursor of 0: a later fill that goes on from a further cursor must find
    // the children in the order the earlier one left.
    if (m_cursor == 0) {
        xuiRandomReseed();
        if (unlimited)
            shuffleSets();
        else
            orderSets();
    }
    const qelPlaylistOrder::Fill fill =
        qelPlaylistOrder::fill(childCount(), m_cursor, m_interactiveCount, runtimeDraw());
    // A negative position, or a child that is no set, still adds a null, which keeps the list at
    // kSlotCount entries.
    for (int32_t slot = 0; slot < kSlotCount; ++slot) {
        qelEyeSpySet *set =
            fill.slots[size_t(slot)] < 0 ? nullptr : dynamic_cast<qelEyeSpySet *>(childAt(fill.slots[size_t(slot)]));
        m_shown.push_back(set);
    }
    layoutEntries(true);
    m_cursor = fill.cursor;
}

void qelEyeSpyPlaylist::resetEntries() { m_shown.assign(kSlotCount, nullptr); }

void qelEyeSpyPlaylist::setEntry(int32_t slot, qelEyeSpySet *set) {
    if (slot < 0 || size_t(slot) >= m_shown.size()) return;
    m_shown[size_t(slot)] = set;
    if (!set) return;
    // The flags are derived from the images, so their done state must be set before the set is
    // entered here. Placing it is left to layoutEntries.
    const bool done = set->allImagesDone();
    set->setAllFound(done);
    set->setRetired(done);
}

void qelEyeSpyPlaylist::layoutEntries(bool place) {
    for (int32_t slot = 0; slot < kSlotCount && size_t(slot) < m_shown.size(); ++slot) {
        qelEyeSpySet *set = m_shown[size_t(slot)];
        if (!set) continue;
        set->setPlaylist(this);
        set->setArea(m_area);
        set->setSlot(slot);
        set->setFlag(kNodeFlagUpdate | kNodeFlagRender, true);
        // Only a starting value: an entry in the middle of an animation works out its alpha again
        // in its next step, and one already in kRetired goes back to half there, which the update
        // flag set above makes possible.
        set->setAlpha(set->retired() ? 0.0f : 1.0f);
        if (place) {
            // Cells lie one unit apart. Slot 7 gives row 1, column 2, so its x is m_grid.x + 2 *
            // (m_grid.w + 1) and its y is m_grid.y + m_grid.h + 1.
            const int32_t row = slot / kColumns, column = slot % kColumns;
            set->setRect((m_grid.w + 1) * column + m_grid.x, (m_grid.h + 1) * row + m_grid.y, m_grid.w, m_grid.h,
                         false);
            set->showImages(true);
            set->startAppearDelayed(kAppearDuration);
            // The slot is appended as a single digit, slot 7 looking up "scroll_line7", which
            // works only while kSlotCount is at most 10.
            auto *label = m_area ? xuiNodeSearchTraversal::findById<xuiImage>(
                                       m_area, u"scroll_line" + std::u16string(1, char16_t(u'0' + slot)))
                                 : nullptr;
            if (label && !label->isKindOf(kKindUbImage)) label = nullptr;
            if (label) label->setFlag(xuiNode::kNodeFlagsUpdateRenderEvents, false);
            set->setStrikeLabel(label);
        }
        set->invalidate();
    }
}

void qelEyeSpyPlaylist::restoreEntries(const std::vector<std::u16string> &entries, bool unlimited) {
    if (!m_area) return;
    for (const std::u16string &text : entries) {
        // The list must already have its slots, as resetEntries leaves it: its size is handed to
        // the parser as the limit, and the slot that comes back is used as an index without a
        // further check.
        const auto parsed = qelListEntryRecord::parse(text, int32_t(m_shown.size()));
        if (!parsed) continue;
        qelEyeSpySet *set = m_area->findSet(parsed->id);
        if (!set) continue;
        m_shown[size_t(parsed->slot)] = set;
        set->showImages(true);
    }
    if (unlimited && entries.size() < size_t(kSlotCount)) {
        // Each retired entry gets a waiting set as successor, from the last slot to the first.
        // queueNextSet marks the chosen set as queued, so the next round picks a different one.
        for (size_t slot = m_shown.size(); slot-- > 0;) {
            qelEyeSpySet *set = m_shown[slot];
            if (set && set->retired() && countWaitingSets() > 0) queueNextSet(set);
        }
        // A set standing in two slots keeps its later one; its earlier slot is emptied, not
        // erased, so that every other entry keeps the slot its records name.
        for (size_t slot = m_shown.size(); slot-- > 1;) {
            qelEyeSpySet *set = m_shown[slot];
            if (!set) continue;
            // With the same set in slots 3 and 8, the search from slot 8 finds it at 3 and empties
            // that slot.
            const auto first = std::find(m_shown.begin(), m_shown.begin() + std::ptrdiff_t(slot), set);
            if (first != m_shown.begin() + std::ptrdiff_t(slot)) *first = nullptr;
        }
    }
    layoutEntries(true);
}

void qelEyeSpyPlaylist::setEntriesHidden(bool hidden) {
    for (qelEyeSpySet *set : m_shown) {
        if (!set) continue;
        xuiImage *label = set->strikeLabel();
        // The events flag tells whether the line has been revealed: showStrikeLine sets it and the
        // appear code clears it. It is left alone here, so that unhiding brings back just the
        // revealed lines.
        if (label && label->hasFlags(kNodeFlagEvents)) label->setFlag(kNodeFlagUpdate | kNodeFlagRender, !hidden);
        set->setFlag(kNodeFlagUpdate | kNodeFlagRender, !hidden);
    }
}

bool qelEyeSpyPlaylist::allEntriesRetired() const {
    // An empty slot makes this false, while a list without any slots gives true.
    return std::all_of(m_shown.begin(), m_shown.end(), [](const qelEyeSpySet *set) { return set && set->retired(); });
}

void qelEyeSpyPlaylist::setCompleted(qelEyeSpySet *set) {
    if (!m_area) return;
    m_area->notifySetCompleted(set);
    const qelPlayerProfile *profile = m_area->profile();
    // The caller has set its retired flag before this point, so the last entry to finish is
    // counted. The object count can end the scene even with entries still open or slots empty.
    if (allEntriesRetired() || (profile && profile->objects == 0)) m_area->setSceneComplete(true);
}

bool qelEyeSpyPlaylist::isShown(const qelEyeSpySet *set) const {
    // Null matches an empty slot, so callers should pass a real set.
    return std::find(m_shown.begin(), m_shown.end(), set) != m_shown.end();
}

namespace {

// Describes every child in child order, so that the position nextWaiting answers can go straight
// to childAt.
std::vector<qelPlaylistOrder::SetState> setStates(const qelEyeSpyPlaylist &playlist) {
    std::vector<qelPlaylistOrder::SetState> states;
    for (xuiControl *child : playlist.children()) {
        auto *set = dynamic_cast<qelEyeSpySet *>(child);
        // A child that is no set never waits.
        if (!set) {
            states.push_back({.queued = true});
            continue;
        }
        states.push_back({.queued = set->queued(),
                          .allDone = set->allImagesDone(),
                          .allFound = set->entirelyFound(),
                          .shown = playlist.isShown(set)});
    }
    return states;
}

}  // namespace

int32_t qelEyeSpyPlaylist::countWaitingSets() const { return qelPlaylistOrder::countWaiting(setStates(*this)); }

qelEyeSpySet *qelEyeSpyPlaylist::nextWaitingSet() {
    const auto position = qelPlaylistOrder::nextWaiting(setStates(*this), m_cursor);
    return position ? dynamic_cast<qelEyeSpySet *>(childAt(*position)) : nullptr;
}

void qelEyeSpyPlaylist::queueNextSet(qelEyeSpySet *set) {
    if (!set || countWaitingSets() <= 0) return;
    if (qelEyeSpySet *next = nextWaitingSet()) set->setSuccessor(next);
}

void qelEyeSpyPlaylist::replaceWithSuccessor(qelEyeSpySet *set) {
    const auto at = std::find(m_shown.begin(), m_shown.end(), set);
    // The null test matters because a null set would be found at the first empty slot.
    if (set && at != m_shown.end()) {
        const int32_t slot = int32_t(at - m_shown.begin());
        const xuiRect cell = set->rect();
        qelEyeSpySet *next = set->successor();
        *at = next;
        if (next) {
            // The label must be handed over before startAppear, which hides and rewinds it for the
            // new entry; layoutEntries(false) looks up no labels.
            next->setStrikeLabel(set->strikeLabel());
            next->showImages(false);
            next->setFlag(kNodeFlagUpdate | kNodeFlagRender, true);
            next->setSlot(slot);
            next->setRect(cell.x, cell.y, m_grid.w, m_grid.h, false);
            next->startAppear(kReplaceDuration);
            next->setPlaylist(this);
            next->setArea(m_area);
        }
    }
    layoutEntries(false);
}

bool qelEyeSpyPlaylist::entryShown(const qelEyeSpySet *set) {
    // An empty slot has nothing to wait for, unlike in allEntriesRetired, where it counts against
    // the list.
    if (!set) return true;
    if (!set->retired()) return set->alpha() >= 1.0f;
    return set->alpha() >= kRetiredAlpha && set->strikeLineDrawn();
}

void qelEyeSpyPlaylist::update(float dt) {
    xuiContainer::update(dt);
    if (!m_area || m_area->state() != qelEyeSpySetArea::kListFadingIn) return;
    // Leaving kListFadingIn below is what keeps the notice from being sent again on the next
    // frame.
    if (!std::all_of(m_shown.begin(), m_shown.end(), entryShown)) return;
    m_area->setState(qelEyeSpySetArea::kPlaying);
    m_area->notifyListShown();
}
