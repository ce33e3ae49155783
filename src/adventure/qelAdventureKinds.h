// The node kinds of the adventure's menus and controls. Each class answers its own kind
// besides its engine families; the numbers are shared with the saved and packed documents'
// element factory, so they never change. The leave dialog answers the engine's dialog kind.
#pragma once
#include "xuiKind.h"

inline constexpr int32_t kKindAllButton = 101;
inline constexpr int32_t kKindDialogImage = 103;
inline constexpr int32_t kKindImageFader = 177;
inline constexpr int32_t kKindMainMenu = 203;
inline constexpr int32_t kKindPauseButton = 206;
inline constexpr int32_t kKindQuitButton = 210;
inline constexpr int32_t kKindRadioButton = 211;
inline constexpr int32_t kKindGameSlider = 215;
inline constexpr int32_t kKindUnpauseHotSpot = 217;
inline constexpr int32_t kKindUbImage = 222;

inline constexpr int32_t kAdventureKinds[] = {
    kKindAllButton,   kKindDialogImage, kKindImageFader,   kKindMainMenu,       kKindPauseButton,
    kKindQuitButton,  kKindRadioButton, kKindGameSlider,   kKindUnpauseHotSpot, kKindUbImage,
};

static_assert(xuiKindsUnique(kAdventureKinds, kEngineKinds), "an adventure kind repeats a number");
