// The engine's node kinds. A node's kind is a number fixed by its concrete class; every
// traversal, element reader and lookup asks xuiNode::isKindOf instead of looking at the class.
// The engine uses 1 to 24 and the dialog's 197, which lies in the game's range of 101 to 222.
// Each game subsystem lists its kinds in one header of the same shape, checked with
// xuiKindsUnique against these.
#pragma once
#include <cstdint>
#include <span>

inline constexpr int32_t kKindNode = 1;
inline constexpr int32_t kKindControl = 2;  // asked: any control (a container counts as one)
inline constexpr int32_t kKindButton = 3;
inline constexpr int32_t kKindCheckbox = 4;
inline constexpr int32_t kKindContainer = 5;        // asked: any container
inline constexpr int32_t kKindSecondContainer = 6;  // no engine class; a container for the family table
inline constexpr int32_t kKindFrame = 7;
inline constexpr int32_t kKindImage = 8;
inline constexpr int32_t kKindLabel = 9;
inline constexpr int32_t kKindSlider = 10;
inline constexpr int32_t kKindUse = 11;
inline constexpr int32_t kKindCursor = 12;
inline constexpr int32_t kKindCursorShape = 13;
inline constexpr int32_t kKindGroup = 14;  // asked: any group, a document included
inline constexpr int32_t kKindDocument = 15;
inline constexpr int32_t kKindKern = 16;
inline constexpr int32_t kKindCharInfo = 17;
inline constexpr int32_t kKindResource = 18;  // asked: any resource (18 to 24)
inline constexpr int32_t kKindAudioStream = 19;
inline constexpr int32_t kKindFont = 20;
inline constexpr int32_t kKindMusicPlayer = 21;
inline constexpr int32_t kKindMusicTrack = 22;
inline constexpr int32_t kKindSFX = 23;
inline constexpr int32_t kKindTexture = 24;
inline constexpr int32_t kKindDialog = 197;

// Every engine kind, for the uniqueness checks here and in the game's kind headers.
inline constexpr int32_t kEngineKinds[] = {
    kKindNode,        kKindControl, kKindButton,      kKindCheckbox,   kKindContainer, kKindSecondContainer,
    kKindFrame,       kKindImage,   kKindLabel,       kKindSlider,     kKindUse,       kKindCursor,
    kKindCursorShape, kKindGroup,   kKindDocument,    kKindKern,       kKindCharInfo,  kKindResource,
    kKindAudioStream, kKindFont,    kKindMusicPlayer, kKindMusicTrack, kKindSFX,       kKindTexture,
    kKindDialog,
};

// True when no number appears twice in `kinds`, and none of them appears in `others`.
constexpr bool xuiKindsUnique(std::span<const int32_t> kinds, std::span<const int32_t> others = {}) {
    for (size_t i = 0; i < kinds.size(); ++i) {
        for (size_t j = i + 1; j < kinds.size(); ++j)
            if (kinds[i] == kinds[j]) return false;
        for (int32_t other : others)
            if (kinds[i] == other) return false;
    }
    return true;
}

static_assert(xuiKindsUnique(kEngineKinds), "two engine kinds share a number");
