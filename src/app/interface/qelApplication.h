// The application as every game class reaches it through its owner pointer (qelOwned): the
// virtual operations through which the product's subclass customises the flow, in slot order,
// then the public operations the game classes and the other parts of the program call. This
// class holds no fields, so the public operations are virtual too: each does nothing here and
// answers as the shell does without its references (null, false, 0; the doors open, a penalty
// allowed), and a game's library links no code of the shell. The shell (qelShell) holds the
// application's fields and runs every operation; a test stands in for it with a subclass of
// this class that writes down what its game calls.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "qelDialogFadeKind.h"
#include "qelEvent.h"
#include "qelOptions.h"

class qelEyeSpySet;
class qelHiddenItem;
class qelLevel;
class qelMapInterface;
class qelQuenthiraPlayerProfile;
class qelPdaInterface;
class qelDialogInterface;
class qelSpecialItem1;
class qelSpecialItem2;
class xuiCursor;
class xuiDialog;
class xuiDocument;
class xuiNode;
struct xuiEvent;

// Searches under a root, depth first; a null root finds nothing.
xuiNode *qelFindFirstNode(int32_t kind, xuiNode *root);
xuiNode *qelFindNode(const std::u16string &id, int32_t kind, xuiNode *root);
void qelFindAllNodes(int32_t kind, std::vector<xuiNode *> &list, xuiNode *root);
// Takes a node out of its container or group parent, not deleted; nothing without a parent.
void qelDetachNode(xuiNode *node);
// Takes the first node of a kind (or the puzzle with an id) under a root out of its container or
// group parent and returns it, not deleted; null when there is none.
xuiNode *qelDetachFirstNodeOfKind(xuiNode *root, int32_t kind);
xuiNode *qelDetachPuzzleById(xuiNode *root, const std::u16string &id);
// Puts a node in the place of another in the other's container parent; nothing without both or
// when the parent is not a container.
void qelReplaceNode(xuiNode *standing, xuiNode *replacement);
// A node taken out of a file goes: the placeholder stands in its place again, the node is
// deleted and the reference becomes null. Nothing when the reference is null.
void qelPutPlaceholderBack(xuiNode *&taken, xuiNode *placeholder);

// The digit-group separator of every score text: "," until the configuration file is read.
extern std::u16string theDigitGroupSeparator;
// The prefix of the game's element factory and of saved elements: "qz".
extern std::u16string theXMLExtensionName;

class qelApplication {
public:
    qelApplication() = default;
    virtual ~qelApplication() = default;
    qelApplication(const qelApplication &) = delete;
    qelApplication &operator=(const qelApplication &) = delete;

    // ---- The virtual operations, in slot order.

    // Unloads every document: the games, the splash screens, the main document.
    virtual void unloadDocuments() {}
    // The level record of a scene; null in the base.
    virtual qelLevel *findLevelByScene(const std::u16string &) { return nullptr; }
    // A findable object was placed: one object less, the panel's counts, the rank.
    virtual void objectPlaced() {}
    // Every object of the scene was picked: its dialog, by the run and the sets found.
    virtual void allObjectsPicked() {}
    // A spot-the-difference or place game ended: a 1 s delay, then, unless in those two modes,
    // miniGameCompleted.
    virtual void spotOrPlaceGameCompleted() {}
    virtual void specialItem1Found(bool, qelSpecialItem1 *) {}
    virtual void specialItem1Picked(int32_t, int32_t, qelSpecialItem1 *) {}
    virtual void specialItem2Found(int32_t, qelSpecialItem2 *) {}
    virtual void specialItem2Picked(int32_t, int32_t, qelSpecialItem2 *) {}
    virtual void hiddenItemFound(qelHiddenItem *, int32_t) {}
    virtual void hiddenItemPicked(int32_t, int32_t) {}
    virtual void unlockAchievement(int32_t) {}
    virtual void spareHookA() {}
    // The scene is done: nothing in the base; the product moves on to the level's mini-game, the
    // next level or the map.
    virtual void finishScene() {}
    // A level's mini-game won: the next level of the list (or the final stages), the clue
    // dialog; nothing without a profile and a current level.
    virtual void miniGameCompleted() {}
    // The level's games back to their start: the spot-the-difference and place games reset, the
    // map shown after the level summary.
    virtual void resetSceneGames() {}
    virtual void showNextLocation() {}
    // The level's time and score recorded and its summary dialog shown over the inactive game;
    // nothing without the dialog, a profile and the device panel.
    virtual void showLevelSummary() {}
    // True blocks the journal's input, false gives it back.
    virtual void setJournalEnabled(bool) {}
    virtual void completeMission() {}
    virtual void openJournal(int32_t, bool) {}
    virtual void closeJournal() {}
    virtual void showJournalEntry(int32_t) {}
    virtual void refreshJournal() {}
    virtual bool isJournalOpen() { return false; }
    virtual bool spareHookB(int32_t, int32_t) { return false; }
    virtual void showSpecialItemDialog() {}
    virtual void spareHookC() {}
    virtual void spareHookD() {}
    // A game button with a value was clicked: the button dispatch, the first action whose id
    // matches runs; an id without one does nothing.
    virtual void buttonClicked(const std::u16string &) {}
    // Creates a player from the name in the new-player dialog's name box (blanks trimmed), with
    // the next save file, as the new default player, and saves it.
    virtual void createPlayer() {}
    // Appends the whole text of the high-score file to the text: nothing in the base, the
    // product writes the table's rows.
    virtual void writeHighScoreRows(std::u16string &) {}
    virtual void eyeSpySetFound(qelEyeSpySet *) {}
    virtual void loadLevels(bool) {}
    virtual void unloadLevels() {}
    virtual void selectCurrentLevel(bool) {}
    // Starts the bonus game's click-two run: nothing in the base; the product's needs a profile.
    virtual void startBonusGame(bool) {}
    // The scene of the player's bonus level, in the list's play order, as the scene name.
    virtual void selectBonusGameLevel() {}
    // The first look at the map's dialog, every time; the end of the story (the score to 0 at
    // once, the end-mission dialog, then its animation).
    virtual void showHowToPlayGame() {}
    virtual void showEndMission() {}
    // First sight of the map: the how-to-play dialog on the first game, the current level's
    // location highlighted, the map seen. Nothing without a profile.
    virtual void introduceMap() {}
    virtual void showEndMissionAnimation() {}
    virtual void refreshPdaItems(int32_t) {}
    virtual void closeMissionDialog() {}
    // The profile back to mission 1, level 1; nothing without a profile.
    virtual void restartGame() {}
    virtual void showMidwayFinalPuzzleCompleted() {}
    virtual void bonusLevelUnlockedClosed(bool) {}
    virtual void showAchievementUnlocked(bool) {}
    virtual void startUnlimitedMode() {}
    virtual void startNextBonusGameLevel() {}
    // Starts or resumes the adventure for the current player; without one, the new-player dialog.
    virtual void startAdventure() {}
    virtual void proceedAfterLevel() {}
    virtual void spareHookE() {}
    // After the level summary: nothing without the device panel and a profile.
    virtual void beginLevel(bool) {}
    virtual void restartFinalPuzzle() {}
    virtual void prepareMap() {}
    virtual void prepareEyeSpyScene() {}
    // The current level's location name; empty without a current level.
    virtual std::u16string getLocationName() { return {}; }
    virtual void setPdaForGame(int32_t, bool) {}
    // The product's game logic of each frame.
    virtual void updateFrame() {}
    // Binds the dialog registry from the main document.
    virtual void findDialogs() {}
    virtual void findJournal() {}
    // Loads "splashscreens.xui" and binds its pictures; throws when it is missing.
    virtual void loadSplashScreens() {}
    // The splash screen that follows the current one (0 when none is left).
    virtual int32_t nextSplashScreen() { return 0; }
    // The end of a screen fade: what the current screen does next.
    virtual void screenFadeFinished(bool) {}
    // The next level's dialog, its line for the level or for the last one.
    virtual void showBeginLevel() {}
    virtual void showBonusLevelUnlocked() {}

    // ---- Small hooks of the mini-games and the final stages.

    // The doors over a mini-game have finished opening; true without doors.
    virtual bool areMiniGameDoorsOpen() const { return true; }
    // The mahjong game's pair count after a removal or a shuffle: into the profile's objects
    // counter, which the device panel shows.
    virtual void mahjongBoardCleared() {}
    // A stage of the final block puzzle solved: its dialog opens (nothing without it).
    virtual void showFinalPuzzleStage1Complete() {}
    virtual void showFinalPuzzleStage2Complete() {}
    virtual void showFinalPuzzleStage3Complete() {}
    virtual void showFinalPuzzleStage4Complete() {}
    // Simon says: whether the "correct" dialog is open, and its opening after a round repeated
    // in full.
    virtual bool isSimonSaysCorrectShown() const { return false; }
    virtual void showSimonSaysCorrect() {}

    // ---- Start, configuration and documents.

    // Reads "config.xml" from the executable's folder into the options and the digit-group
    // separator; a missing or broken file leaves every default. Never fails.
    virtual void readConfig() {}
    // Reads the options file in the user's folder (made on first use).
    virtual void readOptions() {}
    virtual const qelOptions &options() const {
        static const qelOptions kDefaults;
        return kDefaults;
    }
    // Reads the string table of the game's documents, then the main document.
    virtual bool loadStrings() { return false; }
    // A data file's name: unchanged from the archive, else a full path in the executable's folder.
    virtual std::u16string dataFilePath(const std::u16string &, bool) const { return {}; }
    // Starts the game once the display and audio are up; false stops the start-up.
    virtual bool start() { return false; }
    // Loads a document through the element factories, with the string table; null when it
    // cannot be read.
    virtual xuiDocument *loadDocument(const std::u16string &) { return nullptr; }
    // Loads and binds the main document (unloading the previous one first); the main document by
    // its stored name.
    virtual void setupMainDocument(const std::u16string &) {}
    virtual void loadMainDocument() {}
    virtual void unloadMainDocument() {}
    virtual void unloadSplashScreens() {}

    // ---- Levels, scenes and the mini-games' start and unload.

    // A mini-game level file for a play mode, standing in the main document where the mode's
    // placeholder board stood; and back.
    virtual void loadLevelDocument(int32_t, const std::u16string &) {}
    virtual void unloadLevelDocument(int32_t) {}
    virtual void loadSpotDifferenceDocument(const std::u16string &, const std::u16string &) {}
    virtual void loadMatchTwoDocument(const std::u16string &) {}
    virtual void unloadMatchTwoGame() {}
    virtual void loadMidwayFinalDocument(const std::u16string &) {}
    virtual void loadFinalPuzzleDocument(const std::u16string &) {}
    virtual void unloadMidwayFinalPuzzle() {}
    virtual void unloadFinalPuzzle() {}
    virtual void unloadFinalSilhouettePuzzle() {}
    // The current level's mini-game, from the level's "minigame" file.
    virtual void startLevelMiniGame() {}
    // The start of a mini-game play mode, and of a final stage.
    virtual void startMiniGame(int32_t) {}
    virtual void startFinalStage(int32_t, int32_t) {}
    // The final jigsaw is solved: the final puzzle follows.
    virtual void startFinalPuzzle() {}
    virtual void enterMissionSummaryMode() {}
    // The current mission's first level on the map; the adventure entered after a player is
    // chosen and after a mission summary.
    virtual void selectCurrentMission() {}
    virtual void enterAdventure() {}
    // A scene file, after unloading the current scene, and its two games; a scene button of the
    // map opens the scene's game by the game choice.
    virtual void loadScene(const std::u16string &) {}
    virtual void loadSceneDocument(const std::u16string &, const std::u16string &) {}
    virtual void unloadScene() {}
    virtual void loadPlaceGame(const std::u16string &) {}
    virtual void loadSpotDifference(const std::u16string &) {}
    virtual void enterScene(const std::u16string &) {}
    // The scene to load when the hidden-object screen is entered; empty before one.
    virtual const std::u16string &sceneName() const {
        static const std::u16string kNone;
        return kNone;
    }
    virtual qelLevel *currentLevel() const { return nullptr; }
    // The map, and the main document's match-two board, which a match-two level's cards join.
    virtual qelMapInterface *map() const { return nullptr; }
    virtual xuiNode *matchTwoBoard() const { return nullptr; }

    // ---- Screens, modes, dialogs and the frame.

    virtual void setScreen(int32_t, bool) {}
    virtual void setMode(int32_t) {}
    virtual int32_t playMode() const { return 0; }
    virtual void showScreen(int32_t, float, bool, qelFadeCallback = nullptr) {}
    virtual void fadeOutScreen(int32_t, float, qelFadeCallback = nullptr) {}
    virtual void startScreenFade(float, float, float, xuiNode *, int32_t, bool, qelFadeCallback = nullptr) {}
    // Opens a dialog with a fade of the given kind (its backdrop behaviour); closes one, with a
    // fade when seconds is above 0.
    virtual void showDialog(xuiDialog *, qelDialogFadeKind, float, qelFadeCallback = nullptr) {}
    virtual void hideDialog(xuiDialog *, float, qelFadeCallback = nullptr) {}
    // A dialog opened in place that closes by itself at the end of its time: true when the
    // application closed it (deactivate), with the picture it kept of what the closing shows.
    virtual bool closeInPlace(xuiDialog *) { return false; }
    // 0 none, 1 a dialog fades in, 2 the last fade-in has ended, 3 a dialog fades out.
    virtual int32_t dialogTransition() const { return 0; }
    // The dialog of a registry slot (qelDialogRegistry::Slot), and the same dialog as the
    // application sees its panels; none when the document lacks it.
    virtual xuiDialog *dialog(int32_t) const { return nullptr; }
    virtual qelDialogInterface *dialogPanel(int32_t) const { return nullptr; }
    virtual void handleInput(const xuiEvent &) {}
    // One frame.
    virtual void tick() {}
    virtual void pauseGame() {}
    virtual void resumeGame() {}
    virtual void setFullscreen(bool) {}
    virtual void setMusicTheme(int32_t) {}
    virtual void fadeOutMusic() {}
    virtual void stopTimeWarningSound() {}
    virtual void showMenuDialog(bool) {}
    virtual void requestQuit() {}
    virtual xuiCursor *cursor() const { return nullptr; }
    // The device panel; null when the main document has none.
    virtual qelPdaInterface *devicePanel() const { return nullptr; }

    // ---- The running game under a dialog.

    // The game's document takes input and animates again (true), or stops (false).
    virtual void setGameActive(bool) {}
    // The game's pieces hidden while a dialog covers them.
    virtual void coverGame(bool) {}
    // The device panel's buttons all enabled or disabled together (each remembering its state),
    // the hint and map buttons only where allowed.
    virtual void setPdaButtonsEnabled(bool, bool, bool) {}
    // Solving is allowed once no object is left to find: the solve button shows and is enabled.
    virtual void updateSolveButton() {}
    // The score pop-ups directly under the main document hidden or shown.
    virtual void setScorePopupsHidden(bool, bool) {}

    // ---- Dialog helpers.

    // The main menu's create-player or select-player button, and its buttons for the current
    // player's progress.
    virtual void updatePlayerButtons() {}
    virtual void refreshMainMenuButtons() {}
    // The select-player dialog's buttons enabled or disabled.
    virtual void enablePlayerSelection(bool) {}
    // The end of an unlimited run: its dialog over the inactive game.
    virtual void showFinishUnlimited() {}

    // ---- Game hooks: what the game's nodes call through their owner.

    // Whether the current player plays an unlimited run.
    virtual bool inUnlimitedMode() const { return false; }
    // Before a random-click penalty: answers whether it may be charged (the warning shows
    // instead the first time for a player).
    virtual bool showRandomClickingWarningOnce() { return true; }
    // The level clock near its end, and run out.
    virtual void clockWarning(int32_t) {}
    virtual void showGameLost() {}
    virtual void awardPerfectSearch() {}
    // The player's rank from the score keeper's total, in the story only.
    virtual void updateRank() {}
    virtual void updateRankAfterMatchThree() {}
    virtual void updateRankAfterMatchTwo() {}
    virtual void updateRankAfterJigSaw() {}
    virtual void showRankUp() {}
    // The hidden-object scene's hooks.
    virtual void eyeSpyObjectFound(qelEyeSpySet *) {}
    virtual void collectSceneItems() {}
    // The once-only help and the final stages' how-to-play dialogs.
    virtual void showHowToPlayEyeSpyOnce() {}
    virtual void showEyeSpyHintOnce() {}
    virtual void showFindHiddenSpecialItems() {}
    virtual void showFirstTimeRestartGameOnce() {}
    virtual void showHowToPlayMidwayFinalPuzzle() {}
    virtual void showHowToPlayFinalJigSaw() {}
    virtual void showHowToPlayFinalPuzzle(int32_t) {}
    virtual void playFinalPuzzleSound() {}
    // A restarted game begins again: the clock, the score and the player's progress back to 0.
    virtual void resetProgressForRestart() {}
    // The falling-tile games: no move is left.
    virtual void showMatchThreeNoMoreMoves() {}
    // Match three's help balloon beside a point, or hidden.
    virtual void showMatchThreeHelp(bool, int32_t, int32_t, bool) {}
    // Simon says: the "try again" dialog after a wrong pad.
    virtual void showSimonSaysTryAgain() {}
    // A match-three, click-two or mahjong level is won: outside a bonus-game run,
    // miniGameCompleted; in a run, the run's score kept, the clock stopped and the next-level
    // dialog shown, or the run's end after its last level.
    virtual void bonusGameLevelWon() {}
    // Once the game's screen has faded in: the mahjong game's tiles fade in; match three's panel
    // and tutorial, its start sound.
    virtual void beginMahjongPlay() {}
    virtual void startMatchThreePlay() {}

    // ---- The level flow.

    virtual void submitScore() {}
    virtual void recordLevelTime() {}
    virtual void showMissionSummary() {}
    virtual void startNextMission() {}
    virtual void finishUnlimitedLevel() {}
    virtual void countFinishedScene() {}
    // A skipped match-two game: its cards hidden, then miniGameCompleted.
    virtual void completeMatchTwoGame() {}
    virtual bool allSpecialItemsCollected() const { return false; }
    virtual void updateLocationSceneButton() {}

    // ---- Players and saves.

    // The current player's profile; null without a player.
    virtual qelQuenthiraPlayerProfile *profile() const { return nullptr; }
    virtual void savePlayer(bool) {}
    virtual void readPlayerList() {}
    virtual void writePlayerList() {}
    virtual void loadPlayer(const std::u16string &) {}
    virtual void activateProfile() {}
    virtual void unloadPlayer() {}
    virtual void deletePlayer() {}
    virtual void loadHighScores() {}
    virtual void saveHighScores() {}
};
