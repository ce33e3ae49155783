// The game's node kinds, 101 to 222: one number per game class, answered by its isKindOf besides
// its engine families. Every game folder takes its kinds from here, so that the application can
// find the nodes it drives by kind without knowing their classes. The leave dialog answers the
// engine's dialog kind (197).
#pragma once
#include <cstdint>

#include "xuiKind.h"

inline constexpr int32_t kKindAllButton = 101;                     // allbutton
inline constexpr int32_t kKindClock = 102;                         // clock
inline constexpr int32_t kKindDialogImage = 103;                   // dialogimg
inline constexpr int32_t kKindEditBox = 104;                       // editbox
inline constexpr int32_t kKindEyeSpyAnimation = 105;               // eyespyanimation
inline constexpr int32_t kKindEyeSpyArea = 106;                    // eyespyarea
inline constexpr int32_t kKindEyeSpyImage = 107;                   // eyespyimage
inline constexpr int32_t kKindEyeSpyObjects = 108;                 // eyespyobjects
inline constexpr int32_t kKindEyeSpyPlaylist = 109;                // eyespyplaylist
inline constexpr int32_t kKindEyeSpySet = 110;                     // eyespyset
inline constexpr int32_t kKindHint = 111;                          // ubhint
inline constexpr int32_t kKindSpotDiffObject = 112;                // spotdiffobject
inline constexpr int32_t kKindSpotDiffObjects = 113;               // spotdiffobjects
inline constexpr int32_t kKindSpotDiffGame = 114;                  // spotdiffgame
inline constexpr int32_t kKindTileGame = 115;                      // tilegame
inline constexpr int32_t kKindTileGameObject = 116;                // tilegameobject
inline constexpr int32_t kKindTileGameObjects = 117;               // tilegameobjects
inline constexpr int32_t kKindTileRotGame = 118;                   // tilerotgame
inline constexpr int32_t kKindTileRotGameObject = 119;             // tilerotgameobject
inline constexpr int32_t kKindTileRotGameObjects = 120;            // tilerotgameobjects
inline constexpr int32_t kKindTileSwapAndRotateGame = 121;         // tileswapandrotategame
inline constexpr int32_t kKindTileSwapAndRotateGameObject = 122;   // tileswapandrotategameobject
inline constexpr int32_t kKindTileSwapAndRotateGameObjects = 123;  // tileswapandrotategameobjects
inline constexpr int32_t kKindWordSearchGame = 128;                // wordsearchgame
inline constexpr int32_t kKindWordSearchGameTile = 129;            // wordsearchgametile
inline constexpr int32_t kKindWordSearchGameTiles = 130;           // wordsearchgametiles
inline constexpr int32_t kKindClickTwoGame = 131;                  // clicktwogame
inline constexpr int32_t kKindClickTwoGameTile = 132;              // clicktwogametile
inline constexpr int32_t kKindClickTwoGameItem = 133;              // clicktwogameitem
inline constexpr int32_t kKindClickTwoGameItemType = 134;          // clicktwogameitemtype
inline constexpr int32_t kKindClickTwoGameBoard = 135;             // clicktwogameboard
inline constexpr int32_t kKindMatchOneGame = 136;                  // matchonegame
inline constexpr int32_t kKindMatchOneGameTile = 137;              // matchonegametile
inline constexpr int32_t kKindMatchOneGameItem = 138;              // matchonegameitem
inline constexpr int32_t kKindMatchOneGameBoard = 139;             // matchonegameboard
inline constexpr int32_t kKindMatchTwoGame = 140;                  // matchtwogame
inline constexpr int32_t kKindMatchTwoGameTile = 141;              // matchtwogametile
inline constexpr int32_t kKindMatchTwoGameBoard = 142;             // matchtwogameboard
inline constexpr int32_t kKindMatchThreeGame = 143;                // matchthreegame
inline constexpr int32_t kKindMatchThreeGameTile = 144;            // matchthreegametile
inline constexpr int32_t kKindMatchThreeGameItem = 145;            // matchthreegameitem
inline constexpr int32_t kKindMatchThreeGameItemType = 146;        // matchthreegameitemtype
inline constexpr int32_t kKindMatchThreeGameBoard = 147;           // matchthreegameboard
inline constexpr int32_t kKindMahjongGame = 148;                   // mahjonggame
inline constexpr int32_t kKindMahjongGameBoard = 149;              // mahjonggameboard
inline constexpr int32_t kKindMahjongGameTilePiece = 150;          // mahjonggametilepiece
inline constexpr int32_t kKindBlockPuzzleGame = 151;               // blockpuzzlegame
inline constexpr int32_t kKindBlockPuzzleGameBlock = 152;          // blockpuzzlegameblock
inline constexpr int32_t kKindBlockPuzzleGameBoard = 153;          // blockpuzzlegameboard
inline constexpr int32_t kKindSimonSaysGame = 154;                 // simonsaysgame
inline constexpr int32_t kKindSimonSaysGameObject = 155;           // simonsaysgameobject
inline constexpr int32_t kKindSimonSaysGameObjects = 156;          // simonsaysgameobjects
inline constexpr int32_t kKindPlaceGameObject = 157;               // placegameobject
inline constexpr int32_t kKindPlaceGameObjects = 158;              // placegameobjects
inline constexpr int32_t kKindPlaceGame = 159;                     // placegame
inline constexpr int32_t kKindFinalPuzzle = 163;                   // finalpuzzle
inline constexpr int32_t kKindFinalPuzzleObject = 164;             // finalpuzzleobject
inline constexpr int32_t kKindFinalSilhouettePuzzle = 166;         // finalsilhouettepuzzle
inline constexpr int32_t kKindFinalSilhouettePuzzleObject = 167;   // finalsilhouettepuzzleobject
inline constexpr int32_t kKindFinalPuzzleScrollItemBox = 168;      // finalpuzzlescrollitembox
inline constexpr int32_t kKindFinalBlockPuzzleGame = 169;          // finalblockpuzzlegame
inline constexpr int32_t kKindFinalMahjongGame = 170;              // finalmahjonggame
inline constexpr int32_t kKindMidwayFinalPuzzle = 171;             // midwayfinalpuzzle
inline constexpr int32_t kKindMidwayFinalPuzzleTile = 172;         // midwayfinalpuzzletile
inline constexpr int32_t kKindMidwayFinalPuzzleChessPiece = 173;   // midwayfinalpuzzlechesspiece
inline constexpr int32_t kKindFloatingPoints = 174;                // floatingpoints
inline constexpr int32_t kKindHScoreRow = 175;                     // hscorerow
inline constexpr int32_t kKindHScoreTable = 176;                   // hscoretable
inline constexpr int32_t kKindImageFader = 177;                    // imagefader
inline constexpr int32_t kKindFinalJigSawGame = 178;               // finaljswgame
inline constexpr int32_t kKindFinalJigSawGamePiece = 179;          // finaljswgamepiece
inline constexpr int32_t kKindJigSawGame = 180;                    // jswgame
inline constexpr int32_t kKindJigSawGameScrollBox = 181;           // jswgamescrollbox
inline constexpr int32_t kKindJigSawGamePiece = 182;               // jswgamepiece
inline constexpr int32_t kKindJigSawGamePieceGroup = 183;          // (no element)
inline constexpr int32_t kKindJigSawGamePuzzle = 184;              // jswgamepuzzle
inline constexpr int32_t kKindJigSawImageInfo = 185;               // jswimageinfo
inline constexpr int32_t kKindJournal = 186;                       // journal
inline constexpr int32_t kKindJournalEntry = 187;                  // journalentry
inline constexpr int32_t kKindJournalPage = 188;                   // journalpage
inline constexpr int32_t kKindInteractiveSet = 189;                // interactiveset
inline constexpr int32_t kKindInteractiveItem = 190;               // (no element)
inline constexpr int32_t kKindInteractiveStartItem = 191;          // interactivestart
inline constexpr int32_t kKindInteractiveDragItem = 192;           // interactivedrag
inline constexpr int32_t kKindInteractiveEndItem = 193;            // interactiveend
inline constexpr int32_t kKindHiddenItem = 194;                    // hiddenitem
inline constexpr int32_t kKindSpecialItem2 = 195;                  // specialitem2
inline constexpr int32_t kKindSpecialItem1 = 196;                  // specialitem1
inline constexpr int32_t kKindLevel = 198;                         // level
inline constexpr int32_t kKindLevels = 199;                        // levels
inline constexpr int32_t kKindMission = 200;                       // mission
inline constexpr int32_t kKindMissions = 201;                      // missions
inline constexpr int32_t kKindListBox = 202;                       // listbox
inline constexpr int32_t kKindMainMenu = 203;                      // mainmenu
inline constexpr int32_t kKindMap = 204;                           // map
inline constexpr int32_t kKindMissionDialog = 205;                 // missiondialog
inline constexpr int32_t kKindPauseButton = 206;                   // pausebutton
inline constexpr int32_t kKindPda = 207;                           // pda
inline constexpr int32_t kKindPlayerOnList = 208;                  // playeronlist
inline constexpr int32_t kKindPlayerProfile = 209;                 // playerprofile
inline constexpr int32_t kKindQuitButton = 210;                    // quitbutton
inline constexpr int32_t kKindRadioButton = 211;                   // radiobutton
inline constexpr int32_t kKindSceneButton = 212;                   // scenebutton
inline constexpr int32_t kKindScore = 214;                         // score
inline constexpr int32_t kKindGameSlider = 215;                    // slider
inline constexpr int32_t kKindUnpauseHotSpot = 217;                // unpausehotspot
inline constexpr int32_t kKindWinContainer = 218;                  // wincontainer
inline constexpr int32_t kKindCluesFoundContainer = 219;           // cluesfoundcontainer
inline constexpr int32_t kKindMiniGameDoors = 221;                 // minigamedoors
inline constexpr int32_t kKindUbImage = 222;                       // ubimage

// The kinds of the shell, the adventure and the hidden-object scenes. The mini-games' kinds are
// listed by their descriptors (qelMiniGameDescriptor::kinds); the composition root checks the
// whole list against these.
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
