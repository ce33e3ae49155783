// The product's application: the Quenthira game on top of the common application.
#pragma once
#include <initializer_list>

#include "qelShell.h"

class qelQuenthiraJournal;

class qelQuenthira : public qelShell {
public:
    qelQuenthira();
    ~qelQuenthira() override;

    // Closes the journal, which may stand in a game's screen, before every document goes.
    void unloadDocuments() override;
    // The base dispatch first, then the journal's buttons.
    void buttonClicked(const std::u16string &id) override;
    // Fills the dialog registry from the main document and gives the mission dialogs their owner.
    void findDialogs() override;
    // Keeps the journal node "journal" of the main document and owns it.
    void findJournal() override;
    // Loads "splashscreens.xui" and keeps its distributor, publisher and title pictures; throws
    // when it is missing or broken.
    void loadSplashScreens() override;
    // The whole high-score file: the declaration, the comment with the file version, and one
    // row line per row of the high-score table in the table's order (no rows without a table).
    void writeHighScoreRows(std::u16string &text) override;

    // ---- Levels.

    // The current mission's level of a scene; null without a level list.
    qelLevel *findLevelByScene(const std::u16string &scene) override;
    // Deletes the levels document: no missions, level list or current level are left.
    void unloadLevels() override;
    // The current level's location; empty without a level list, a profile or a current level.
    std::u16string getLocationName() override;
    // The story's levels file of the player's "missions", or in an unlimited run "unlimited.xui"
    // with its location counters; resume carries on to selectCurrentLevel.
    void loadLevels(bool resume) override;
    // The player's journal names: the spot-the-difference (else place) game of every mission's
    // final level, read from a fresh copy of the story's levels file.
    void rebuildJournalNames();
    // The level at the player's mission and level; with resume the clock carries on from the
    // saved level time.
    void selectCurrentLevel(bool resume) override;

    // ---- The level flow.

    // The scene is solved: the next level on the map, or the final level's mini-game.
    void finishScene() override;
    // Entering the adventure where the player left it: the map, or the level's games.
    void proceedAfterLevel() override;
    // The current level's spot-the-difference game, or its place game when it has none.
    void startLevelSceneGame();
    // The level's mini-game is won: the clock stops, the mini-game's score and start time are
    // kept, the level's scene game follows.
    void miniGameCompleted() override;
    // A won mini-game goes on to the scene game; a won scene game completes the mission in the
    // story, or shows the unlimited run's dialog.
    void spotOrPlaceGameCompleted() override;
    // The panel put away, the level's clue into the journal behind the scene game's opening
    // doors, the profile on the next mission's first level with its summary to come.
    void completeMission() override;

    // ---- What the scene reports.

    void eyeSpySetFound(qelEyeSpySet *set) override;
    void objectPlaced() override;
    void allObjectsPicked() override;
    // The final level's dialog, the back-to-the-map one of the other story levels, or the
    // unlimited mode's.
    int32_t allObjectsPickedDialog() const override;
    // The first special item of the player, or one while the collection is complete (which
    // unlocks the unlimited modes once): its dialog, in a story scene.
    void showSpecialItemDialog() override;

    // ---- Screens.

    // The map made ready when its mode starts: its scene button counts and background, the
    // device panel's buttons, pages and labels for the map.
    void prepareMap() override;
    // The scene started or resumed from the player's find records and saved list, the device
    // panel arranged for it.
    void prepareEyeSpyScene() override;
    // On the map, the hand over a scene button that can be opened.
    void updateFrame() override;

    // ---- The unlimited modes.

    // Seek and find from its beginning: every scene's sets to find again, the score and clock at 0.
    void startUnlimitedMode() override;
    // The bonus game: the level list in a new order and the click-two board of the player's
    // level; the run's time and score carried on, or from 0 when restarting.
    void startBonusGame(bool restart) override;
    // The next bonus level (up to the last), saved and started.
    void startNextBonusGameLevel() override;

    // ---- Restarts.

    // The story from its beginning once the final puzzle is solved: the score submitted, the
    // player's progress back to the first mission, both unlimited modes open.
    void restartGame() override;
    // A lost final stage played again with the score and rank it began with.
    void restartFinalPuzzle() override;

    // ---- Story dialogs.

    // The next place of the journey named; its button fades in a moment after the dialog.
    void showNextLocation() override;
    // The next mission's dialog: its number and starting place, or the last mission's lines.
    void showBeginLevel() override;
    // The first look at the map, once per player: where the journey starts.
    void showHowToPlayGame() override;
    // The first look at the map, then the current location shown on it.
    void introduceMap() override;
    // The end of the story: the player's name, the score counted away, the dialog fading in.
    void showEndMission() override;
    // The end dialog's mission picture fades in a while later; its mission dialog takes clicks.
    void showEndMissionAnimation() override;

    // ---- Special items.

    // A special item of the first kind counted for the player (and announced when picked); a
    // complete collection unlocks the unlimited modes.
    void specialItem1Found(bool announce, qelSpecialItem1 *item) override;
    // The picked item flies to the device panel's special-item icon; the score keeper adds it.
    void specialItem1Picked(int32_t x, int32_t y, qelSpecialItem1 *item) override;

    // ---- The journal.

    // The journal shown on a page of the player's clues: toward the map, or revealing a clue
    // just won with the way on to the mission summary.
    void openJournal(int32_t entry, bool closeToMap) override;
    void showJournalEntry(int32_t entry) override;
    // Hides the journal's entries before another page is shown.
    void refreshJournal() override;
    // Hides the journal and puts it back in its place in the main document.
    void closeJournal() override;
    // Whether the journal is drawn.
    bool isJournalOpen() override;
    // While the journal is open, blocked stops its input and the game's, false gives its own back.
    void setJournalEnabled(bool blocked) override;
    qelQuenthiraJournal *journal() const { return m_journal; }

private:
    // The table of the unlimited scores and times for an "unlimitedmode".
    static int32_t runIndex(int32_t unlimitedMode);
    // "unlimited.xui" as the levels document with its missions record and first level list, no
    // current level; false when one is missing.
    bool loadUnlimitedLevels();
    // The map's scene buttons of the unlimited list enabled, with their counters.
    void showUnlimitedSceneButtons(int32_t table);
    // The unlimited run's clock (no limit) and score: carried on, or from 0.
    void resumeUnlimitedRun(bool fromStart, bool countUp);
    // A final stage's screen made current and faded in again where it stands.
    void fadeInStageAgain(int32_t screen);
    // A label of a dialog's overlay gets a caption; nothing without the dialog or the label.
    void setOverlayLabel(int32_t slot, const std::u16string &id, const std::u16string &caption);
    // A text of the map element (qelMap::Text); empty without the map.
    const std::u16string &mapText(int32_t index) const;
    void refreshPdaLabels(std::initializer_list<int32_t> labels);
    // The score keeper's total up by the unlock bonus, counting up.
    void addUnlockBonus();
    // The current level's scene button the only one enabled and selected on the map.
    void selectLevelOnMap();
    // The device panel for a scene: its buttons, bars, page, labels and special-item icons.
    void arrangePdaForScene(const qelQuenthiraPlayerProfile &player, const std::u16string &scene);
    // The device panel for the map: its buttons, bars, pages and labels.
    void arrangePdaForMap(qelPdaInterface &pda, const qelQuenthiraPlayerProfile &player);
    qelQuenthiraJournal *m_journal = nullptr;  // not owned
};
