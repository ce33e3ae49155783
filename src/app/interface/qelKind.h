// The game's node kinds, 101 to 222: one number per game class, answered by its isKindOf besides
// its engine families. Here stand the kinds of the shell, the adventure and the hidden-object
// scenes, and those of the mini-games' nodes that the application finds by kind without knowing
// their classes (the screens' games the hint reads, the pieces the cursor picks, the final
// stages' puzzles); every other mini-game kind stands in its folder's numbers header
// (qel<Game>Numbers.h), inside the runs of its mode. The leave dialog answers the engine's dialog
// kind (197).
#pragma once
#include <cstdint>

#include "xuiKind.h"

inline constexpr int32_t kKindAllButton = 101;                    // allbutton
inline constexpr int32_t kKindClock = 102;                        // clock
inline constexpr int32_t kKindDialogImage = 103;                  // dialogimg
inline constexpr int32_t kKindEditBox = 104;                      // editbox
inline constexpr int32_t kKindEyeSpyAnimation = 105;              // eyespyanimation
inline constexpr int32_t kKindEyeSpyArea = 106;                   // eyespyarea
inline constexpr int32_t kKindEyeSpyImage = 107;                  // eyespyimage
inline constexpr int32_t kKindEyeSpyObjects = 108;                // eyespyobjects
inline constexpr int32_t kKindEyeSpyPlaylist = 109;               // eyespyplaylist
inline constexpr int32_t kKindEyeSpySet = 110;                    // eyespyset
inline constexpr int32_t kKindHint = 111;                         // ubhint
inline constexpr int32_t kKindSpotDiffGame = 114;                 // spotdiffgame
inline constexpr int32_t kKindTileGame = 115;                     // tilegame
inline constexpr int32_t kKindWordSearchGame = 128;               // wordsearchgame
inline constexpr int32_t kKindMatchThreeGame = 143;               // matchthreegame
inline constexpr int32_t kKindMahjongGame = 148;                  // mahjonggame
inline constexpr int32_t kKindBlockPuzzleGameBlock = 152;         // blockpuzzlegameblock
inline constexpr int32_t kKindSimonSaysGameObject = 155;          // simonsaysgameobject
inline constexpr int32_t kKindPlaceGame = 159;                    // placegame
inline constexpr int32_t kKindFinalPuzzle = 163;                  // finalpuzzle
inline constexpr int32_t kKindFinalPuzzleObject = 164;            // finalpuzzleobject
inline constexpr int32_t kKindFinalSilhouettePuzzleObject = 167;  // finalsilhouettepuzzleobject
inline constexpr int32_t kKindMidwayFinalPuzzle = 171;            // midwayfinalpuzzle
inline constexpr int32_t kKindFloatingPoints = 174;               // floatingpoints
inline constexpr int32_t kKindHScoreRow = 175;                    // hscorerow
inline constexpr int32_t kKindHScoreTable = 176;                  // hscoretable
inline constexpr int32_t kKindImageFader = 177;                   // imagefader
inline constexpr int32_t kKindJigSawGamePiece = 182;              // jswgamepiece
inline constexpr int32_t kKindJigSawGamePuzzle = 184;             // jswgamepuzzle
inline constexpr int32_t kKindJournal = 186;                      // journal
inline constexpr int32_t kKindJournalEntry = 187;                 // journalentry
inline constexpr int32_t kKindJournalPage = 188;                  // journalpage
inline constexpr int32_t kKindInteractiveSet = 189;               // interactiveset
inline constexpr int32_t kKindInteractiveItem = 190;              // (no element)
inline constexpr int32_t kKindInteractiveStartItem = 191;         // interactivestart
inline constexpr int32_t kKindInteractiveDragItem = 192;          // interactivedrag
inline constexpr int32_t kKindInteractiveEndItem = 193;           // interactiveend
inline constexpr int32_t kKindHiddenItem = 194;                   // hiddenitem
inline constexpr int32_t kKindSpecialItem2 = 195;                 // specialitem2
inline constexpr int32_t kKindSpecialItem1 = 196;                 // specialitem1
inline constexpr int32_t kKindLevel = 198;                        // level
inline constexpr int32_t kKindLevels = 199;                       // levels
inline constexpr int32_t kKindMission = 200;                      // mission
inline constexpr int32_t kKindMissions = 201;                     // missions
inline constexpr int32_t kKindListBox = 202;                      // listbox
inline constexpr int32_t kKindMainMenu = 203;                     // mainmenu
inline constexpr int32_t kKindMap = 204;                          // map
inline constexpr int32_t kKindMissionDialog = 205;                // missiondialog
inline constexpr int32_t kKindPauseButton = 206;                  // pausebutton
inline constexpr int32_t kKindPda = 207;                          // pda
inline constexpr int32_t kKindPlayerOnList = 208;                 // playeronlist
inline constexpr int32_t kKindPlayerProfile = 209;                // playerprofile
inline constexpr int32_t kKindQuitButton = 210;                   // quitbutton
inline constexpr int32_t kKindRadioButton = 211;                  // radiobutton
inline constexpr int32_t kKindSceneButton = 212;                  // scenebutton
inline constexpr int32_t kKindScore = 214;                        // score
inline constexpr int32_t kKindGameSlider = 215;                   // slider
inline constexpr int32_t kKindUnpauseHotSpot = 217;               // unpausehotspot
inline constexpr int32_t kKindWinContainer = 218;                 // wincontainer
inline constexpr int32_t kKindCluesFoundContainer = 219;          // cluesfoundcontainer
inline constexpr int32_t kKindMiniGameDoors = 221;                // minigamedoors
inline constexpr int32_t kKindUbImage = 222;                      // ubimage

// The kinds of the shell, the adventure and the hidden-object scenes. The mini-games' kinds are
// their modes' runs (qelMiniGameDescriptor::kinds), which hold the mini-game kinds above; the
// composition root checks every run against these.
inline constexpr int32_t kAppKinds[] = {
    kKindAllButton,
    kKindClock,
    kKindDialogImage,
    kKindEditBox,
    kKindEyeSpyAnimation,
    kKindEyeSpyArea,
    kKindEyeSpyImage,
    kKindEyeSpyObjects,
    kKindEyeSpyPlaylist,
    kKindEyeSpySet,
    kKindHint,
    kKindFloatingPoints,
    kKindHScoreRow,
    kKindHScoreTable,
    kKindImageFader,
    kKindJournal,
    kKindJournalEntry,
    kKindJournalPage,
    kKindInteractiveSet,
    kKindInteractiveItem,
    kKindInteractiveStartItem,
    kKindInteractiveDragItem,
    kKindInteractiveEndItem,
    kKindHiddenItem,
    kKindSpecialItem2,
    kKindSpecialItem1,
    kKindLevel,
    kKindLevels,
    kKindMission,
    kKindMissions,
    kKindListBox,
    kKindMainMenu,
    kKindMap,
    kKindMissionDialog,
    kKindPauseButton,
    kKindPda,
    kKindPlayerOnList,
    kKindPlayerProfile,
    kKindQuitButton,
    kKindRadioButton,
    kKindSceneButton,
    kKindScore,
    kKindGameSlider,
    kKindUnpauseHotSpot,
    kKindWinContainer,
    kKindCluesFoundContainer,
    kKindMiniGameDoors,
    kKindUbImage,
};

static_assert(xuiKindsUnique(kAppKinds, kEngineKinds), "two kinds share a number");
