// Match three as the application knows it: its play mode and screen, its nodes' kinds, its level
// files, its start and its panel, and its element table for the game's element factory.
#pragma once
#include "qelKind.h"
#include "qelMatchThreeElements.h"
#include "qelMiniGameDescriptor.h"
#include "qelScreens.h"

struct qelMatchThreeDescriptor {
    using Elements = qelMatchThreeElements;
    using Row = qelMiniGameStartRow;
    using S = Row::Switch;

    static constexpr int32_t kKinds[] = {kKindMatchThreeGame, kKindMatchThreeGameTile, kKindMatchThreeGameItem,
                                         kKindMatchThreeGameItemType, kKindMatchThreeGameBoard};
    // No how-to-play dialog: the game's own tutorial. The skip is offered outside a bonus run.
    static constexpr qelMiniGameDescriptor kModes[] = {{
        .mode = kModeMatchThree,
        .screen = kScreenMatchThree,
        .gameKind = kKindMatchThreeGame,
        .kinds = kKinds,
        .extension = u"mtg",
        .board = {.kind = kKindMatchThreeGameBoard},
        .start = Row{.music = Row::Music::kFadeOutOnChange,
                     .firstTime = &qelPlayerProfile::isFirstTimeMatchThreeGame,
                     .skipShown = S::kNotUnlimited,
                     .bonusLabels = S::kUnlimited,
                     .start = &qelStartMatchThree,
                     .panelExtras = &qelOfferShuffle,
                     .beginPlay = &qelBeginMatchThreePlay},
        .activation = {.hint = qelPanelActivation::kHintActive, .shuffle = true, .skip = true, .clock = true},
        .skip = &qelCompleteOnSkip,
        .pausesPieces = true,
    }};
};
