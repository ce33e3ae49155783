// The application shell: the one object through which the game runs. It owns the root document
// under which every shown document hangs, keeps a reference to every game node it drives, runs the
// screens, play modes, fades and the frame, and answers the main loop's work: input events, ticks,
// window notifications and quitting. It runs every operation of the application (qelApplication),
// which is all that the game classes see of it; the product's subclass customises the flow.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "qelApplication.h"
#include "qelBeneathPicture.h"
#include "qelDelayEvent.h"
#include "qelDialogRegistry.h"
#include "qelEvent.h"
#include "qelFadeDialogEvent.h"
#include "qelFadeScreenEvent.h"
#include "qelLevelFiles.h"
#include "qelLevelRecord.h"
#include "qelListBoxInterface.h"
#include "qelOptions.h"
#include "qelPlayerEntry.h"
#include "qelRunningLevel.h"
#include "qelSceneRecord.h"
#include "qelScreens.h"
#include "xmlAttributes.h"
#include "xuiCountdown.h"
#include "xuiDocument.h"
#include "xuiEvent.h"
#include "xuiTexture.h"
#include "zebPlatform.h"

class qelHiddenItem;
class qelHighScoreTableInterface;
class qelListBoxInterface;
class qelHintInterface;
class qelLevel;
class qelMissionLevels;
class qelMissions;
class qelEditBoxInterface;
class qelEyeSpyAreaInterface;
class qelMainMenuInterface;
class qelQuenthiraPlayerProfile;
class qelMapInterface;
class qelMiniGameDoorsInterface;
struct qelMiniGameStartRow;
class qelPdaInterface;
class qelWinContainerInterface;
class qelScoreInterface;
class qelSpecialItem1;
class qelSpecialItem2;
class qelEyeSpySet;
class qelDialogInterface;
class xuiCursor;
class xuiDialog;
class xuiDrawContext;
class xuiFont;
class xuiMusicPlayer;
class xuiNode;
class xuiXMLExtension;

class qelShell : public qelApplication {
public:
    qelShell();
    ~qelShell() override;
    qelShell(const qelShell &) = delete;
    qelShell &operator=(const qelShell &) = delete;

    // ---- The application's operations (qelApplication.h), in slot order, as the shell runs them.

    void unloadDocuments() override;
    qelLevel *findLevelByScene(const std::u16string &scene) override;
    void objectPlaced() override;
    void allObjectsPicked() override;
    void spotOrPlaceGameCompleted() override;
    void specialItem1Found(bool announce, qelSpecialItem1 *item) override;
    void specialItem1Picked(int32_t x, int32_t y, qelSpecialItem1 *item) override;
    void specialItem2Found(int32_t count, qelSpecialItem2 *item) override;
    void specialItem2Picked(int32_t x, int32_t y, qelSpecialItem2 *item) override;
    void hiddenItemFound(qelHiddenItem *item, int32_t count) override;
    void hiddenItemPicked(int32_t x, int32_t y) override;
    void unlockAchievement(int32_t achievement) override;
    void spareHookA() override;
    void finishScene() override;
    void miniGameCompleted() override;
    void resetSceneGames() override;
    void showNextLocation() override;
    void showLevelSummary() override;
    void setJournalEnabled(bool blocked) override;
    void completeMission() override;
    void openJournal(int32_t entry, bool flag) override;
    void closeJournal() override;
    void showJournalEntry(int32_t entry) override;
    void refreshJournal() override;
    bool isJournalOpen() override;
    bool spareHookB(int32_t a, int32_t b) override;
    void showSpecialItemDialog() override;
    void spareHookC() override;
    void spareHookD() override;
    void buttonClicked(const std::u16string &id) override;
    void createPlayer() override;
    void writeHighScoreRows(std::u16string &text) override;
    void eyeSpySetFound(qelEyeSpySet *set) override;
    void loadLevels(bool flag) override;
    void unloadLevels() override;
    void selectCurrentLevel(bool flag) override;
    void startBonusGame(bool flag) override;
    void selectBonusGameLevel() override;
    void showHowToPlayGame() override;
    void showEndMission() override;
    void introduceMap() override;
    void showEndMissionAnimation() override;
    void refreshPdaItems(int32_t mode) override;
    void closeMissionDialog() override;
    void restartGame() override;
    void showMidwayFinalPuzzleCompleted() override;
    void bonusLevelUnlockedClosed(bool flag) override;
    void showAchievementUnlocked(bool flag) override;
    void startUnlimitedMode() override;
    void startNextBonusGameLevel() override;
    // The map's highlight of the current level's location: its markers fade in and become
    // clickable. Nothing without the map or a current level.
    void highlightMap();
    // The device panel's journal button shown when the journal is available, faded to full.
    void bringJournalButtonBack();
    void startAdventure() override;
    void proceedAfterLevel() override;
    void spareHookE() override;
    void beginLevel(bool captureMode) override;
    void restartFinalPuzzle() override;
    void prepareMap() override;
    void prepareEyeSpyScene() override;
    std::u16string getLocationName() override;
    void setPdaForGame(int32_t mode, bool flag) override;
    void updateFrame() override;
    void findDialogs() override;
    void findJournal() override;
    void loadSplashScreens() override;
    int32_t nextSplashScreen() override;
    void screenFadeFinished(bool fadeIn) override;
    void showBeginLevel() override;
    void showBonusLevelUnlocked() override;

    // ---- Start, documents and configuration.

    // Reads "config.xml" from the executable's folder into the options and the digit-group
    // separator; a missing or broken file leaves every default. Never fails.
    void readConfig() override;
    // Reads the options file in the user's folder (made on first use).
    void readOptions() override;
    // A data file's name: unchanged from the archive, else a full path in the executable's folder.
    std::u16string dataFilePath(const std::u16string &name, bool fromArchive) const override;
    // The game's resource archive, in the data folder.
    static constexpr const char16_t *kArchiveFile = u"Quenthira5.z";
    // Standard error names the archive and the member of it that could not be read, before the
    // exception that this ends the game with.
    void reportUnreadMember(const std::u16string &member) const;
    // Reads the section "main" of "strings.xml" into the string table of the game's documents,
    // then the main document; throws Exception "string parser error" when the file does not parse.
    bool loadStrings() override;
    const xmlStringTable &strings() const { return m_strings; }
    // Starts the game once the display and audio are up; false stops the start-up.
    bool start() override;
    // The files of the user's folder besides the save files.
    static constexpr const char16_t *kOptionsFile = u"options.kqo";
    static constexpr const char16_t *kPlayerListFile = u"players.kqe";
    static constexpr const char16_t *kHighScoreFile = u"highscore.kqe";
    // Deletes what writes that never finished left in the user's folder: the temporary files
    // beside the options, the player list, the high scores and the save files; nothing else.
    void removeWriteLeftovers();
    // Loads a document through the common and the game's element factories, with the string
    // table; null when it cannot be read.
    xuiDocument *loadDocument(const std::u16string &name) override;
    // The game's element factory, registered after the common one in every load; set by the
    // program, which knows every game folder.
    using ExtensionFactory = xuiXMLExtension *(*)();
    static void setGameExtensionFactory(ExtensionFactory factory);
    // A new game element factory; null while none is set.
    static xuiXMLExtension *makeGameExtension();
    // Loads and binds the main document (unloading the previous one first).
    void setupMainDocument(const std::u16string &name) override;
    // The main document by its stored name, "envs.kqe" when none is stored.
    void loadMainDocument() override;
    void unloadMainDocument() override;
    void unloadSplashScreens() override;
    // Loads a mini-game level file for a play mode: the previous level is unloaded, the level's
    // board stands in the main document where the mode's placeholder board stood. Nothing
    // happens while the main document has no game node for the mode.
    void loadLevelDocument(int32_t mode, const std::u16string &path) override;
    // Puts the mode's placeholder board back and deletes its level.
    void unloadLevelDocument(int32_t mode) override;
    xuiNode *levelBoard(int32_t mode) const;
    xuiDocument *levelDocument(int32_t mode) const;
    // The spot-the-difference level of a scene; the game also takes the scene's name.
    void loadSpotDifferenceDocument(const std::u16string &name, const std::u16string &path) override;
    // A match-two level: the main board takes the level board's settings and cards. Nothing
    // happens without the game or the main board.
    void loadMatchTwoDocument(const std::u16string &path) override;
    // Deletes the main board's cards and the match-two level.
    void unloadMatchTwoGame() override;
    // The final stages: the children of the file's puzzle node move into the stage container of
    // the main document's puzzle; the unloads delete them again.
    void loadMidwayFinalDocument(const std::u16string &path) override;
    void loadFinalPuzzleDocument(const std::u16string &path) override;
    void unloadMidwayFinalPuzzle() override;
    void unloadFinalPuzzle() override;
    void unloadFinalSilhouettePuzzle() override;
    // Loads the file of a level's mini-game, chosen by the file's extension, and switches to its
    // screen; the spot-the-difference level takes the scene name. An unknown extension, or a
    // game the main document does not have, does nothing.
    void startMiniGameFile(const std::u16string &file, const std::u16string &spotScene);
    // The current level's mini-game: the profile's mini-game score back to 0 and its mini-game
    // flag set, then the level's "minigame" file (with its "std" scene). Nothing more without a
    // current level.
    void startLevelMiniGame() override;
    // The mode's level stands in the main document: its board taken out of its file (match two:
    // its cards in the main board).
    bool levelLoaded(int32_t mode) const;
    // The screen of the mode's level when it was loaded; otherwise the level named so goes with
    // a message on standard error and the map comes back.
    void showLoadedLevel(int32_t mode, const std::u16string &name);

    // ---- The mini-games' start and unload.

    // The start of a mini-game play mode by its row (qelMiniGameStartRow): the random seed, the
    // music, the game's own start, the doors, the device panel, the pause targets. Nothing
    // without the mode's game node or what its row needs besides.
    void startMiniGame(int32_t mode) override;
    // Unloads every document the mode does not use: the scene (but for the scene's mode), each
    // mini-game's level but the mode's own by the unload ranks of the descriptors (the jigsaw and
    // the final jigsaw keep each other), the final stages. Match one's document stays.
    void unloadOtherModeDocuments(int32_t mode);
    // The device panel at a mini-game's start: solve, shuffle, spare and map disabled and
    // hidden, menu and pause enabled and shown, the journal hidden, hint and skip as given.
    void arrangePdaForMiniGame(bool hintEnabled, bool hintShown, bool skipEnabled, bool skipShown);
    // The player skips the running mini-game: the skip button disabled, the skip penalty charged,
    // the game ended as won (match two's cards hidden, then miniGameCompleted). Nothing more in
    // a mode without a skip.
    void skipPuzzle();
    // Word search, match three and simon says hide their pieces while paused or covered, and
    // show them again; the other modes have nothing to hide.
    void setCurrentGamePaused(bool paused);
    // The current mission's first level, its scene buttons the only ones open on the map; past
    // the last mission, the final jigsaw is next.
    void selectCurrentMission() override;
    // After a player is chosen and after a mission summary: the current mission on the map, or
    // the final jigsaw, the final puzzle or the midway final puzzle, faded in.
    void enterAdventure() override;
    // The final jigsaw is solved: the final puzzle follows.
    void startFinalPuzzle() override;
    // The start of a final stage (the final jigsaw, the final silhouette puzzle, the final
    // puzzle, the midway final puzzle): the seed, the stage's music and flag, the stage's own
    // start, the device panel, the pause targets. Nothing without the stage or (but for the
    // final jigsaw) a profile.
    void startFinalStage(int32_t mode, int32_t previous) override;
    // The mission summary's mode: the panel's buttons off, the clock stopped, the summary's map
    // background of the current level shown.
    void enterMissionSummaryMode() override;
    // The doors over a mini-game have finished opening; true without doors.
    bool areMiniGameDoorsOpen() const override;
    // The device panel's hint and skip buttons enabled (the how-to-play dialog of spot the
    // difference or the place game closed).
    void offerHintAndSkip();

    // ---- Scenes.

    // "scene_" + name + ".kql", after unloading the current scene; an empty name only unloads.
    void loadScene(const std::u16string &name) override;
    // A scene file: its objects and playlist stand where the main document's placeholders stood,
    // its "@" references resolve in the scene's own section of "scene_" + name + ".xml" (throws
    // Exception "string parser error" when that does not parse). Nothing happens without the
    // hidden-object area and both placeholders.
    void loadSceneDocument(const std::u16string &name, const std::u16string &path) override;
    // Collects the scene's items still waiting in it, puts the placeholders back and deletes the
    // scene.
    void unloadScene() override;
    // The same without collecting: for a scene that could not be entered.
    void discardScene();
    // A scene button of the map: the scene's game by the game choice (0 hidden objects, 1 place
    // game, 2 spot the difference), loaded and switched to.
    void enterScene(const std::u16string &name) override;
    // The place game and the spot-the-difference game of a scene, from "place_" + name + ".pog"
    // and "spot_" + name + ".std".
    void loadPlaceGame(const std::u16string &name) override;
    void loadSpotDifference(const std::u16string &name) override;
    const std::u16string &sceneName() const override { return m_sceneName; }
    int32_t sceneGameChoice() const { return m_sceneGameChoice; }
    void setSceneGameChoice(int32_t choice) { m_sceneGameChoice = choice; }
    xuiDocument *sceneDocument() const { return m_scene.document; }

    // ---- Screens, modes and transitions.

    void setScreen(int32_t screen, bool captureMode) override;
    void setMode(int32_t mode) override;
    void showScreen(int32_t screen, float seconds, bool captureMode, qelFadeCallback callback = nullptr) override;
    void fadeOutScreen(int32_t screen, float seconds, qelFadeCallback callback = nullptr) override;
    void startScreenFade(float from, float to, float milliseconds, xuiNode *node, int32_t direction, bool captureMode,
                         qelFadeCallback callback = nullptr) override;
    // Opens a dialog with a fade of the given kind (its backdrop behaviour).
    void showDialog(xuiDialog *dialog, qelDialogFadeKind kind, float seconds,
                    qelFadeCallback callback = nullptr) override;
    // Closes a dialog, with a fade when seconds is above 0.
    void hideDialog(xuiDialog *dialog, float seconds, qelFadeCallback callback = nullptr) override;
    // The dialog opened in place whose picture is kept, closed with the picture put on the screen
    // and only what it lacks drawn by the document, when that is at most half the screen, instead
    // of the whole document drawn again; false, nothing done, for any other or while a fade draws
    // the frame.
    bool closeInPlace(xuiDialog *dialog) override;
    int32_t currentScreen() const { return m_currentScreen; }
    int32_t previousScreen() const { return m_previousScreen; }
    int32_t requestedScreen() const { return m_requestedScreen; }
    int32_t playMode() const override { return m_playMode; }
    // 0 none, 1 a dialog fades in, 2 the last fade-in has ended, 3 a dialog fades out.
    int32_t dialogTransition() const override { return m_dialogTransition; }
    // While above 0, a fade that is due holds still.
    float delayTimer() const { return m_delayTimer.left(); }
    void setDelayTimer(float seconds) { m_delayTimer.start(seconds); }
    bool inputBlocked() const { return m_inputBlocked; }
    qelFadeScreenEvent &screenFade() { return m_screenFade; }
    qelFadeDialogEvent &dialogFade() { return m_dialogFade; }

    // The frame hooks: the update hook runs after the update traversal; the render hook replaces
    // the normal rendering unless it answers true.
    using UpdateHook = void (*)(qelShell *owner, void *data, float dt);
    using RenderHook = bool (*)(xuiDrawContext &context, qelShell *owner, void *data, float dt);
    void setUpdateHook(UpdateHook hook, void *data);
    void setRenderHook(RenderHook hook, void *data);
    RenderHook renderHook() const { return m_renderHook; }
    static bool renderScreenCrossFade(xuiDrawContext &context, qelShell *app, void *event, float dt);
    static bool renderScreenFadeThroughBlack(xuiDrawContext &context, qelShell *app, void *event, float dt);
    static bool renderDialogFade(xuiDrawContext &context, qelShell *app, void *event, float dt);
    // Raises the device panel's bar 0 a moment after a scene has faded in, unless it is up.
    static void panelDelayHook(qelShell *app, void *event, float dt);
    static constexpr float kPanelRaiseSeconds = 0.25f;

    // ---- The frame, input and the window.

    void handleInput(const xuiEvent &event) override;
    // One frame.
    void tick() override;
    float frameTime() const { return m_frameTime; }
    // The cursor's shape for this frame, from the node under the pointer.
    void updateCursor();
    void pauseGame() override;
    void resumeGame() override;
    bool paused() const { return m_paused; }
    void setFullscreen(bool fullscreen) override;
    void setMusicTheme(int32_t theme) override;
    int32_t musicTheme() const { return m_musicTheme; }
    void fadeOutMusic() override;
    void stopTimeWarningSound() override;
    void showMenuDialog(bool open) override;
    // The main menu's create-player button while the player list is empty, else its
    // select-player button.
    void updatePlayerButtons() override;
    // The main menu's buttons for the current player's progress, or locked without one.
    void refreshMainMenuButtons() override;
    // Shows the first-time restart dialog while the player has not seen it.
    void showFirstTimeRestartGameOnce() override;
    // The select-player dialog's buttons enabled or disabled, the OK button by the list box's
    // selection, the list's arrows by its ends: needs the dialog registry.
    void enablePlayerSelection(bool enable) override;

    // ---- Dialogs and the panels in them.

    // A node of a dialog's overlay by id and kind; none without the dialog or the node.
    xuiNode *overlayNode(int32_t slot, const std::u16string &id, int32_t kind) const;

    // The dialog of a registry slot (qelDialogRegistry::Slot); none when the document lacks it.
    xuiDialog *dialog(int32_t slot) const override { return m_dialogs[slot]; }
    // The same dialog as the application sees its panels; none when absent.
    qelDialogInterface *dialogPanel(int32_t slot) const override { return m_dialogs.panel(slot); }
    // The instruction pages of the main menu and the help pages; true when the id was theirs.
    bool handleInstructionsButton(const std::u16string &id);
    bool handleHelpButton(const std::u16string &id);
    void handleFinalPuzzleButton(const std::u16string &id);
    // The new-player dialog's OK (or Enter in its name box): a name that is not blank and not
    // forbidden makes the new player, then goes on where the dialog was opened for; otherwise
    // the dialog stays open and says why.
    void acceptNewPlayerName();
    // Opens the new-player dialog with its name box emptied: over the select-player dialog, or
    // in its place with its backdrop.
    void showNewPlayerDialog(bool overSelectDialog);
    // The player list's selection one row up or down, the select-player buttons then refreshed.
    void scrollPlayerList(qelListBoxInterface::Direction direction);
    // The select-player dialog's two labels: shown when forced or when there are players.
    void showSelectPlayerLabels(bool force);
    // The main menu's welcome line and, without a player, its locked modes.
    void refreshMainMenu();
    // Whether a name, without its leading and trailing blanks, equals none of the forbidden names.
    bool isNameAllowed(const std::u16string &name) const;
    // The options dialog's sliders and checkboxes from the options record, and back.
    void fillOptionsDialog(xuiDialog *dialog);
    void applyOptionsDialog(xuiDialog *dialog);
    // The audio layer's volumes back to the options record's.
    void restoreVolumes();
    // The perfect-search and rank-up messages closed at once when open.
    void closeOpenResultDialogs();
    // The perfect-search and rank-up messages open in place, in the frame of the find or score
    // that opens them, and the all-found dialog is drawn in a frame of play held for it: what
    // their first drawing makes is made on entering the scene instead.
    void prepareResultDialogs();
    // The slot of the dialog allObjectsPicked opens for the player.
    virtual int32_t allObjectsPickedDialog() const;
    // The rank-up message opens in place over every game too: its first drawing is made ahead on
    // entering one.
    void prepareRankUpDialog();
    void prepareDialog(int32_t slot);
    // A how-to-play opens as the entry's fade ends and is drawn in its own fade's first frame:
    // its frames' copies and the fade's layer for its panel are made in the entry instead.
    void prepareHowToPlay(int32_t slot);
    // The help page of the play mode, when it has one.
    void showHelpForMode();
    void showRestartUnlimitedDialog(bool bonusGame);
    // The falling-tile games: no move is left; the game inactive under "matchThreeGameNoMoreMovesDlg".
    void showMatchThreeNoMoreMoves() override;
    // Simon says: "simonSaysCorrectDlg" after a round repeated in full, "simonSaysTryAgainDlg"
    // after a wrong pad, each opened with its own animation (nothing without the dialog); whether
    // the "correct" dialog is still open.
    void showSimonSaysCorrect() override;
    void showSimonSaysTryAgain() override;
    bool isSimonSaysCorrectShown() const override;
    // The no-more-moves dialog's OK: a new board for the game of the play mode.
    void dealAfterNoMoreMoves();
    // Match three's help balloon "match3_help_db1" (or "match3_help_db2" for the second page)
    // shown beside a point, kept on the screen, its arrow pointing at it; or hidden.
    void showMatchThreeHelp(bool show, int32_t x, int32_t y, bool second) override;
    // The panel's shuffle in match three, charged in an unlimited run.
    void shuffleMatchThree();
    // Match three's screen has faded in: the panel's buttons enabled unless the tutorial runs,
    // the tutorial not offered again, the game active, its start sound.
    void startMatchThreePlay() override;
    void updateRankAfterMatchThree() override {
        if (m_profile) updateRank();
    }
    void updateRankAfterMatchTwo() override {
        if (m_profile) updateRank();
    }
    void updateRankAfterJigSaw() override {
        if (m_profile) updateRank();
    }
    void showRestartGameDialog();
    // The next-location dialog's button appears a moment after the dialog, fading in.
    void startNextLocationButtonDelay();
    void showNextLocationButton();

    // ---- The running game under a dialog.

    // The game's document takes input and animates again (true), or stops (false).
    void setGameActive(bool active) override;
    // The game's pieces hidden while a dialog covers them: the map's scene buttons, the scene's
    // items, the pieces of the games that hide them when paused.
    void coverGame(bool covered) override;
    // The device panel's buttons all enabled or disabled together (each remembering its state),
    // the hint and map buttons only where allowed.
    void setPdaButtonsEnabled(bool enable, bool hintAllowed, bool mapAllowed) override;
    // Solving is allowed once no object is left to find: the solve button shows and is enabled.
    void updateSolveButton() override;
    // The score pop-ups directly under the main document hidden or shown (frozen: their update
    // bit, else their render bit).
    void setScorePopupsHidden(bool hidden, bool frozen) override;

    // ---- Game hooks: what the game's nodes call through their owner.

    // Whether the current player plays an unlimited run.
    bool inUnlimitedMode() const override;
    // Before a random-click penalty: answers whether it may be charged. The first time for a
    // player the warning shows instead; without a player it may always be charged.
    bool showRandomClickingWarningOnce() override;
    // The level clock near its end, in the story only: level 3 the time-warning dialog, levels
    // 2, 4 and 1 its sounds.
    void clockWarning(int32_t level) override;
    // The level clock ran out (not in an unlimited run): the lost dialog of the play mode.
    void showGameLost() override;
    // A perfect search: the clock stops, the player's counts, the dialog unless another result
    // is open.
    void awardPerfectSearch() override;
    // A stage of the final block puzzle solved: the stage's dialog (the registry slot of the
    // helper) opens with its own animation and the delay timer goes back to 0; nothing without
    // the dialog.
    void showFinalPuzzleStage1Complete() override;
    void showFinalPuzzleStage2Complete() override;
    void showFinalPuzzleStage3Complete() override;
    void showFinalPuzzleStage4Complete() override;
    void showFinalPuzzleStageComplete(int32_t slot);
    // A level of a match-three, click-two or mahjong game won, and the end of an unlimited run.
    void bonusGameLevelWon() override;
    void showFinishUnlimited() override;
    // The player's rank from the score keeper's total, in the story only; a higher one shows
    // the rank-up dialog.
    void updateRank() override;
    void showRankUp() override;
    // The hidden-object scene's hooks: an object of a set found (a whole set lowers the
    // location's counter of an unlimited run; the whole list found ends the scene's input and
    // the panel's, and in the story collects the scene's items); the first-time how-to-play
    // dialog once the list is shown; the first-time hint notice when the player has been idle;
    // the hidden special items' notice.
    void eyeSpyObjectFound(qelEyeSpySet *set) override;
    // The end of a story scene: every special and hidden item still waiting in the scene is
    // collected (told as found, not announced) and hidden; the panel's item icons follow.
    void collectSceneItems() override;
    void showHowToPlayEyeSpyOnce() override;
    void showHowToPlayMidwayFinalPuzzle() override;
    // The final stages' how-to-play dialogs, shown every time: the final jigsaw's, and the final
    // puzzle's of a stage (0 to 2; the last also changes the music).
    void showHowToPlayFinalJigSaw() override;
    void showHowToPlayFinalPuzzle(int32_t stage) override;
    // The end of the story's sound, the final puzzle's.
    void playFinalPuzzleSound() override;
    void showEyeSpyHintOnce() override;
    void showFindHiddenSpecialItems() override;
    // A restarted game begins again: the clock, the score and the player's progress back to 0.
    void resetProgressForRestart() override;
    // The mahjong game's pair count after a removal or a shuffle: the player's "objects" and
    // the device panel's count.
    void mahjongBoardCleared() override;
    // In mahjong: the faces shuffled (the device panel's button, the no-more-moves dialog's
    // OK), the shuffle's penalty charged.
    void shuffleMahjong();
    // The mahjong game's tiles fade in (after its help, or at once).
    void beginMahjongPlay() override;

    // ---- The level flow: the results of a level and of a mission.

    // The player's best rank and best total from the score, the game into the high-score table,
    // the high-score file written. Nothing without a player.
    void submitScore() override;
    // The level's time from the device panel's clock into the player's level and total time, and
    // the level's time bonus. Nothing without the clock.
    void recordLevelTime() override;
    // The time bonus of a level: the whole seconds left of the limit times the bonus per second
    // (0 in relaxed mode); both times are cut to whole seconds first.
    static int32_t levelTimeBonus(float limit, float levelTime, bool relaxed, int32_t bonusPerSecond);
    void showMissionSummary() override;
    // When the mission summary has faded out: the next mission's first level on the map.
    void startNextMission() override;
    // Back to the map after a level of an unlimited run, its best score kept.
    void finishUnlimitedLevel() override;
    // One more scene finished, with the achievements it brings.
    void countFinishedScene() override;
    // A skipped match-two game: the main board's cards hidden, then the game counts as won.
    void completeMatchTwoGame() override;
    // Whether both special-item counts have reached their goals.
    bool allSpecialItemsCollected() const override;
    // The current location's scene button shows the objects left to find there.
    void updateLocationSceneButton() override;
    qelLevel *currentLevel() const override { return m_currentLevel; }
    qelMissions *missions() const { return m_missions; }
    qelMissionLevels *levelList() const { return m_levelList; }

    // ---- Players and saves.

    // The current player's profile, in the save document; null without a player.
    qelQuenthiraPlayerProfile *profile() const override { return m_profile; }
    // Saves the current player to its file in the user's folder, with the running level folded
    // in first (storeLevel: also the level's score and time); nothing without a player, and
    // nothing for a profile whose file name is not a save file's. A failed write is said on
    // standard error and the game goes on with the previous file in place.
    void savePlayer(bool storeLevel) override;
    // Folds the running level into the profile and writes the save file at the path; false when
    // the write failed.
    bool writePlayerFile(const std::u16string &path, bool storeLevel);
    // A file of the user's folder through the element factories, without a string table (an '@'
    // in a player's name stays text) and without external entities; null when it does not load.
    xuiDocument *loadUserDocument(const std::u16string &path);
    // A save file of the user's folder: only a name save<digits>.kqe is read, and the profile in
    // it takes that name as its file name whatever the file says. Null when the name is refused
    // or the file does not load (standard error then says why).
    xuiDocument *loadPlayerDocument(const std::u16string &fileName);
    // The save file name of a new player: the next number's, past every name a player entry
    // holds already (an entry can outlive its file when the game stopped while making it).
    std::u16string newSaveFileName();
    // The spot-the-difference states of the save document into the profile, story or unlimited.
    void readStdLists(bool unlimited);
    // The find records of the save document replace the scene control's of that mode, when the
    // document has them and the scene control exists.
    void readPickedList(bool unlimited);
    // Reads "players.kqe" from the user's folder into the player entries and the list box, then
    // loads the default player. A damaged file is kept aside and the list starts empty.
    void readPlayerList() override;
    // Writes "players.kqe" from the player entries; a failure is said on standard error.
    void writePlayerList() override;
    const std::vector<qelPlayerEntry> &playerEntries() const { return m_playerEntries; }
    // Makes the player of that save file current (after unloading the current one). Only a save
    // file name of the user's folder is loaded; with the map, the profile becomes live in the
    // game's nodes and the main menu greets the player.
    void loadPlayer(const std::u16string &fileName) override;
    // Makes the current profile live: its rank table, under the map.
    void activateProfile() override;
    // Takes the profile off the map and deletes the save document with it: no current player.
    void unloadPlayer() override;
    // The profile leaves the map (before the map goes, or the player does).
    void takeProfileOffMap();
    // Fills the high-score table from the user's "highscore.kqe" or, when that is missing or
    // damaged (a damaged one is kept aside), from the archive's, which is then written to the
    // user's folder at once. Nothing without a table.
    void loadHighScores() override;
    // Writes the user's "highscore.kqe" from the table; nothing without a table.
    void saveHighScores() override;
    // The player of the list box's selected row becomes current and the default player.
    void selectPlayer();
    // Deletes the player of the list box's selected row: the save file (a file already missing
    // counts as deleted), the player's high-score rows, the entry and the row.
    void deletePlayer() override;

    // ---- Folders, options, display.

    const std::u16string &executableFolder() const { return m_executableFolder; }
    const std::u16string &dataFolder() const { return m_dataFolder; }
    void setFolders(std::u16string executableFolder, std::u16string dataFolder);
    const std::u16string &fileVersion() const { return m_fileVersion; }
    void setFileVersion(std::u16string text) { m_fileVersion = std::move(text); }
    qelOptions &options() { return m_options; }
    const qelOptions &options() const override { return m_options; }

    zebDisplay *display() const { return m_display; }
    void setDisplay(zebDisplay *display) { m_display = display; }
    // The texture over the display's current render target (the screen image).
    xuiTexture *screenTexture() const { return m_screenTexture.get(); }
    void takeScreenTexture();
    // The document every shown document hangs under.
    xuiDocument &rootDocument() { return m_rootDocument; }

    bool quitRequested() const { return m_quit; }
    void requestQuit() override { m_quit = true; }

    // ---- References bound from the documents (null when absent).

    xuiNode *mainDocumentRoot() const { return m_mainDocument; }
    xuiNode *mainMenuNode() const { return m_mainMenu; }
    // The level result panels: 0 "wincontainer" (level summary), 1 "wincontainer2" (mission
    // summary); none outside or when missing.
    qelWinContainerInterface *winContainer(int32_t index) const;
    xuiMusicPlayer *musicPlayer() const { return m_musicPlayer; }
    xuiCursor *cursor() const override { return m_cursor; }
    xuiNode *minimizeNode() const { return m_minimize; }
    xuiDocument *splashDocument() const { return m_splashDocument; }
    qelScoreInterface *scoreKeeper() const { return m_scoreKeeper; }
    qelHintInterface *hintButton() const { return m_hintButton; }
    // The device panel; null when the main document has none.
    qelPdaInterface *devicePanel() const override { return m_pda; }
    qelMapInterface *map() const override { return m_map; }
    // The main document's match-two board, which a match-two level's cards join.
    xuiNode *matchTwoBoard() const override { return m_matchTwoBoard; }

protected:
    // The end of the story: the score keeper's total to 0 (counted down or at once), the
    // player's name, the end-mission dialog with its picture hidden until its animation, and
    // the main document's mission dialog hidden with it when asked.
    void openEndMission(bool countUp, bool missionDialogHidden);
    // The player's story back to its first mission and level, the game counted as played.
    void restartStory();
    // The all-objects-picked dialog: the delay before it and its fade, the base's and the product's.
    static constexpr float kAllPickedDelay = 0.8f;
    static constexpr float kAllPickedFade = 0.2f;
    // One id of the button dispatch and its action.
    struct ButtonAction {
        std::u16string_view id;
        void (*run)(qelShell &app);
    };
    // The dispatch's own ids before the page handlers, and after them and the how-to-play buttons.
    static std::span<const ButtonAction> buttonsBeforePages();
    static std::span<const ButtonAction> buttonsAfterPages();
    // The how-to-play buttons: the scene's, then the mini-games' (qelHowToPlayButtons); true when
    // the id was one of them.
    bool closeHowToPlay(const std::u16string &id);
    // The update hook that reveals the next-location dialog's button after its delay.
    static void nextLocationDelayHook(qelShell *app, void *event, float dt);

    // The node shown for a screen, null when the screen has none or it is not loaded.
    xuiNode *screenNode(int32_t screen) const;
    // The node of a play mode's document, null for modes without one.
    xuiNode *modeDocument(int32_t mode) const;
    void leaveMode(int32_t mode, int32_t next);
    // The device panel shown or hidden with everything under it.
    void showDevicePanel(bool shown);
    // Leaving spot the difference: the differences chosen and found go into the profile for the
    // scene, and the game stops.
    void keepSpotDiffProgress();
    void enterMode(int32_t mode, int32_t previous);
    // One update pass with the last frame time, after a mode switch and before its fade-in.
    void updatePass();
    // The music theme of a move to the map.
    int32_t mapMusicTheme() const;
    // Ends a screen or dialog fade still running, as if its time had run out.
    void finishRunningFade();
    // Ends the screen fade: the node back, input free, the screen told, then the callback. A
    // cross-fade that left its node on the screen leaves the document to draw only what differs.
    void finishScreenFade();
    // What the cross-fade's node changed since its frame drew it, as the document will draw it.
    xuiRectList changedSinceShown();
    // The document's dirty region made what it draws beside the node, and the node's changes.
    void drawBesideNode(const xuiNode *node, const xuiRectList &changed);
    // Ends the dialog fade: the node and the backdrop back, input free, the callback. A fade that
    // ran to its end in this hook's frame over the picture it kept leaves the screen showing the
    // document but for its changes since and the dialog's area, which the next frame draws.
    void finishDialogFade();
    // The picture a dimming fade ended over, put back on the screen at the next frame's start
    // before anything draws there; with a hook running instead, the document is drawn whole.
    void putPictureBack();
    // At the end of a dialog's fade in that left its picture on the screen, but for the dialog's
    // layer over it: the dialog's area is drawn again from the dialog on, over the picture, which
    // the next drawing of the document on the screen puts back there (putPictureUnderDialog).
    // False, and nothing done, for a dialog that is no control.
    bool keepPictureUnderDialog(xuiNode *dialog);
    // Before the document draws on the screen: the picture back under the dialog, as
    // keepPictureUnderDialog asked; when a hook draws the frame first, the area drawn whole
    // instead.
    void putPictureUnderDialog();
    // The dialog fade's picture drawn on the screen over the area.
    void putPictureOnScreen(const xuiRect &area);
    // Ends the fade when its value has reached its end.
    bool holdForDelay(float dt);
    void startDialogFade(xuiDialog *dialog, float seconds, qelFadeCallback callback);
    // The dialog fade's picture of the document as it stands, drawn onto the screen and copied
    // (`fromScreen`) or drawn into the picture itself.
    void drawDialogPicture(xuiTexture *picture, bool fromScreen);
    // The node of the screen fade ending in this hook's frame when the picture holds it as a
    // drawing of the whole document there would and nothing drawn before it draws; null
    // otherwise, and after the first call.
    xuiNode *nodeDrawnIn(const xuiTexture *picture);
    // An opened dialog without an underlay whose shade covers the whole screen has the picture
    // of what its closing shows kept in the fade's picture (qelBeneathPicture); any other drops it.
    void keepBeneath(xuiDialog *dialog);
    // After a frame that drew `drawn` pixels of the document: quiet frames draw that picture.
    void drawBeneath(int64_t drawn);
    // The areas the document has to draw again for this frame so far (the whole screen when it
    // is laid over), its controls' own changes gathered into them.
    xuiRectList pendingAreas();
    // Opens the dialog of the slot in place, over the play, keeping what its closing shows.
    void openInPlace(int32_t slot);
    void bindMainDocument();
    // The device panel: its relaxed look, its score keeper as the application's, the penalty
    // pop-ups' places.
    void bindDevicePanel(xuiNode *node);
    // Parses a document through the common and the game's element factories, with a string
    // table when one is given (a user file: external entities refused); null when the name is
    // empty or the file cannot be read.
    xuiDocument *parseDocument(const std::u16string &name, const xmlStringTable *strings, bool userFile = false);
    // The level record of a mode, the table grown first to hold it.
    qelLevelRecord &levelRecord(int32_t mode);
    // The level record of a mode; an empty one for a mode past the table.
    const qelLevelRecord &levelOf(int32_t mode) const;
    // Unloads a mode's level: out of the main board for the mode whose levels merge into it, else
    // its level document.
    void unloadLevelOfMode(int32_t mode);
    void loadLevelInto(qelLevelRecord &level, const qelLevelBoard &board, const std::u16string &path);
    static void unloadLevelFrom(qelLevelRecord &level);
    // A final stage's file: the children of its node of the puzzle's kind move into the stage
    // container of the main document's puzzle. Answers the file's root.
    xuiDocument *loadStageDocument(xuiNode *puzzle, const std::u16string &stageId, int32_t kind,
                                   const std::u16string &path);
    // The scene's objects and playlist out of the main document, the scene deleted.
    void unloadSceneFrom(qelSceneRecord &scene);
    void prepareSceneItems(const std::u16string &name);
    void clearMainDocumentReferences();
    // What the running level holds for the fold of a save, from the nodes that exist.
    qelRunningLevel runningLevel() const;
    void drawVersion(xuiDrawContext &context);
    // Whether every frame draws the version over the screen.
    bool drawsVersion() const { return m_showVersion && m_debugFont; }
    void setMinimizeShown(bool shown);
    // Keeps the splash document's pictures the product shows: "distributor", "publisher", the
    // "title" container with "titleback" and "titleoverlay"; the two logos centred.
    void bindProductSplashScreens();
    xuiNode *pick(int32_t x, int32_t y, bool &throughUse);
    // The end of the map's fade-in: the first-time, bonus, achievement or new-mission dialogs,
    // else the map shows where the player is.
    void arriveOnMap();
    // The end of the map's fade-out toward a scene: the scene loads and fades in. A scene that
    // fails to load is said on standard error and the map comes back.
    void enterSceneFromMap();
    // The next mission's first level as the current one, its scene button the only one enabled,
    // the story's scene lists emptied.
    void startMissionInStory();
    // The device panel's three bars down at once.
    void lowerAllBars();
    bool miniGameStartable(int32_t mode, const qelMiniGameStartRow &row) const;
    void playMiniGameMusic(const qelMiniGameStartRow &row);
    void arrangePdaForStart(int32_t mode, const qelMiniGameStartRow &row, xuiNode *game, bool firstTime);
    // Where a player's adventure resumes: the level summary's end, the mission summary's end,
    // a final stage, or the level's step.
    void resumeAdventure();
    // The pause button's and the unpause hot spot's frozen screen.
    void setPauseTargets(xuiNode *target);
    // The pause button's pause screen shown or hidden.
    void setPauseOverlayShown(bool shown);
    // The scene's shown list entries hidden (a paused scene) or shown again.
    void setSceneListHidden(bool hidden);
    // Once a mini-game's screen has faded in: the doors that its start closed open, and the
    // game's how-to-play dialog shows while the player has not seen it.
    void miniGameScreenShown();
    // The hidden-object area as the application drives it; null without one.
    qelEyeSpyAreaInterface *eyeSpyArea() const;
    // The end of the title's fade-in: its pictures join the root document, the title holds.
    void showTitlePictures();
    // The end of the title's fade-out: the main menu fades in.
    void enterMainMenuFromTitle();

    // 1. Texts.
    std::u16string m_executableFolder;
    std::u16string m_dataFolder;
    std::u16string m_mainDocumentName;
    std::u16string m_fileVersion;
    // 2. Options.
    qelOptions m_options;
    // 3. Saves.
    int32_t m_nextSaveNumber = 0;
    // The players of "players.kqe", in its order (the list box's rows stand in the same order).
    std::vector<qelPlayerEntry> m_playerEntries;
    // The current profile, owned by the save document: the loaded save file's root, or for a
    // player made in this run the profile itself. The profile is taken off the map before the
    // save document goes.
    qelQuenthiraPlayerProfile *m_profile = nullptr;
    std::unique_ptr<xuiNode> m_saveDocument;
    // Set while a new player is made: the save does not fold the running level in.
    bool m_creatingPlayer = false;
    // The finds of the running scene visit that a save has already folded into the profile.
    int32_t m_foldedFinds = 0;
    // 4. Play state.
    int32_t m_currentScreen = 0;
    int32_t m_previousScreen = 0;
    int32_t m_requestedScreen = 0;
    int32_t m_playMode = 0;
    int32_t m_musicTheme = 0;
    // 5. Strings.
    xmlStringTable m_strings;
    // 6. Flags.
    bool m_showVersion = true;
    bool m_cursorPicking = true;
    bool m_quit = false;
    bool m_paused = false;
    bool m_inputBlocked = false;
    bool m_newPlayerFromList = false;
    bool m_newPlayerThenOptions = false;
    bool m_solveAllowed = false;
    bool m_rankingsLoaded = false;
    bool m_mapAfterSummary = false;
    bool m_pendingDeactivation = false;
    bool m_summaryTransfer = false;
    bool m_journalAvailable = false;
    // The device panel has kept its labels' texts as loaded.
    bool m_pdaLabelsTaken = false;
    // 7. Dialog transition state.
    int32_t m_dialogTransition = 0;
    // 8. The scene to load when the hidden-object screen is entered, and the game a scene
    // button opens.
    std::u16string m_sceneName;
    int32_t m_sceneGameChoice = 0;
    // 9. Timers.
    xuiCountdown m_delayTimer;
    float m_frameTime = 0.0f;
    // 10. Levels: the levels document (owned, deleted by unloadLevels), its missions record, the
    // level list being played (the current mission, or an unlimited run's list) and its level.
    xuiDocument *m_levelsDocument = nullptr;
    qelMissions *m_missions = nullptr;
    qelMissionLevels *m_levelList = nullptr;
    qelLevel *m_currentLevel = nullptr;
    // 11. References into the documents.
    xuiNode *m_mainDocument = nullptr;
    xuiNode *m_minimize = nullptr;
    xuiMusicPlayer *m_musicPlayer = nullptr;
    xuiCursor *m_cursor = nullptr;
    xuiNode *m_mainMenu = nullptr;
    qelMainMenuInterface *m_mainMenuInterface = nullptr;
    qelListBoxInterface *m_playerListBox = nullptr;
    qelHighScoreTableInterface *m_highScoreTable = nullptr;
    qelEditBoxInterface *m_editBox = nullptr;
    qelMapInterface *m_map = nullptr;
    std::array<qelWinContainerInterface *, 2> m_winContainers{};
    xuiNode *m_missionSummary = nullptr;
    qelScoreInterface *m_scoreKeeper = nullptr;
    qelHintInterface *m_hintButton = nullptr;
    qelPdaInterface *m_pda = nullptr;
    qelMiniGameDoorsInterface *m_doors = nullptr;
    xuiFont *m_debugFont = nullptr;
    xuiDocument *m_splashDocument = nullptr;
    xuiNode *m_distributorSplash = nullptr;
    xuiNode *m_publisherSplash = nullptr;
    xuiNode *m_titlesSplash = nullptr;
    xuiNode *m_titleSplash = nullptr;
    xuiNode *m_titleBack = nullptr;
    xuiNode *m_titleOverlay = nullptr;
    // The uses that show the title's pictures in the root document (owned by it).
    std::vector<xuiNode *> m_titleUses;
    // The game node of each screen from the map on, by screen number, bound by kind. Made as long
    // as the screens known when the shell is built; binding the main document sizes it again to
    // the installed list's (qelScreenCount).
    std::vector<xuiNode *> m_screenNodes = std::vector<xuiNode *>(qelScreenCount());
    // The level of each mini-game play mode, by mode number; grown by levelRecord to hold a mode.
    std::vector<qelLevelRecord> m_levels = std::vector<qelLevelRecord>(qelModeCount());
    // The main document's match-two board, which a match-two level's cards join.
    xuiNode *m_matchTwoBoard = nullptr;
    qelSceneRecord m_scene;
    // The files of the two final stages, without the children moved into the stages (owned).
    xuiDocument *m_midwayDocument = nullptr;
    xuiDocument *m_finalPuzzleDocument = nullptr;
    // 12. The dialog registry.
    qelDialogRegistry m_dialogs;
    // 13. The root document.
    xuiDocument m_rootDocument;
    // 14. Display.
    zebDisplay *m_display = nullptr;
    std::unique_ptr<xuiTexture> m_screenTexture;
    // Whether the screen shows the document as it last drew it, with nothing drawn over it.
    bool m_screenShowsDocument = false;
    // Where the picture goes back on the screen before the document draws there next.
    xuiRect m_pictureUnderDialog;
    // Whether a render hook is drawing this frame on the screen.
    bool m_hookDrawing = false;
    // 15. Frame hooks.
    UpdateHook m_updateHook = nullptr;
    RenderHook m_renderHook = nullptr;
    qelShell *m_hookOwner = nullptr;
    void *m_updateData = nullptr;
    void *m_renderData = nullptr;
    // 16. Transitions.
    qelFadeDialogEvent m_dialogFade{0.0f, 1.0f, 500.0f, nullptr};
    qelFadeScreenEvent m_screenFade;
    qelDelayEvent m_delay;
    qelBeneathPicture m_beneath;
    // Whether the next screen fade's end opens a dialog over its node (a mini-game's how-to-play).
    bool m_dialogAtFadeEnd = false;
    // While the end of a screen fade in its hook's frame runs, its node when the fade drew it into
    // the dialog fade's picture.
    xuiNode *m_nodeInPicture = nullptr;
    // Whether the next frame puts the dialog fade's picture back on the screen (putPictureBack).
    bool m_pictureBack = false;
    // What changed before the kept dialog began to close, in the update that closes it.
    xuiRectList m_changedBeforeClosing;
    // The tick count of the last frame (0 before the first).
    uint32_t m_lastTicks = 0;
    bool m_ticksStarted = false;
};
