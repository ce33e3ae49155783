// The game's dialogs by id. Every dialog of the main document is looked up once, when the
// document is bound, and kept in a slot of its own; the button dispatch, the dialog panels and
// the game flow show and hide dialogs through the slots. A dialog absent from the document
// leaves its slot empty, and every user of a slot tolerates an empty one.
//
// The shell's own dialogs have their slots here; a mini-game's own dialogs (its how-to-play
// dialogs and help pages) are rows of its folder's descriptor, which fill the places between them. The slots are
// looked up in their order, so the rows together are one sequence from 0 without a gap or a
// repeat (checked at compile time over the root's list); a new game's dialog takes the slot after the last.
#pragma once
#include <algorithm>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

class xuiDialog;
class xuiNode;
class qelDialogInterface;

// Places a node in a box of width x height whose top-right corner is the top-right corner of
// the 1024-pixel-wide screen (every halving truncated): with the defaults it is centred.
void qelCentreInBox(xuiNode *node, int32_t width, int32_t height);

// A dialog of the main document: the slot it is kept in and its id.
struct qelDialogIdRow {
    int32_t slot = -1;
    std::u16string_view id;
};

class qelDialogRegistry {
public:
    enum Slot : int32_t {
        kMainOverlayDlg1 = 0,
        kMainOverlayDlg2,
        kMainOverlayDlg3,
        kMainOverlayDlg4,
        kHelpDlg1,
        kHelpDlg2,
        // 6 to 11: the help pages of the block puzzle, the tile puzzle that swaps and turns, the
        // jigsaw, match two, the tile puzzle that turns, the word search
        kHelpDlg9 = 12,
        // 13: the place game's
        kHelpDlg11 = 14,
        // 15: the tile puzzle's
        kHelpDlg13 = 16,
        // 17: the final jigsaw's
        kHelpDlg15 = 18,
        // 19: the final puzzle's
        kHelpDlg17 = 20,
        // 21: simon says'
        kHelpDlg19 = 22,
        // 23 to 25: click two's, mahjong's, the midway puzzle's
        kHowToPlayGameDlg = 26,
        kContinueMissionDlg,
        kBeginLevelDlg,
        kBeginMissionDlg,
        kHowToPlayISpyDlg,
        // 31 to 37: the tile puzzles', spot the difference's, the place game's and the jigsaw's
        kHowToPlayFinalJigSawDlg = 38,
        // 39 to 44: match two's, click two's, the word search's, simon says', the block puzzle's,
        // mahjong's
        kHowToPlayFinalPuzzleDlg1 = 45,
        kHowToPlayFinalPuzzleDlg2,
        kHowToPlayFinalPuzzleDlg3,
        // 48: the final mahjong's
        kHowToPlayMidwayFinalPuzzleDlg = 49,
        kMainOptionsDlg,
        kInGameOptionsDlg,
        kNewPlayerDlg,
        kSelectPlayerDlg,
        kDeleteDlg,
        kFindHiddenSpecialItemsDlg,
        kSpecialItem1FoundDlg,
        kAllSpecialItemsFoundDlg,
        kUnlimitedModesUnlockedDlg,
        kEyeSpyHintDlg,
        kAllObjectsPickedDlg,
        kAllObjectsPickedBackToMapDlg,
        kAllObjectsPickedUnlimitedDlg,
        kLeaveGameDlg,
        kFirstTimeRestartGameDlg,
        kRestartGameDlg,
        kRestartUnlimitedDlg,
        kRestartUnlimitedBonusGameDlg,
        kNextBonusGameLevelDlg,
        kMatchThreeGameNoMoreMovesDlg,
        kMahjongGameNoMoreMovesDlg,
        kAllObjectsFoundUnlimitedDlg,
        kRandomClickingDlg,
        kGameLostDlg,
        kFinalPuzzleLostDlg,
        kMidwayFinalLostPuzzleDlg,
        kSimonSaysTryAgainDlg,
        kSimonSaysOutOfTimeTryAgainDlg,
        kSimonSaysCorrectDlg,
        kTimeWarningDlg,
        kSkipPuzzleDlg,
        kMenuDialog,
        kNextLocationDlg,
        kPerfectSearchBonusDlg,
        kFinalJigSawGameCompleteDlg,
        kFinalPuzzleCompleteStage1Dlg,
        kFinalPuzzleCompleteStage2Dlg,
        kFinalPuzzleCompleteStage3Dlg,
        kFinalPuzzleCompleteStage4Dlg,
        kRankUpDlg,
        kFinishUnlimitedDlg,
        kFinishBonusGameDlg,
        kLevelSummaryDlg,
        kMissionSummaryDlg,
        kClueFoundDlg,
        kHighScoreDlg,
        kMapLocationDlg,
        kStartMissionDlg,
        kEndMissionDlg,
    };

    // How many slots the shell's and the installed mini-games' rows give (qelInstallMiniGames).
    static int32_t count();
    // The dialog id of a slot; empty for a slot that no installed row gives.
    static std::u16string_view idOf(int32_t slot);

    // Looks the slot's dialog up under the root by id and kind and keeps it (or none); a found
    // dialog that is centred and has an overlay is placed in its box.
    void find(int32_t slot, xuiNode *root);
    // The dialog of a slot; none for an empty slot or one out of range.
    xuiDialog *operator[](int32_t slot) const;
    // The dialog of a slot as the application sees it.
    qelDialogInterface *panel(int32_t slot) const;
    void clear() { std::fill(m_dialogs.begin(), m_dialogs.end(), nullptr); }

private:
    std::vector<xuiDialog *> m_dialogs;
};

// The shell's own dialogs, one row per slot of the enumeration, in slot order.
inline constexpr qelDialogIdRow kShellDialogRows[] = {
    {.slot = qelDialogRegistry::kMainOverlayDlg1, .id = u"mainOverlayDlg1"},
    {.slot = qelDialogRegistry::kMainOverlayDlg2, .id = u"mainOverlayDlg2"},
    {.slot = qelDialogRegistry::kMainOverlayDlg3, .id = u"mainOverlayDlg3"},
    {.slot = qelDialogRegistry::kMainOverlayDlg4, .id = u"mainOverlayDlg4"},
    {.slot = qelDialogRegistry::kHelpDlg1, .id = u"helpDlg1"},
    {.slot = qelDialogRegistry::kHelpDlg2, .id = u"helpDlg2"},
    {.slot = qelDialogRegistry::kHelpDlg9, .id = u"helpDlg9"},
    {.slot = qelDialogRegistry::kHelpDlg11, .id = u"helpDlg11"},
    {.slot = qelDialogRegistry::kHelpDlg13, .id = u"helpDlg13"},
    {.slot = qelDialogRegistry::kHelpDlg15, .id = u"helpDlg15"},
    {.slot = qelDialogRegistry::kHelpDlg17, .id = u"helpDlg17"},
    {.slot = qelDialogRegistry::kHelpDlg19, .id = u"helpDlg19"},
    {.slot = qelDialogRegistry::kHowToPlayGameDlg, .id = u"howToPlayGameDlg"},
    {.slot = qelDialogRegistry::kContinueMissionDlg, .id = u"continueMissionDlg"},
    {.slot = qelDialogRegistry::kBeginLevelDlg, .id = u"beginLevelDlg"},
    {.slot = qelDialogRegistry::kBeginMissionDlg, .id = u"beginMissionDlg"},
    {.slot = qelDialogRegistry::kHowToPlayISpyDlg, .id = u"howToPlayISpyDlg"},
    {.slot = qelDialogRegistry::kHowToPlayFinalJigSawDlg, .id = u"howToPlayFinalJigSawDlg"},
    {.slot = qelDialogRegistry::kHowToPlayFinalPuzzleDlg1, .id = u"howToPlayFinalPuzzleDlg1"},
    {.slot = qelDialogRegistry::kHowToPlayFinalPuzzleDlg2, .id = u"howToPlayFinalPuzzleDlg2"},
    {.slot = qelDialogRegistry::kHowToPlayFinalPuzzleDlg3, .id = u"howToPlayFinalPuzzleDlg3"},
    {.slot = qelDialogRegistry::kHowToPlayMidwayFinalPuzzleDlg, .id = u"howToPlayMidwayFinalPuzzleDlg"},
    {.slot = qelDialogRegistry::kMainOptionsDlg, .id = u"mainOptionsDlg"},
    {.slot = qelDialogRegistry::kInGameOptionsDlg, .id = u"inGameOptionsDlg"},
    {.slot = qelDialogRegistry::kNewPlayerDlg, .id = u"newPlayerDlg"},
    {.slot = qelDialogRegistry::kSelectPlayerDlg, .id = u"selectPlayerDlg"},
    {.slot = qelDialogRegistry::kDeleteDlg, .id = u"deleteDlg"},
    {.slot = qelDialogRegistry::kFindHiddenSpecialItemsDlg, .id = u"findHiddenSpecialItemsDlg"},
    {.slot = qelDialogRegistry::kSpecialItem1FoundDlg, .id = u"specialItem1FoundDlg"},
    {.slot = qelDialogRegistry::kAllSpecialItemsFoundDlg, .id = u"allSpecialItemsFoundDlg"},
    {.slot = qelDialogRegistry::kUnlimitedModesUnlockedDlg, .id = u"unlimitedModesUnlockedDlg"},
    {.slot = qelDialogRegistry::kEyeSpyHintDlg, .id = u"eyeSpyHintDlg"},
    {.slot = qelDialogRegistry::kAllObjectsPickedDlg, .id = u"allObjectsPickedDlg"},
    {.slot = qelDialogRegistry::kAllObjectsPickedBackToMapDlg, .id = u"allObjectsPickedBackToMapDlg"},
    {.slot = qelDialogRegistry::kAllObjectsPickedUnlimitedDlg, .id = u"allObjectsPickedUnlimitedDlg"},
    {.slot = qelDialogRegistry::kLeaveGameDlg, .id = u"leaveGameDlg"},
    {.slot = qelDialogRegistry::kFirstTimeRestartGameDlg, .id = u"firstTimeRestartGameDlg"},
    {.slot = qelDialogRegistry::kRestartGameDlg, .id = u"restartGameDlg"},
    {.slot = qelDialogRegistry::kRestartUnlimitedDlg, .id = u"restartUnlimitedDlg"},
    {.slot = qelDialogRegistry::kRestartUnlimitedBonusGameDlg, .id = u"restartUnlimitedBonusGameDlg"},
    {.slot = qelDialogRegistry::kNextBonusGameLevelDlg, .id = u"nextBonusGameLevelDlg"},
    {.slot = qelDialogRegistry::kMatchThreeGameNoMoreMovesDlg, .id = u"matchThreeGameNoMoreMovesDlg"},
    {.slot = qelDialogRegistry::kMahjongGameNoMoreMovesDlg, .id = u"mahjongGameNoMoreMovesDlg"},
    {.slot = qelDialogRegistry::kAllObjectsFoundUnlimitedDlg, .id = u"allObjectsFoundUnlimitedDlg"},
    {.slot = qelDialogRegistry::kRandomClickingDlg, .id = u"randomClickingDlg"},
    {.slot = qelDialogRegistry::kGameLostDlg, .id = u"gameLostDlg"},
    {.slot = qelDialogRegistry::kFinalPuzzleLostDlg, .id = u"finalPuzzleLostDlg"},
    {.slot = qelDialogRegistry::kMidwayFinalLostPuzzleDlg, .id = u"midwayFinalLostPuzzleDlg"},
    {.slot = qelDialogRegistry::kSimonSaysTryAgainDlg, .id = u"simonSaysTryAgainDlg"},
    {.slot = qelDialogRegistry::kSimonSaysOutOfTimeTryAgainDlg, .id = u"simonSaysOutOfTimeTryAgainDlg"},
    {.slot = qelDialogRegistry::kSimonSaysCorrectDlg, .id = u"simonSaysCorrectDlg"},
    {.slot = qelDialogRegistry::kTimeWarningDlg, .id = u"timeWarningDlg"},
    {.slot = qelDialogRegistry::kSkipPuzzleDlg, .id = u"skipPuzzleDlg"},
    {.slot = qelDialogRegistry::kMenuDialog, .id = u"menuDialog"},
    {.slot = qelDialogRegistry::kNextLocationDlg, .id = u"nextLocationDlg"},
    {.slot = qelDialogRegistry::kPerfectSearchBonusDlg, .id = u"perfectSearchBonusDlg"},
    {.slot = qelDialogRegistry::kFinalJigSawGameCompleteDlg, .id = u"finalJigSawGameCompleteDlg"},
    {.slot = qelDialogRegistry::kFinalPuzzleCompleteStage1Dlg, .id = u"finalPuzzleCompleteStage1Dlg"},
    {.slot = qelDialogRegistry::kFinalPuzzleCompleteStage2Dlg, .id = u"finalPuzzleCompleteStage2Dlg"},
    {.slot = qelDialogRegistry::kFinalPuzzleCompleteStage3Dlg, .id = u"finalPuzzleCompleteStage3Dlg"},
    {.slot = qelDialogRegistry::kFinalPuzzleCompleteStage4Dlg, .id = u"finalPuzzleCompleteStage4Dlg"},
    {.slot = qelDialogRegistry::kRankUpDlg, .id = u"rankUpDlg"},
    {.slot = qelDialogRegistry::kFinishUnlimitedDlg, .id = u"finishUnlimitedDlg"},
    {.slot = qelDialogRegistry::kFinishBonusGameDlg, .id = u"finishBonusGameDlg"},
    {.slot = qelDialogRegistry::kLevelSummaryDlg, .id = u"levelSummaryDlg"},
    {.slot = qelDialogRegistry::kMissionSummaryDlg, .id = u"missionSummaryDlg"},
    {.slot = qelDialogRegistry::kClueFoundDlg, .id = u"clueFoundDlg"},
    {.slot = qelDialogRegistry::kHighScoreDlg, .id = u"highScoreDlg"},
    {.slot = qelDialogRegistry::kMapLocationDlg, .id = u"mapLocationDlg"},
    {.slot = qelDialogRegistry::kStartMissionDlg, .id = u"startMissionDlg"},
    {.slot = qelDialogRegistry::kEndMissionDlg, .id = u"endMissionDlg"},
};

// True when the rows' slots are 0 to the count of rows - 1, each once, in any order.
constexpr bool qelDialogSlotsInSequence(std::span<const qelDialogIdRow> rows) {
    for (size_t slot = 0; slot < rows.size(); ++slot) {
        size_t taken = 0;
        for (const qelDialogIdRow &row : rows) taken += row.slot == int32_t(slot);
        if (taken != 1) return false;
    }
    return true;
}
