// A list of mini-game folders, each named by its descriptor (a class with the folder's element
// table as Elements and its modes as kModes): every mode of every folder in the list's order, the
// checks that no two share a number, the installation for the application, and the element
// tables as bases of the game's element factory.
#pragma once
#include <algorithm>
#include <array>
#include <cstddef>
#include <span>

#include "qelKind.h"
#include "qelKindRange.h"
#include "qelMiniGameDescriptor.h"
#include "qelScreens.h"
#include "xuiKind.h"

template <class... Folders>
struct qelMiniGameFolders {
    // How many modes the folders declare.
    static constexpr size_t kMiniGameModeCount = (std::size(Folders::kModes) + ...);

private:
    template <class Folder>
    static constexpr size_t kindCountOf() {
        size_t count = 0;
        for (const qelMiniGameDescriptor &mode : Folder::kModes)
            for (const qelKindRange &range : mode.kinds) count += size_t(std::max(range.last - range.first + 1, 0));
        return count;
    }
    template <class Folder>
    static constexpr void appendTo(std::array<qelMiniGameDescriptor, kMiniGameModeCount> &all, size_t &next) {
        for (const qelMiniGameDescriptor &mode : Folder::kModes) all[next++] = mode;
    }

public:
    static constexpr size_t kKindCount = (kindCountOf<Folders>() + ...);

    // Every folder's modes, in the list's order.
    static constexpr std::array<qelMiniGameDescriptor, kMiniGameModeCount> modes() {
        std::array<qelMiniGameDescriptor, kMiniGameModeCount> all{};
        size_t next = 0;
        (appendTo<Folders>(all, next), ...);
        return all;
    }
    static constexpr std::array<qelMiniGameDescriptor, kMiniGameModeCount> kModes = modes();

    // Every kind the folders' modes declare: every number of their runs.
    static constexpr std::array<int32_t, kKindCount> kinds() {
        std::array<int32_t, kKindCount> all{};
        size_t next = 0;
        for (const qelMiniGameDescriptor &mode : kModes)
            for (const qelKindRange &range : mode.kinds)
                for (int32_t kind = range.first; kind <= range.last; ++kind) all[next++] = kind;
        return all;
    }

    // Every mode's game node kind is among its own kinds, and its level board's among the list's
    // (the final jigsaw's board is the jigsaw's).
    static constexpr bool kindsOwnTheirNodes() {
        const std::array<int32_t, kKindCount> all = kinds();
        for (const qelMiniGameDescriptor &mode : kModes) {
            if (!qelKindsHold(mode.kinds, mode.gameKind)) return false;
            if (mode.board.kind != 0 && std::find(all.begin(), all.end(), mode.board.kind) == all.end()) return false;
        }
        return true;
    }

    // No two modes share a mode number, a screen number or a level file extension.
    static constexpr bool modesUnique() {
        for (size_t i = 0; i < kMiniGameModeCount; ++i)
            for (size_t j = i + 1; j < kMiniGameModeCount; ++j) {
                const qelMiniGameDescriptor &a = kModes[i], &b = kModes[j];
                if (a.mode == b.mode || a.screen == b.screen) return false;
                if (!a.extension.empty() && a.extension == b.extension) return false;
            }
        return true;
    }

    // Every mode with a level board has an unload rank of its own, and no other mode has one.
    static constexpr bool unloadRanksUnique() {
        for (size_t i = 0; i < kMiniGameModeCount; ++i) {
            const qelMiniGameDescriptor &a = kModes[i];
            if ((a.board.kind != 0) != (a.unloadRank > 0)) return false;
            for (size_t j = i + 1; j < kMiniGameModeCount; ++j)
                if (a.unloadRank > 0 && a.unloadRank == kModes[j].unloadRank) return false;
        }
        return true;
    }

    // Every mode and screen number above none: the shell's tables by mode and by screen are as
    // long as the highest needs (qelModeCount, qelScreenCount).
    static constexpr bool numbersInRange() {
        for (const qelMiniGameDescriptor &mode : kModes)
            if (mode.mode <= kModeNone || mode.screen <= kScreenNone) return false;
        return true;
    }

    // No mode takes a mode or screen number of the shell's own (kShellModes, kShellScreens).
    static constexpr bool clearOfShell() {
        for (const qelMiniGameDescriptor &mode : kModes)
            if (std::find(std::begin(kShellModes), std::end(kShellModes), mode.mode) != std::end(kShellModes) ||
                std::find(std::begin(kShellScreens), std::end(kShellScreens), mode.screen) != std::end(kShellScreens))
                return false;
        return true;
    }

    // Every mode starts one way: by the common start or as a final stage.
    static constexpr bool startsOneWay() {
        for (const qelMiniGameDescriptor &mode : kModes)
            if (mode.start.has_value() == mode.finalStage.has_value()) return false;
        return true;
    }

    // No two how-to-play buttons share an id.
    static constexpr bool howToPlayIdsUnique() {
        // By position, not address: a sanitized build cannot compare two objects' addresses at
        // compile time.
        for (size_t i = 0; i < kMiniGameModeCount; ++i)
            for (size_t j = i; j < kMiniGameModeCount; ++j) {
                const std::span<const qelHowToPlayButton> first = kModes[i].howToPlayButtons;
                const std::span<const qelHowToPlayButton> second = kModes[j].howToPlayButtons;
                for (size_t a = 0; a < first.size(); ++a)
                    for (size_t b = i == j ? a + 1 : 0; b < second.size(); ++b)
                        if (first[a].id == second[b].id) return false;
            }
        return true;
    }

    // Every start's how-to-play dialog has a button of its mode that closes it.
    static constexpr bool howToPlayClosable() {
        for (const qelMiniGameDescriptor &mode : kModes) {
            if (!mode.start || mode.start->howToPlay < 0) continue;
            bool closed = false;
            for (const qelHowToPlayButton &button : mode.howToPlayButtons)
                closed |= button.dialog == mode.start->howToPlay;
            if (!closed) return false;
        }
        return true;
    }

    // Makes the modes the application's, for the whole process.
    static void install() { qelInstallMiniGames(kModes); }

    // The folders' element tables, as bases of the factory in the list's order.
    class Elements : public Folders::Elements... {};
    // Calls visit.template operator()<E>() for each folder's element table E in the list's order
    // until one answers true; true when one did.
    template <class Visit>
    static bool anyElements(Visit &&visit) {
        return (visit.template operator()<typename Folders::Elements>() || ...);
    }
};
