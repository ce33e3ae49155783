// Match one as the application knows it: its play mode and screen, its nodes' kinds, its start,
// and its element table for the game's element factory. It reads no level file, and activating it
// leaves its document and the panel as they are.
#pragma once
#include "qelMatchOneElements.h"
#include "qelMatchOneNumbers.h"
#include "qelMiniGameDescriptor.h"
#include "qelScreens.h"

struct qelMatchOneDescriptor {
    using Elements = qelMatchOneElements;
    using Row = qelMiniGameStartRow;

    // No how-to-play dialog; the doors open at the start. Entering it unloads every other game's
    // document, the scene's too.
    static constexpr qelMiniGameDescriptor kModes[] = {{
        .mode = kModeMatchOne,
        .screen = kScreenMatchOne,
        .gameKind = kKindMatchOneGame,
        .kinds = kMatchOneKinds,
        .start = Row{.doors = Row::Doors::kOpen,
                     .firstTime = &qelPlayerProfile::isFirstTimeMatchOneGame,
                     .skipEnabled = Row::Switch::kOn},
        .activation = {.node = false},
        .entry = {.unloads = qelModeUnloads::kSceneAndMiniGames},
    }};
};
