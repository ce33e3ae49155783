// The application: the one object through which the game runs. It owns the root document under
// which every shown document hangs, keeps a reference to every game node it drives, runs the
// screens, play modes, fades and the frame, and answers the main loop's work: input events,
// ticks, window notifications and quitting. Every game class reaches it through its owner
// pointer (qelOwned); the product's subclass customises the flow through the virtual operations.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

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
#include "xmlAttributes.h"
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
    qelApplication();
    virtual ~qelApplication();
    qelApplication(const qelApplication &) = delete;
    qelApplication &operator=(const qelApplication &) = delete;

    // ---- The virtual operations, in slot order. "Not built yet" marks an operation whose game
    // comes later: until then it checks the references it would use, finds none and does nothing.

    // Unloads every document: the games, the splash screens, the main document.
    virtual void unloadDocuments();
    // The level record of a scene; null in the base.
    virtual qelLevel *findLevelByScene(const std::u16string &scene);
    // A findable object was placed: one object less, the panel's counts, the rank.
    virtual void objectPlaced();
    // Every object of the scene was picked: its dialog, by the run and the sets found.
    virtual void allObjectsPicked();
    // A spot-the-difference or place game ended: a 1 s delay, then, unless in those two modes,
    // miniGameCompleted.
    virtual void spotOrPlaceGameCompleted();
    virtual void specialItem1Found(bool announce, qelSpecialItem1 *item);
    virtual void specialItem1Picked(int32_t x, int32_t y, qelSpecialItem1 *item);
    virtual void specialItem2Found(int32_t count, qelSpecialItem2 *item);
    virtual void specialItem2Picked(int32_t x, int32_t y, qelSpecialItem2 *item);
    virtual void hiddenItemFound(qelHiddenItem *item, int32_t count);
    virtual void hiddenItemPicked(int32_t x, int32_t y);
    virtual void unlockAchievement(int32_t achievement);
    virtual void spareHookA();
    // The scene is done: not built yet (adventure flow).
    virtual void finishScene();
    // A level's mini-game won: the next level of the list (or the final stages), the clue
    // dialog; nothing without a profile and a current level.
    virtual void miniGameCompleted();
    // Not built yet (level flow): nothing without the scene's games.
    virtual void resetSceneGames();
    virtual void showNextLocation();
    // Not built yet (level flow): nothing without the level summary dialog and a profile.
    virtual void showLevelSummary();
    // True blocks the journal's input, false gives it back.
    virtual void setJournalEnabled(bool blocked);
    virtual void completeMission();
    virtual void openJournal(int32_t entry, bool flag);
    virtual void closeJournal();
    virtual void showJournalEntry(int32_t entry);
    virtual void refreshJournal();
    virtual bool isJournalOpen();
    virtual bool spareHookB(int32_t a, int32_t b);
    virtual void showSpecialItemDialog();
    virtual void spareHookC();
    virtual void spareHookD();
    // A game button with a value was clicked: the button dispatch. Not built yet: a click with
    // no action yet is reported on standard error.
    virtual void buttonClicked(const std::u16string &id);
    // Creates a player from the name in the new-player dialog's name box (blanks trimmed), with
    // the next save file, as the new default player, and saves it.
    virtual void createPlayer();
    // Appends the whole text of the high-score file to the text: nothing in the base, the
    // product writes the table's rows.
    virtual void writeHighScoreRows(std::u16string &text);
    virtual void eyeSpySetFound(qelEyeSpySet *set);
    virtual void loadLevels(bool flag);
    virtual void unloadLevels();
    virtual void selectCurrentLevel(bool flag);
    // Not built yet (adventure flow): nothing without a profile.
    virtual void startBonusGame(bool flag);
    // The scene of the player's bonus level, in the list's play order, as the scene name.
    virtual void selectBonusGameLevel();
    // The first look at the map's dialog, every time; the end of the story (the score to 0 at
    // once, the end-mission dialog, then its animation).
    virtual void showHowToPlayGame();
    virtual void showEndMission();
    // First sight of the map: the how-to-play dialog on the first game, the current level's
    // location highlighted, the map seen. Nothing without a profile.
    virtual void introduceMap();
    virtual void showEndMissionAnimation();
    virtual void refreshPdaItems(int32_t mode);
    virtual void closeMissionDialog();
    // The profile back to mission 1, level 1; nothing without a profile.
    virtual void restartGame();
    virtual void showMidwayFinalPuzzleCompleted();
    // A stage of the final block puzzle solved: its dialog opens (nothing without it).
    virtual void showFinalPuzzleStage1Complete();
    virtual void showFinalPuzzleStage2Complete();
    virtual void showFinalPuzzleStage3Complete();
    virtual void showFinalPuzzleStage4Complete();
    virtual void bonusLevelUnlockedClosed(bool flag);
    virtual void showAchievementUnlocked(bool flag);
    virtual void startUnlimitedMode();
    virtual void startNextBonusGameLevel();
    // A match-three or click-two level is won: outside a bonus-game run, miniGameCompleted; in a
    // run, the run's score kept, the clock stopped and the next-level dialog shown, or the run's
    // end after its last level.
    virtual void bonusGameLevelWon();
    // The end of an unlimited run: its dialog over the inactive game; the run is to start again.
    void showFinishUnlimited();
    // The map's highlight of the current level's location: its markers fade in and become
    // clickable. Nothing without the map or a current level.
    void highlightMap();
    // The device panel's journal button shown when the journal is available, faded to full.
    void bringJournalButtonBack();
    // Starts or resumes the adventure for the current player; without one, the new-player dialog.
    virtual void startAdventure();
    virtual void proceedAfterLevel();
    virtual void spareHookE();
    // After the level summary: nothing without the device panel and a profile.
    virtual void beginLevel(bool captureMode);
    virtual void restartFinalPuzzle();
    virtual void prepareMap();
    virtual void prepareEyeSpyScene();
    // The current level's location name; empty without a current level.
    virtual std::u16string getLocationName();
    virtual void setPdaForGame(int32_t mode, bool flag);
    // The product's game logic of each frame.
    virtual void updateFrame();
    // Binds the dialog registry from the main document.
    virtual void findDialogs();
    virtual void findJournal();
    // Loads "splashscreens.xui" and binds its pictures; throws when it is missing.
    virtual void loadSplashScreens();
    // The splash screen that follows the current one (0 when none is left).
    virtual int32_t nextSplashScreen();
    // The end of a screen fade: what the current screen does next.
    virtual void screenFadeFinished(bool fadeIn);
    // The next level's dialog, its line for the level or for the last one.
    virtual void showBeginLevel();
    virtual void showBonusLevelUnlocked();

    // ---- Start, documents and configuration.

    // Reads "config.xml" from the executable's folder into the options and the digit-group
    // separator; a missing or broken file leaves every default. Never fails.
    void readConfig();
    // Reads the options file in the user's folder (made on first use).
    void readOptions();
    // A data file's name: unchanged from the archive, else a full path in the executable's folder.
    std::u16string dataFilePath(const std::u16string &name, bool fromArchive) const;
    // The game's resource archive, in the data folder.
    static constexpr const char16_t *kArchiveFile = u"Quenthira5.z";
    // Standard error names the archive and the member of it that could not be read, before the
    // exception that this ends the game with.
    void reportUnreadMember(const std::u16string &member) const;
    // Reads the section "main" of "strings.xml" into the string table of the game's documents,
    // then the main document; throws Exception "string parser error" when the file does not parse.
    bool loadStrings();
    const xmlStringTable &strings() const { return m_strings; }
    // Starts the game once the display and audio are up; false stops the start-up.
    bool start();
    // The files of the user's folder besides the save files.
    static constexpr const char16_t *kOptionsFile = u"options.kqo";
    static constexpr const char16_t *kPlayerListFile = u"players.kqe";
    static constexpr const char16_t *kHighScoreFile = u"highscore.kqe";
    // Deletes what writes that never finished left in the user's folder: the temporary files
    // beside the options, the player list, the high scores and the save files; nothing else.
    void removeWriteLeftovers();
    // Loads a document through the common and the game's element factories, with the string
    // table; null when it cannot be read.
    xuiDocument *loadDocument(const std::u16string &name);
    // The game's element factory, registered after the common one in every load; set by the
    // program, which knows every game folder.
    using ExtensionFactory = xuiXMLExtension *(*)();
    static void setGameExtensionFactory(ExtensionFactory factory);
    // A new game element factory; null while none is set.
    static xuiXMLExtension *makeGameExtension();
    // Loads and binds the main document (unloading the previous one first).
    void setupMainDocument(const std::u16string &name);
    // The main document by its stored name, "envs.kqe" when none is stored.
    void loadMainDocument();
    void unloadMainDocument();
    void unloadSplashScreens();
    // Loads a mini-game level file for a play mode: the previous level is unloaded, the level's
    // board stands in the main document where the mode's placeholder board stood. Nothing
    // happens while the main document has no game node for the mode.
    void loadLevelDocument(int32_t mode, const std::u16string &path);
    // Puts the mode's placeholder board back and deletes its level.
    void unloadLevelDocument(int32_t mode);
    xuiNode *levelBoard(int32_t mode) const;
    xuiDocument *levelDocument(int32_t mode) const;
    // The spot-the-difference level of a scene; the game also takes the scene's name.
    void loadSpotDifferenceDocument(const std::u16string &name, const std::u16string &path);
    // A match-two level: the main board takes the level board's settings and cards. Nothing
    // happens without the game or the main board.
    void loadMatchTwoDocument(const std::u16string &path);
    // Deletes the main board's cards and the match-two level.
    void unloadMatchTwoGame();
    // The final stages: the children of the file's puzzle node move into the stage container of
    // the main document's puzzle; the unloads delete them again.
    void loadMidwayFinalDocument(const std::u16string &path);
    void loadFinalPuzzleDocument(const std::u16string &path);
    void unloadMidwayFinalPuzzle();
    void unloadFinalPuzzle();
    void unloadFinalSilhouettePuzzle();
    // Loads the file of a level's mini-game, chosen by the file's extension, and switches to its
    // screen; the spot-the-difference level takes the scene name. An unknown extension, or a
    // game the main document does not have, does nothing.
    void startMiniGameFile(const std::u16string &file, const std::u16string &spotScene);
    // The current level's mini-game: the profile's mini-game score back to 0 and its mini-game
    // flag set, then the level's "minigame" file (with its "std" scene). Nothing more without a
    // current level.
    void startLevelMiniGame();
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
    void startMiniGame(int32_t mode);
    // Unloads every document the mode does not use: the scene (but for the scene's mode), each
    // mini-game's level but the mode's own (the jigsaw and the final jigsaw keep each other),
    // the final stages. Match one's document stays.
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
    void selectCurrentMission();
    // After a player is chosen and after a mission summary: the current mission on the map, or
    // the final jigsaw, the final puzzle or the midway final puzzle, faded in.
    void enterAdventure();
    // The final jigsaw is solved: the final puzzle follows.
    virtual void startFinalPuzzle();
    // The start of a final stage (the final jigsaw, the final silhouette puzzle, the final
    // puzzle, the midway final puzzle): the seed, the stage's music and flag, the stage's own
    // start, the device panel, the pause targets. Nothing without the stage or (but for the
    // final jigsaw) a profile.
    void startFinalStage(int32_t mode, int32_t previous);
    // The mission summary's mode: the panel's buttons off, the clock stopped, the summary's map
    // background of the current level shown.
    void enterMissionSummaryMode();
    // The doors over a mini-game have finished opening; true without doors.
    bool areMiniGameDoorsOpen() const;
    // The device panel's hint and skip buttons enabled (the how-to-play dialog of spot the
    // difference or the place game closed).
    void offerHintAndSkip();

    // ---- Scenes.

    // "scene_" + name + ".kql", after unloading the current scene; an empty name only unloads.
    void loadScene(const std::u16string &name);
    // A scene file: its objects and playlist stand where the main document's placeholders stood,
    // its "@" references resolve in the scene's own section of "scene_" + name + ".xml" (throws
    // Exception "string parser error" when that does not parse). Nothing happens without the
    // hidden-object area and both placeholders.
    void loadSceneDocument(const std::u16string &name, const std::u16string &path);
    // Collects the scene's items still waiting in it, puts the placeholders back and deletes the
    // scene.
    void unloadScene();
    // The same without collecting: for a scene that could not be entered.
    void discardScene();
    // A scene button of the map: the scene's game by the game choice (0 hidden objects, 1 place
    // game, 2 spot the difference), loaded and switched to.
    void enterScene(const std::u16string &name);
    // The place game and the spot-the-difference game of a scene, from "place_" + name + ".pog"
    // and "spot_" + name + ".std".
    void loadPlaceGame(const std::u16string &name);
    void loadSpotDifference(const std::u16string &name);
    const std::u16string &sceneName() const { return m_sceneName; }
    int32_t sceneGameChoice() const { return m_sceneGameChoice; }
    void setSceneGameChoice(int32_t choice) { m_sceneGameChoice = choice; }
    xuiDocument *sceneDocument() const { return m_scene.document; }

    // ---- Screens, modes and transitions.

    void setScreen(int32_t screen, bool captureMode);
    void setMode(int32_t mode);
    void showScreen(int32_t screen, float seconds, bool captureMode, qelFadeCallback callback = nullptr);
    void fadeOutScreen(int32_t screen, float seconds, qelFadeCallback callback = nullptr);
    void startScreenFade(float from, float to, float milliseconds, xuiNode *node, int32_t direction, bool captureMode,
                         qelFadeCallback callback = nullptr);
    // Opens a dialog with a fade of the given kind (its backdrop behaviour).
    void showDialog(xuiDialog *dialog, qelDialogFadeKind kind, float seconds, qelFadeCallback callback = nullptr);
    // Closes a dialog, with a fade when seconds is above 0.
    void hideDialog(xuiDialog *dialog, float seconds, qelFadeCallback callback = nullptr);
    int32_t currentScreen() const { return m_currentScreen; }
    int32_t previousScreen() const { return m_previousScreen; }
    int32_t requestedScreen() const { return m_requestedScreen; }
    int32_t playMode() const { return m_playMode; }
    // 0 none, 1 a dialog fades in, 2 the last fade-in has ended, 3 a dialog fades out.
    int32_t dialogTransition() const { return m_dialogTransition; }
    // While above 0, a fade that is due holds still.
    float delayTimer() const { return m_delayTimer; }
    void setDelayTimer(float seconds) { m_delayTimer = seconds; }
    bool inputBlocked() const { return m_inputBlocked; }
    qelFadeScreenEvent &screenFade() { return m_screenFade; }
    qelFadeDialogEvent &dialogFade() { return m_dialogFade; }

    // The frame hooks: the update hook runs after the update traversal; the render hook replaces
    // the normal rendering unless it answers true.
    using UpdateHook = void (*)(qelApplication *owner, void *data, float dt);
    using RenderHook = bool (*)(xuiDrawContext &context, qelApplication *owner, void *data, float dt);
    void setUpdateHook(UpdateHook hook, void *data);
    void setRenderHook(RenderHook hook, void *data);
    RenderHook renderHook() const { return m_renderHook; }
    static bool renderScreenCrossFade(xuiDrawContext &context, qelApplication *app, void *event, float dt);
    static bool renderScreenFadeThroughBlack(xuiDrawContext &context, qelApplication *app, void *event, float dt);
    static bool renderDialogFade(xuiDrawContext &context, qelApplication *app, void *event, float dt);
    // Raises the device panel's bar 0 a moment after a scene has faded in, unless it is up.
    static void panelDelayHook(qelApplication *app, void *event, float dt);
    static constexpr float kPanelRaiseSeconds = 0.25f;

    // ---- The frame, input and the window.

    void handleInput(const xuiEvent &event);
    // One frame.
    void tick();
    float frameTime() const { return m_frameTime; }
    // The cursor's shape for this frame, from the node under the pointer.
    void updateCursor();
    void pauseGame();
    void resumeGame();
    bool paused() const { return m_paused; }
    void setFullscreen(bool fullscreen);
    void setMusicTheme(int32_t theme);
    int32_t musicTheme() const { return m_musicTheme; }
    void fadeOutMusic();
    void stopTimeWarningSound();
    void showMenuDialog(bool open);
    // The main menu's create-player button while the player list is empty, else its
    // select-player button.
    void updatePlayerButtons();
    // The main menu's buttons for the current player's progress, or locked without one.
    void refreshMainMenuButtons();
    // Shows the first-time restart dialog while the player has not seen it.
    void showFirstTimeRestartGameOnce();
    // The select-player dialog's buttons enabled or disabled, the OK button by the list box's
    // selection, the list's arrows by its ends: needs the dialog registry.
    void enablePlayerSelection(bool enable);

    // ---- Dialogs and the panels in them.

    // A node of a dialog's overlay by id and kind; none without the dialog or the node.
    xuiNode *overlayNode(int32_t slot, const std::u16string &id, int32_t kind) const;

    // The dialog of a registry slot (qelDialogRegistry::Slot); none when the document lacks it.
    xuiDialog *dialog(int32_t slot) const { return m_dialogs[slot]; }
    // The same dialog as the application sees its panels; none when absent.
    qelDialogInterface *dialogPanel(int32_t slot) const { return m_dialogs.panel(slot); }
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
    // The help page of the play mode, when it has one.
    void showHelpForMode();
    void showRestartUnlimitedDialog(bool bonusGame);
    // The falling-tile games: no move is left; the game inactive under "matchThreeGameNoMoreMovesDlg".
    virtual void showMatchThreeNoMoreMoves();
    // Simon says: "simonSaysCorrectDlg" after a round repeated in full, "simonSaysTryAgainDlg"
    // after a wrong pad, each opened with its own animation (nothing without the dialog); whether
    // the "correct" dialog is still open.
    virtual void showSimonSaysCorrect();
    virtual void showSimonSaysTryAgain();
    virtual bool isSimonSaysCorrectShown() const;
    // The no-more-moves dialog's OK: a new board for the game of the play mode.
    void dealAfterNoMoreMoves();
    // Match three's help balloon "match3_help_db1" (or "match3_help_db2" for the second page)
    // shown beside a point, kept on the screen, its arrow pointing at it; or hidden.
    virtual void showMatchThreeHelp(bool show, int32_t x, int32_t y, bool second);
    // The panel's shuffle in match three, charged in an unlimited run.
    void shuffleMatchThree();
    // Match three's screen has faded in: the panel's buttons enabled unless the tutorial runs,
    // the tutorial not offered again, the game active, its start sound.
    void startMatchThreePlay();
    void updateRankAfterMatchThree() {
        if (m_profile) updateRank();
    }
    void updateRankAfterMatchTwo() {
        if (m_profile) updateRank();
    }
    void showRestartGameDialog();
    // The next-location dialog's button appears a moment after the dialog, fading in.
    void startNextLocationButtonDelay();
    void showNextLocationButton();

    // ---- The running game under a dialog.

    // The game's document takes input and animates again (true), or stops (false).
    void setGameActive(bool active);
    // The game's pieces hidden while a dialog covers them: the map's scene buttons, the scene's
    // items, the pieces of the games that hide them when paused.
    void coverGame(bool covered);
    // The device panel's buttons all enabled or disabled together (each remembering its state),
    // the hint and map buttons only where allowed.
    void setPdaButtonsEnabled(bool enable, bool hintAllowed, bool mapAllowed);
    // Solving is allowed once no object is left to find: the solve button shows and is enabled.
    void updateSolveButton();
    // The score pop-ups directly under the main document hidden or shown (frozen: their update
    // bit, else their render bit).
    void setScorePopupsHidden(bool hidden, bool frozen);

    // ---- Game hooks: what the game's nodes call through their owner.

    // Whether the current player plays an unlimited run.
    bool inUnlimitedMode() const;
    // Before a random-click penalty: answers whether it may be charged. The first time for a
    // player the warning shows instead; without a player it may always be charged.
    bool showRandomClickingWarningOnce();
    // The level clock near its end, in the story only: level 3 the time-warning dialog, levels
    // 2, 4 and 1 its sounds.
    void clockWarning(int32_t level);
    // The level clock ran out (not in an unlimited run): the lost dialog of the play mode.
    void showGameLost();
    // A perfect search: the clock stops, the player's counts, the dialog unless another result
    // is open.
    void awardPerfectSearch();
    // Opens the stage-complete dialog in the slot, the delay timer back to 0.
    void showFinalPuzzleStageComplete(int32_t slot);
    // The player's rank from the score keeper's total, in the story only; a higher one shows
    // the rank-up dialog.
    void updateRank();
    void showRankUp();
    // The hidden-object scene's hooks: an object of a set found (a whole set lowers the
    // location's counter of an unlimited run; the whole list found ends the scene's input and
    // the panel's, and in the story collects the scene's items); the first-time how-to-play
    // dialog once the list is shown; the first-time hint notice when the player has been idle;
    // the hidden special items' notice.
    void eyeSpyObjectFound(qelEyeSpySet *set);
    // The end of a story scene: every special and hidden item still waiting in the scene is
    // collected (told as found, not announced) and hidden; the panel's item icons follow.
    void collectSceneItems();
    void showHowToPlayEyeSpyOnce();
    void showHowToPlayMidwayFinalPuzzle();
    // The final stages' how-to-play dialogs, shown every time: the final jigsaw's, and the final
    // puzzle's of a stage (0 to 2; the last also changes the music).
    void showHowToPlayFinalJigSaw();
    void showHowToPlayFinalPuzzle(int32_t stage);
    // The end of the story's sound, the final puzzle's.
    void playFinalPuzzleSound();
    void showEyeSpyHintOnce();
    void showFindHiddenSpecialItems();
    // A restarted game begins again: the clock, the score and the player's progress back to 0.
    void resetProgressForRestart();
    // The mahjong game's pair count after a removal or a shuffle: the player's "objects" and
    // the device panel's count.
    void refreshMahjongPairCount(int32_t pairCount);
    // In mahjong: the faces shuffled (the device panel's button, the no-more-moves dialog's
    // OK), the shuffle's penalty charged.
    void shuffleMahjong();
    // The mahjong game's tiles fade in (after its help, or at once).
    void beginMahjongPlay();

    // ---- The level flow: the results of a level and of a mission.

    // The player's best rank and best total from the score, the game into the high-score table,
    // the high-score file written. Nothing without a player.
    void submitScore();
    // The level's time from the device panel's clock into the player's level and total time, and
    // the level's time bonus. Nothing without the clock.
    void recordLevelTime();
    // The time bonus of a level: the whole seconds left of the limit times the bonus per second
    // (0 in relaxed mode); both times are cut to whole seconds first.
    static int32_t levelTimeBonus(float limit, float levelTime, bool relaxed, int32_t bonusPerSecond);
    void showMissionSummary();
    // When the mission summary has faded out: the next mission's first level on the map.
    void startNextMission();
    // Back to the map after a level of an unlimited run, its best score kept.
    void finishUnlimitedLevel();
    // One more scene finished, with the achievements it brings.
    void countFinishedScene();
    // Whether both special-item counts have reached their goals.
    bool allSpecialItemsCollected() const;
    // The current location's scene button shows the objects left to find there.
    void updateLocationSceneButton();
    qelLevel *currentLevel() const { return m_currentLevel; }
    qelMissions *missions() const { return m_missions; }
    qelMissionLevels *levelList() const { return m_levelList; }

    // ---- Players and saves.

    // The current player's profile, in the save document; null without a player.
    qelQuenthiraPlayerProfile *profile() const { return m_profile; }
    // Saves the current player to its file in the user's folder, with the running level folded
    // in first (storeLevel: also the level's score and time); nothing without a player, and
    // nothing for a profile whose file name is not a save file's. A failed write is said on
    // standard error and the game goes on with the previous file in place.
    void savePlayer(bool storeLevel);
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
    void readPlayerList();
    // Writes "players.kqe" from the player entries; a failure is said on standard error.
    void writePlayerList();
    const std::vector<qelPlayerEntry> &playerEntries() const { return m_playerEntries; }
    // Makes the player of that save file current (after unloading the current one). Only a save
    // file name of the user's folder is loaded; with the map, the profile becomes live in the
    // game's nodes and the main menu greets the player.
    void loadPlayer(const std::u16string &fileName);
    // Makes the current profile live: its rank table, under the map.
    void activateProfile();
    // Takes the profile off the map and deletes the save document with it: no current player.
    void unloadPlayer();
    // The profile leaves the map (before the map goes, or the player does).
    void takeProfileOffMap();
    // Fills the high-score table from the user's "highscore.kqe" or, when that is missing or
    // damaged (a damaged one is kept aside), from the archive's, which is then written to the
    // user's folder at once. Nothing without a table.
    void loadHighScores();
    // Writes the user's "highscore.kqe" from the table; nothing without a table.
    void saveHighScores();
    // The player of the list box's selected row becomes current and the default player.
    void selectPlayer();
    // Deletes the player of the list box's selected row: the save file (a file already missing
    // counts as deleted), the player's high-score rows, the entry and the row.
    void deletePlayer();

    // ---- Folders, options, display.

    const std::u16string &executableFolder() const { return m_executableFolder; }
    const std::u16string &dataFolder() const { return m_dataFolder; }
    void setFolders(std::u16string executableFolder, std::u16string dataFolder);
    const std::u16string &fileVersion() const { return m_fileVersion; }
    void setFileVersion(std::u16string text) { m_fileVersion = std::move(text); }
    qelOptions &options() { return m_options; }
    const qelOptions &options() const { return m_options; }

    zebDisplay *display() const { return m_display; }
    void setDisplay(zebDisplay *display) { m_display = display; }
    // The texture over the display's current render target (the screen image).
    xuiTexture *screenTexture() const { return m_screenTexture.get(); }
    void takeScreenTexture();
    // The document every shown document hangs under.
    xuiDocument &rootDocument() { return m_rootDocument; }

    bool quitRequested() const { return m_quit; }
    void requestQuit() { m_quit = true; }

    // ---- References bound from the documents (null when absent).

    xuiNode *mainDocumentRoot() const { return m_mainDocument; }
    xuiNode *mainMenuNode() const { return m_mainMenu; }
    // The level result panels: 0 "wincontainer" (level summary), 1 "wincontainer2" (mission
    // summary); none outside or when missing.
    qelWinContainerInterface *winContainer(int32_t index) const;
    xuiMusicPlayer *musicPlayer() const { return m_musicPlayer; }
    xuiCursor *cursor() const { return m_cursor; }
    xuiNode *minimizeNode() const { return m_minimize; }
    xuiDocument *splashDocument() const { return m_splashDocument; }
    qelScoreInterface *scoreKeeper() const { return m_scoreKeeper; }
    qelHintInterface *hintButton() const { return m_hintButton; }
    // The device panel; null when the main document has none.
    qelPdaInterface *devicePanel() const { return m_pda; }
    qelMapInterface *map() const { return m_map; }
    // The main document's match-two board, which a match-two level's cards join.
    xuiNode *matchTwoBoard() const { return m_matchTwoBoard; }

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
        void (*run)(qelApplication &app);
    };
    // The dispatch's own ids before and after the page handlers.
    static std::span<const ButtonAction> buttonsBeforePages();
    static std::span<const ButtonAction> buttonsAfterPages();
    // The update hook that reveals the next-location dialog's button after its delay.
    static void nextLocationDelayHook(qelApplication *app, void *event, float dt);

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
    // Ends the screen fade: the node back, input free, the screen told, then the callback.
    void finishScreenFade();
    void finishDialogFade();
    // Ends the fade when its value has reached its end.
    bool holdForDelay(float dt);
    void startDialogFade(xuiDialog *dialog, float seconds, qelFadeCallback callback);
    void bindMainDocument();
    // The device panel: its relaxed look, its score keeper as the application's, the penalty
    // pop-ups' places.
    void bindDevicePanel(xuiNode *node);
    // Parses a document through the common and the game's element factories, with a string
    // table when one is given (a user file: external entities refused); null when the name is
    // empty or the file cannot be read.
    xuiDocument *parseDocument(const std::u16string &name, const xmlStringTable *strings, bool userFile = false);
    qelLevelRecord &levelRecord(int32_t mode) { return m_levels.at(mode); }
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
    bool miniGameStartable(const qelMiniGameStartRow &row) const;
    void playMiniGameMusic(const qelMiniGameStartRow &row);
    void arrangePdaForStart(const qelMiniGameStartRow &row, xuiNode *game, bool firstTime);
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
    float m_delayTimer = 0.0f;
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
    // The game node of each screen from the map on, by screen number, bound by kind.
    std::array<xuiNode *, 28> m_screenNodes{};
    // The level of each mini-game play mode, by mode number.
    std::array<qelLevelRecord, 24> m_levels{};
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
    // 15. Frame hooks.
    UpdateHook m_updateHook = nullptr;
    RenderHook m_renderHook = nullptr;
    qelApplication *m_hookOwner = nullptr;
    void *m_updateData = nullptr;
    void *m_renderData = nullptr;
    // 16. Transitions.
    qelFadeDialogEvent m_dialogFade{0.0f, 1.0f, 500.0f, nullptr};
    qelFadeScreenEvent m_screenFade;
    qelDelayEvent m_delay;
    // The tick count of the last frame (0 before the first).
    uint32_t m_lastTicks = 0;
    bool m_ticksStarted = false;
};
