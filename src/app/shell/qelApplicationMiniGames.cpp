// The mini-games' common start and the unload of the documents a play mode does not use: the
// steps every game shares (the random seed, the music, the doors, the device panel, the pause
// targets) driven by the game's row, around the game's own start.
#include "qelKind.h"
#include "qelMiniGameDescriptor.h"
#include "qelMiniGameDoorsInterface.h"
#include "qelMiniGameInterface.h"
#include "qelMiniGameStartRow.h"
#include "qelPauseTargetInterface.h"
#include "qelPdaInterface.h"
#include "qelQuenthiraPlayerProfile.h"
#include "qelScoreInterface.h"
#include "qelScreens.h"
#include "qelShell.h"
#include "xuiRandom.h"

namespace {

using Row = qelMiniGameStartRow;
using P = qelPdaInterface;

constexpr int32_t kMiniGameTheme = 3;
constexpr float kDoorsSeconds = 5.0f;
constexpr float kHowToPlayFade = 0.2f;

// Turns one of the row's switches into a plain yes or no from the two facts of this start. With
// kNotFirstTime and firstTime true, for example, the result is false, so that item stays off
// during a first game. The return after the switch answers for a value outside the listed ones.
bool switchOn(Row::Switch value, bool firstTime, bool unlimited) {
    switch (value) {
        case Row::Switch::kOff:
            return false;
        case Row::Switch::kOn:
            return true;
        case Row::Switch::kNotFirstTime:
            return !firstTime;
        case Row::Switch::kUnlimited:
            return unlimited;
        case Row::Switch::kNotUnlimited:
            return !unlimited;
    }
    return false;
}

}  // namespace

// Asked before startMiniGame changes anything, so a refused start leaves the music, the doors and
// the device panel as they were. The mode's document is needed by every row; the other needs are
// bits, and each is tested only when the row sets it.
bool qelShell::miniGameStartable(int32_t mode, const qelMiniGameStartRow &row) const {
    if (!modeDocument(mode)) return false;
    if ((row.needs & Row::kNeedsLevel) && !m_currentLevel) return false;
    if ((row.needs & Row::kNeedsProfile) && !m_profile) return false;
    return !(row.needs & Row::kNeedsMatchTwoBoard) || m_matchTwoBoard;
}

void qelShell::startMiniGame(int32_t mode) {
    const qelMiniGameStartRow *row = qelMiniGameStartRowOf(mode);
    if (!row || !miniGameStartable(mode, *row)) return;
    xuiNode *game = modeDocument(mode);
    // Reseeded before the game's own start, so that what the start draws from this generator
    // already follows the new seed.
    xuiRandomReseed();
    playMiniGameMusic(*row);
    qelMiniGameInterface::Start start;
    start.name = getLocationName();
    // False without a profile or when the row names no first-time flag. The flag is only read
    // here; miniGameScreenShown clears it later, so both halves of one entry see the same value.
    start.firstTime = m_profile && row->firstTime && row->firstTime.of(*m_profile);
    start.levelDocument = levelDocument(mode);
    start.devicePanel = m_pda;
    // The row's own start function takes the place of startGame: a game that has one is not also
    // started through the interface.
    if (row->start)
        row->start(*this, game, start);
    else if (auto *miniGame = dynamic_cast<qelMiniGameInterface *>(game))
        miniGame->startGame(start);
    // With kReset the doors are only reset here, and miniGameScreenShown opens them once the
    // screen is there; with kOpen they start opening at once.
    if (m_doors && row->doors == Row::Doors::kReset) m_doors->reset();
    if (m_doors && row->doors == Row::Doors::kOpen) m_doors->open(kDoorsSeconds);
    if (m_pda) arrangePdaForStart(mode, *row, game, start.firstTime);
    setPauseTargets(game);
    // The how-to-play opens as the entry's fade ends: its frame's copies and its layer are made in
    // the entry, and the fade draws the game into the dialog's picture meanwhile.
    if (start.firstTime && row->howToPlay >= 0) {
        prepareHowToPlay(row->howToPlay);
        m_dialogAtFadeEnd = true;
    }
}

// Each case ends in setMusicTheme and differs only in whether a fade comes first. Under
// kFadeOutOnChange a current theme of 3 gives no fade, while any other theme does, so going from
// one mini-game to the next need not break the music.
void qelShell::playMiniGameMusic(const qelMiniGameStartRow &row) {
    switch (row.music) {
        case Row::Music::kFadeOutThenTheme:
            fadeOutMusic();
            break;
        case Row::Music::kTheme:
            break;
        case Row::Music::kFadeOutOnChange:
            if (m_musicTheme != kMiniGameTheme) fadeOutMusic();
            break;
    }
    setMusicTheme(kMiniGameTheme);
}

// Uses m_pda without a test, so a caller must make sure there is one, as startMiniGame does.
void qelShell::arrangePdaForStart(int32_t mode, const qelMiniGameStartRow &row, xuiNode *game, bool firstTime) {
    const bool unlimited = m_profile && m_profile->unlimited;
    m_pda->reapplyRelaxedMode();
    m_pda->setClockPaused(firstTime);
    if (row.resetsRunningBonuses && m_scoreKeeper) m_scoreKeeper->resetRunningBonuses(false);
    m_pda->showPage(row.page ? row.page(*this) : P::kNoPage);
    // Every bar is set one way or the other, so none keeps its position from the game before; only
    // bar 1 can end up raised. Mind the argument order: raisePanel takes the bar first and
    // lowerPanel takes it last, and numbers passed the wrong way round would still convert
    // silently.
    for (int32_t bar = 0; bar < P::kBarCount; ++bar) {
        if (bar == 1 && row.raisesBar1)
            m_pda->raisePanel(bar, 0.0f);
        else
            m_pda->lowerPanel(0.0f, bar);
    }
    refreshPdaItems(mode);
    // The general arrangement comes first, then the mode's own, then the row's extras, so the more
    // special step has the last word on a button that several of them set.
    arrangePdaForMiniGame(
        switchOn(row.hintEnabled, firstTime, unlimited), switchOn(row.hintShown, firstTime, unlimited),
        switchOn(row.skipEnabled, firstTime, unlimited), switchOn(row.skipShown, firstTime, unlimited));
    setPdaForGame(mode, switchOn(row.bonusLabels, firstTime, unlimited));
    if (row.panelExtras) row.panelExtras(*this, game, *m_pda);
}

// Buttons hidden for mini-games are set as firmly as the shown ones, so that nothing carries over
// from the previous screen. The journal button is only hidden; its enabled state is left alone.
void qelShell::arrangePdaForMiniGame(bool hintEnabled, bool hintShown, bool skipEnabled, bool skipShown) {
    if (!m_pda) return;
    for (int32_t position : {P::kSolveButton, P::kShuffleButton, P::kSpareButton, P::kMapButton})
        m_pda->setButtonEnabled(position, false);
    m_pda->setButtonEnabled(P::kHintButton, hintEnabled);
    m_pda->setButtonEnabled(P::kMenuButton, true);
    m_pda->setButtonEnabled(P::kPauseButton, true);
    m_pda->setButtonEnabled(P::kSkipButton, skipEnabled);
    m_pda->setButtonVisible(P::kMenuButton, true);
    m_pda->setButtonVisible(P::kPauseButton, true);
    for (int32_t position : {P::kSolveButton, P::kJournalButton, P::kShuffleButton, P::kSpareButton, P::kMapButton})
        m_pda->setButtonVisible(position, false);
    m_pda->setButtonVisible(P::kHintButton, hintShown);
    m_pda->setButtonVisible(P::kSkipButton, skipShown);
}

void qelShell::skipPuzzle() {
    // Disabled before the penalty is taken, so that a second press cannot charge the player again
    // for the same puzzle.
    if (m_pda) m_pda->setButtonEnabled(P::kSkipButton, false);
    if (m_scoreKeeper) m_scoreKeeper->subtractSkipPuzzlePenalty();
    xuiNode *game = modeDocument(m_playMode);
    const qelMiniGameDescriptor *descriptor = qelMiniGameOf(m_playMode);
    if (descriptor && descriptor->skip) descriptor->skip(*this, game);
}

void qelShell::setCurrentGamePaused(bool paused) {
    const qelMiniGameDescriptor *game = qelMiniGameOf(m_playMode);
    if (!game || !game->pausesPieces) return;
    if (auto *miniGame = dynamic_cast<qelMiniGameInterface *>(modeDocument(m_playMode))) miniGame->setPaused(paused);
}

// A node that is not found, or that lacks the interface, is passed over: the cast of a null
// pointer is null again.
void qelShell::setPauseTargets(xuiNode *target) {
    for (int32_t kind : {kKindPauseButton, kKindUnpauseHotSpot})
        if (auto *pause = dynamic_cast<qelPauseTargetInterface *>(qelFindFirstNode(kind, m_mainDocument)))
            pause->setUnderlay(target);
}

// Without doors the answer is yes, so a caller that waits for them is not held up.
bool qelShell::areMiniGameDoorsOpen() const { return !m_doors || m_doors->isOpen(); }

// The second half of a start, for the time when the screen is visible: it opens doors that were
// only reset, then either shows the how-to-play or lets play begin.
void qelShell::miniGameScreenShown() {
    const qelMiniGameStartRow *row = qelMiniGameStartRowOf(m_playMode);
    if (!row) return;
    if (m_doors && row->doors == Row::Doors::kReset) m_doors->open(kDoorsSeconds);
    if (!m_profile) return;
    if (row->howToPlay < 0) {
        if (row->beginPlay) (this->*row->beginPlay)();
        return;
    }
    // A reference into the profile, so clearing it below changes the player's own record. A row
    // with a how-to-play must therefore name its first-time flag. On the first entry the flag goes
    // from true to false and the dialog opens; on the next entry play begins directly.
    bool &firstTime = row->firstTime.of(*m_profile);
    if (firstTime) {
        if (!row->keepsFirstTime) firstTime = false;
        setGameActive(false);
        showDialog(m_dialogs[row->howToPlay], qelDialogFadeKind::kPlain, kHowToPlayFade);
    } else if (!row->keepsFirstTime) {
        // When the row keeps its flag and the flag is already false, neither branch runs, and the
        // game's activity is not changed here.
        setGameActive(true);
        if (row->beginPlay) (this->*row->beginPlay)();
    }
}

void qelShell::offerHintAndSkip() {
    if (!m_pda) return;
    m_pda->setButtonEnabled(P::kHintButton, true);
    m_pda->setButtonEnabled(P::kSkipButton, true);
}

void qelShell::unloadOtherModeDocuments(int32_t mode) {
    if (mode != kModeEyeSpy) unloadScene();
    // A second mode whose level may stay loaded beside that of the mode being entered. It counts
    // only in the loop: the scene and the three final puzzles are compared with the entered mode
    // alone.
    const int32_t kept = qelModeKeptOnEntry(qelModeEntryOf(mode).unloads);
    for (const qelMiniGameDescriptor *game : qelMiniGamesInUnloadOrder())
        if (game->mode != mode && game->mode != kept) unloadLevelOfMode(game->mode);
    if (mode != kModeFinalSilhouettePuzzle) unloadFinalSilhouettePuzzle();
    if (mode != kModeFinalPuzzle) unloadFinalPuzzle();
    if (mode != kModeMidwayFinalPuzzle) unloadMidwayFinalPuzzle();
}
