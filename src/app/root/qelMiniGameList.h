// The one list of the mini-game folders, each by its descriptor, in the element factory's order.
// Every table the application keeps of the mini-games is read from it: the modes' descriptors
// (installed for the application by install), and the factory's element tables (qelXMLExtension).
// Adding a mini-game is one line here: its descriptor in the list. The build includes every game
// folder's descriptor headers for it (qelMiniGameDescriptors.h, made by this folder's CMakeLists.txt).
#pragma once
#include "qelMiniGameDescriptors.h"
#include "qelMiniGameFolders.h"

using qelMiniGameList =
    qelMiniGameFolders<qelTileDescriptor, qelSpotDiffDescriptor, qelPlaceGameDescriptor, qelMatchTwoDescriptor,
                       qelMatchOneDescriptor, qelClickTwoDescriptor, qelBlockPuzzleDescriptor, qelWordSearchDescriptor,
                       qelMahjongDescriptor, qelJigSawDescriptor, qelMatchThreeDescriptor, qelSimonSaysDescriptor,
                       qelFinalPuzzleDescriptor, qelMidwayFinalPuzzleDescriptor>;

static_assert(qelMiniGameList::modesUnique(), "two mini-games share a mode, a screen or a level file extension");
static_assert(qelMiniGameList::unloadRanksUnique(),
              "a mode with a level board has no unload rank of its own, or one without a board has one");
static_assert(qelMiniGameList::numbersInRange(), "a mini-game's mode or screen number is none or negative");
static_assert(qelMiniGameList::clearOfShell(), "a mini-game takes a mode or screen of the shell's own");
static_assert(qelMiniGameList::startsOneWay(), "a mode has both the common start and a final stage's, or neither");
static_assert(qelMiniGameList::howToPlayIdsUnique(), "two how-to-play buttons share an id");
static_assert(qelDialogSlotsInSequence(qelMiniGameList::dialogs()),
              "the dialogs' slots have a gap or a repeat: a new game's dialog takes the slot after the last");
static_assert(qelMiniGameList::howToPlayClosable(), "a how-to-play dialog has no button that closes it");
static_assert(qelMiniGameList::howToPlayFlagged(), "a how-to-play dialog has no first-time flag that shows it");
static_assert(qelMiniGameList::kindsOwnTheirNodes(), "a mode's game node or level board kind is not among its kinds");
static_assert(xuiKindsUnique(qelMiniGameList::kinds(), kAppKinds) &&
                  xuiKindsUnique(qelMiniGameList::kinds(), kEngineKinds),
              "two kinds share a number");
