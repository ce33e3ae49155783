// The end of a story level's games: the mini-game won, then the level's spot-the-difference or
// place game, whose end completes the mission behind the journal's doors.
#include "qelClockInterface.h"
#include "qelDialogRegistry.h"
#include "qelLevel.h"
#include "qelPdaInterface.h"
#include "qelPlaceGameInterface.h"
#include "qelQuenthira.h"
#include "qelQuenthiraJournal.h"
#include "qelQuenthiraPlayerProfile.h"
#include "qelScoreInterface.h"
#include "qelScreens.h"
#include "qelSpotDiffGameInterface.h"

namespace {

constexpr float kCompletedDelay = 1.0f;
constexpr float kUnlimitedDialogDelay = 0.8f;
constexpr float kUnlimitedDialogFade = 0.2f;
constexpr float kJournalDoorsSeconds = 2.0f;
constexpr float kMiddleBarLowering = 0.1f;

}  // namespace

void qelQuenthira::miniGameCompleted() {
    qelQuenthiraPlayerProfile *player = profile();
    if (!player || !m_currentLevel) return;
    if (qelClockInterface *clock = m_pda ? m_pda->clock() : nullptr) {
        m_pda->setClockPaused(true);
        // Read with the clock paused; proceedAfterLevel sets the clock back to this time when the
        // player returns to the level's games.
        player->miniGameStartTime = clock->elapsed();
    }
    // finishScene stored the score with which the mini-game began, so the difference is the
    // mini-game's own share: 5200 less 4000 gives 1200.
    if (m_pda && m_scoreKeeper) player->miniGameScore = m_scoreKeeper->score() - player->levelScore;
    player->pickedObjectsLevels = 0;
    // Cleared before the scene game sets isStdOrPogGame, so a later return finds one flag set and
    // not both.
    player->isMiniGame = false;
    startLevelSceneGame();
}

void qelQuenthira::spotOrPlaceGameCompleted() {
    m_delayTimer.start(kCompletedDelay);
    // The play mode tells which game has ended; anything but the two scene games is taken as the
    // mini-game.
    if (m_playMode != kModeSpotDifference && m_playMode != kModePlaceGame) {
        miniGameCompleted();
        return;
    }
    qelQuenthiraPlayerProfile *player = profile();
    if (!player) return;
    if (!player->unlimited) {
        player->pickedObjectsLevels = 0;
        completeMission();
        return;
    }
    setGameActive(false);
    m_delayTimer.start(kUnlimitedDialogDelay);
    showDialog(m_dialogs[qelDialogRegistry::kAllObjectsFoundUnlimitedDlg], qelDialogFadeKind::kDimFadingHalf,
               kUnlimitedDialogFade);
}

void qelQuenthira::completeMission() {
    qelQuenthiraPlayerProfile *player = profile();
    auto *spot = dynamic_cast<qelSpotDiffGameInterface *>(screenNode(kScreenSpotDifference));
    auto *place = dynamic_cast<qelPlaceGameInterface *>(screenNode(kScreenPlaceGame));
    // Both screens are required, though only one is used, and are checked before any change, so a
    // missing part leaves the player on the same mission.
    if (!m_journal || !spot || !place || !m_currentLevel || !m_map || !player) return;
    if (m_pda) {
        setPdaButtonsEnabled(false, false, false);
        m_pda->setClockPaused(true);
        m_pda->lowerPanel(0.0f, 0);
        m_pda->lowerPanel(kMiddleBarLowering, 1);
        m_pda->lowerPanel(0.0f, 2);
    }
    const int32_t entry = m_currentLevel->journalObject;
    player->currentJournalEntry = entry;
    // The same test as in startLevelSceneGame, so the doors open on the screen whose game was just
    // played.
    if (!m_currentLevel->spotDifference.empty())
        spot->openDoors(m_journal, entry, kJournalDoorsSeconds);
    else
        place->openDoors(m_journal, entry, kJournalDoorsSeconds);
    // Only the profile moves on here; m_currentLevel still points to the finished level. Mission
    // 2, level 4 becomes mission 3, level 1.
    player->mission += 1;
    player->level = 1;
    player->isStdOrPogGame = false;
    player->isMiniGame = false;
    player->isNewMissionLevel = true;
    player->isMissionSummary = true;
}
