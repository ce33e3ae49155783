// The players: the player list file, the high-score file, and the player lifecycle.
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>

#include "osFiles.h"
#include "osText.h"
#include "qelClickTwoGameInterface.h"
#include "qelClockInterface.h"
#include "qelDialogInterface.h"
#include "qelEditBoxInterface.h"
#include "qelEyeSpyAreaInterface.h"
#include "qelHighScoreFile.h"
#include "qelHighScoreTableInterface.h"
#include "qelHintInterface.h"
#include "qelLevel.h"
#include "qelListBoxInterface.h"
#include "qelMainMenuInterface.h"
#include "qelMapInterface.h"
#include "qelMission.h"
#include "qelMissions.h"
#include "qelPdaInterface.h"
#include "qelPlayerList.h"
#include "qelPlayerName.h"
#include "qelQuenthiraPlayerProfile.h"
#include "qelRadioButtonInterface.h"
#include "qelSaveFile.h"
#include "qelSaveNumber.h"
#include "qelScoreInterface.h"
#include "qelScreens.h"
#include "qelShell.h"
#include "qelWinContainerInterface.h"
#include "wynPath.h"
#include "xuiContainer.h"
#include "xuiDeleteLater.h"

namespace {

// The clock's limit after a mission summary when the next mission has no level to give it.
constexpr int32_t kSummaryLevelSeconds = 900;
// Every row read from the file is shown against this many items.
constexpr int32_t kRowItemGoal = 50;
constexpr float kSelectDialogHideTime = 0.15f;

using D = qelDialogRegistry;

}  // namespace

// Fills the list box in the order of m_playerEntries, so a row's index is also its entry's index;
// selectPlayer and deletePlayer rely on this.
void qelShell::readPlayerList() {
    const std::u16string &folder = m_options.knownFolder();
    // Without a known user folder there is nothing to read or write; the other list and score
    // methods stop in the same way.
    if (folder.empty()) return;
    const std::u16string path = wynJoin(folder, kPlayerListFile);
    const qelUserFileReader::Result result = qelPlayerList::read(path, theXMLExtensionName, m_playerEntries);
    // Done before anything can write a new list to the same path.
    if (result == qelUserFileReader::Result::Damaged) qelSaveFile::keepDamaged(path);
    // Something other than a file in its place stays there; the list is then empty.
    if (result == qelUserFileReader::Result::Absent)
        qelSaveFile::reportUnread(path, "not a player list", "no player is listed", false);
    int32_t defaultIndex = -1;
    for (size_t i = 0; i < m_playerEntries.size(); ++i) {
        const qelPlayerEntry &entry = m_playerEntries[i];
        if (m_playerListBox) m_playerListBox->addRow(entry.name, int32_t(i) + 1, entry.gender);
        // The last default wins if the file marks several: with the second and third entries
        // marked, the index ends as 2.
        if (entry.isDefault) defaultIndex = int32_t(i);
    }
    // Without a default the first row is selected, but only as a suggestion: no player is loaded
    // for it.
    if (m_playerListBox) m_playerListBox->select(defaultIndex < 0 ? 0 : defaultIndex);
    // Needed for the case without a default; loadPlayer would otherwise do it itself.
    unloadPlayer();
    if (defaultIndex >= 0) loadPlayer(m_playerEntries[defaultIndex].file);
}

// Writes the whole list from m_playerEntries and not from the list box, so callers must change the
// entries first.
void qelShell::writePlayerList() {
    const std::u16string &folder = m_options.knownFolder();
    if (folder.empty()) return;
    qelSaveFile::write(wynJoin(folder, kPlayerListFile), qelPlayerList::fileText(m_playerEntries, theXMLExtensionName,
                                                                                 m_fileVersion, m_options.versionText));
}

void qelShell::loadHighScores() {
    const std::u16string &folder = m_options.knownFolder();
    if (!m_highScoreTable || folder.empty()) return;
    const std::u16string path = wynJoin(folder, kHighScoreFile);
    std::vector<qelHighScoreRecord> rows;
    const qelUserFileReader::Result result = qelHighScoreFile::read(path, theXMLExtensionName, rows);
    // True for a damaged file as well as for one that is not there: in both cases the rows come
    // from the game's own data file instead.
    const bool seed = result != qelUserFileReader::Result::Read;
    if (result == qelUserFileReader::Result::Damaged) qelSaveFile::keepDamaged(path);
    if (seed) qelHighScoreFile::read(dataFilePath(kHighScoreFile, true), theXMLExtensionName, rows);
    for (qelHighScoreRecord &row : rows) {
        row.itemGoal = kRowItemGoal;
        m_highScoreTable->appendRow(row);
    }
    m_highScoreTable->scroll(0);
    m_highScoreTable->setFont(m_highScoreTable->font());
    // Only a seeded table is written back, and only after its rows are in place, so that the
    // user's folder gets a score file of its own.
    if (seed) saveHighScores();
}

void qelShell::saveHighScores() {
    const std::u16string &folder = m_options.knownFolder();
    if (!m_highScoreTable || folder.empty()) return;
    std::u16string text;
    writeHighScoreRows(text);
    qelSaveFile::write(wynJoin(folder, kHighScoreFile), text);
}

void qelShell::createPlayer() {
    m_creatingPlayer = true;
    // The name is trimmed but not checked here, and an edit box that is missing gives an empty
    // one.
    const std::u16string name = qelTrimName(m_editBox ? m_editBox->text() : std::u16string());
    unloadPlayer();
    auto profile = std::make_unique<qelQuenthiraPlayerProfile>();
    // The pointer is taken before the move empties the local owner. A new profile is its own save
    // document, so m_profile and m_saveDocument point to the same object; for a player loaded from
    // a file, the profile is a node found inside the document. unloadPlayer has to tell these two
    // cases apart.
    m_profile = profile.get();
    m_saveDocument = std::move(profile);
    m_profile->userName = name;
    // The name is chosen before the new entry joins the list, since newSaveFileName refuses the
    // names already listed.
    m_profile->fileName = newSaveFileName();
    activateProfile();
    if (m_scoreKeeper) m_scoreKeeper->resetHistory();
    // The bonus game plays the click-two game's own levels, no more.
    if (const auto *clickTwo = dynamic_cast<const qelClickTwoGameInterface *>(screenNode(kScreenClickTwo)))
        m_profile->maxBonusGameLevel = clickTwo->bonusLevelCount();
    // The gender choice stands in the dialog's content.
    const qelDialogInterface *newPlayer = m_dialogs.panel(D::kNewPlayerDlg);
    if (auto *gender = dynamic_cast<qelRadioButtonInterface *>(
            qelFindFirstNode(kKindRadioButton, newPlayer ? newPlayer->overlay() : nullptr)))
        m_profile->gender = gender->selected();
    if (qelEyeSpyAreaInterface *area = eyeSpyArea()) {
        area->clearFindRecords(false);
        area->clearFindRecords(true);
    }
    // Exactly one entry may be the default: the others are cleared here and the new one is added
    // with the mark set.
    for (qelPlayerEntry &entry : m_playerEntries) entry.isDefault = false;
    // The list entry accepts only 1 and 2 and takes anything else as 0; the profile keeps the
    // choice as the radio button gave it.
    const int32_t gender = m_profile->gender == 1 || m_profile->gender == 2 ? m_profile->gender : 0;
    m_playerEntries.push_back({name, m_profile->fileName, gender, true});
    // The new row is the new player's: selecting by name would pick an older player of the
    // same name.
    const int32_t row = int32_t(m_playerEntries.size()) - 1;
    if (m_playerListBox) {
        // Rows are numbered from 1, as in readPlayerList: after two existing players the new row
        // has index 2 and number 3.
        m_playerListBox->addRow(name, row + 1, gender);
        m_playerListBox->select(row);
    }
    writePlayerList();
    savePlayer(true);
    m_creatingPlayer = false;
    updatePlayerButtons();
}

// Tests names against the list and not only the folder, so an entry whose file has gone still
// holds its name. Two entries sharing a file would share one player's progress, and deleting one
// would delete the other's.
std::u16string qelShell::newSaveFileName() {
    const auto listed = [this](const std::u16string &file) {
        return std::any_of(m_playerEntries.begin(), m_playerEntries.end(),
                           [&file](const qelPlayerEntry &entry) { return entry.file == file; });
    };
    std::u16string file;
    do {
        // The counter stops at the largest number: the folder then names the lowest free one.
        if (m_nextSaveNumber == INT_MAX) qelNextSaveNumber(m_options.knownFolder(), m_nextSaveNumber);
        file = qelSaveFileName(m_nextSaveNumber);
    } while (listed(file));
    return file;
}

void qelShell::loadPlayer(const std::u16string &fileName) {
    // Comes first, so a file that cannot be read leaves no player loaded instead of the previous
    // one.
    unloadPlayer();
    xuiDocument *document = loadPlayerDocument(fileName);
    if (!document) return;
    m_saveDocument.reset(document);
    m_profile = xuiCast<qelQuenthiraPlayerProfile>(qelFindFirstNode(kKindPlayerProfile, document));
    // The document stays in m_saveDocument even when this stops early; the next unloadPlayer
    // disposes of it.
    if (!m_profile || !m_map) return;
    activateProfile();
    readPickedList(false);
    readPickedList(true);
    readStdLists(false);
    readStdLists(true);
    // activateProfile has already refreshed the labels, but before the picked and standard lists
    // were read, so they are refreshed once more.
    if (m_pda) m_pda->refreshLabel(qelPdaInterface::kAllLabels);
    if (m_mainMenuInterface) {
        m_mainMenuInterface->showGenderIcon(m_profile->gender);
        m_mainMenuInterface->showWelcome(m_profile->userName);
    }
}

// Connects m_profile to whatever shows it: the map, the win panels, the device panel. The profile
// is moved under the map screen, so afterwards it is no longer a child of a loaded save document,
// and unloadPlayer must handle it separately.
void qelShell::activateProfile() {
    if (!m_profile) return;
    m_profile->loadRankings(dataFilePath(u"rankings.xml", true));
    xuiContainer *map = xuiCast<xuiContainer>(screenNode(kScreenMap));
    if (map && m_map) {
        // The search may find a profile deeper in the tree; the parent test limits the removal to
        // the map's direct children.
        if (xuiNode *previous = qelFindFirstNode(kKindPlayerProfile, map); previous && previous->parent() == map)
            map->removeChild(xuiContainer::asChild(previous));
        // One parent at a time: the profile leaves its save document while it hangs under the map.
        qelDetachNode(m_profile);
        map->addChild(m_profile);
        m_map->setPlayerProfile(m_profile);
        for (qelWinContainerInterface *panel : m_winContainers) {
            if (panel) panel->setPlayerProfile(m_profile, m_map);
        }
    }
    if (m_pda) {
        m_pda->setProfile(m_profile);
        // The labels' texts as loaded are their formats: taken once, before any refresh.
        if (!m_pdaLabelsTaken) m_pda->snapshotLabels();
        m_pdaLabelsTaken = true;
        m_pda->refreshLabel(qelPdaInterface::kAllLabels);
    }
    // The hint button and the scene start afresh, so that one player's state does not pass to the
    // next.
    if (m_hintButton) m_hintButton->reset();
    if (qelEyeSpyAreaInterface *area = eyeSpyArea()) area->resetScene();
}

// The map, the panels and the device panel let go of the profile before it is deleted, so none of
// them keeps a dangling pointer. Calling this with no player loaded does nothing.
void qelShell::unloadPlayer() {
    if (m_profile) {
        takeProfileOffMap();
        if (m_pda) m_pda->setProfile(nullptr);
        // A profile taken out of its save file's document has no other owner.
        if (m_profile != m_saveDocument.get() && !m_profile->parent()) xuiDeleteLater(m_profile);
        m_profile = nullptr;
    }
    // Released first, so that the smart pointer does not delete the document at once in addition
    // to the later deletion.
    if (m_saveDocument) xuiDeleteLater(m_saveDocument.release());
}

void qelShell::takeProfileOffMap() {
    // The test for a null parent is not redundant: if there is no map screen either, two null
    // pointers would compare equal and the steps below would run for a profile that hangs nowhere.
    if (!m_profile || !m_profile->parent() || m_profile->parent() != screenNode(kScreenMap)) return;
    if (m_map) m_map->setPlayerProfile(nullptr);
    for (qelWinContainerInterface *panel : m_winContainers) {
        if (panel) panel->setPlayerProfile(nullptr, nullptr);
    }
    qelDetachNode(m_profile);
}

void qelShell::selectPlayer() {
    const int32_t row = m_playerListBox ? m_playerListBox->selectedIndex() : -1;
    // Covers a missing list box and an empty selection, both of which give a negative row, as well
    // as a row beyond the entries.
    if (row < 0 || row >= int32_t(m_playerEntries.size())) return;
    loadPlayer(m_playerEntries[row].file);
    // Sets the mark on every entry, so the chosen row becomes the only default and is the one
    // loaded by the next readPlayerList.
    for (size_t i = 0; i < m_playerEntries.size(); ++i) m_playerEntries[i].isDefault = int32_t(i) == row;
    writePlayerList();
    hideDialog(m_dialogs[D::kSelectPlayerDlg], kSelectDialogHideTime);
    refreshMainMenu();
}

void qelShell::deletePlayer() {
    const int32_t row = m_playerListBox ? m_playerListBox->selectedIndex() : -1;
    if (row < 0 || row >= int32_t(m_playerEntries.size())) return;
    const std::u16string file = m_playerEntries[row].file;
    // Only a save file of the user's folder is ever deleted; a file already gone counts as
    // deleted. When the file stays, so does everything else of the player.
    if (qelIsSaveFileName(file)) {
        const int error = osRemoveFile(osToUtf8(wynJoin(m_options.knownFolder(), file)));
        // Any other error returns before the scores, the list and the loaded player are touched,
        // so the player can still be selected and the deletion tried again.
        if (error != 0 && error != ENOENT) {
            std::fprintf(stderr, "unable to delete '%s': %s\n",
                         osToUtf8(wynJoin(m_options.knownFolder(), file)).c_str(),
                         osToUtf8(osErrorText(error)).c_str());
            return;
        }
    } else {
        // Only the file is spared: the entry and its high scores are still removed below.
        std::fprintf(stderr, "not deleting '%s': not the name of a save file\n", osToUtf8(file).c_str());
    }
    if (m_highScoreTable) {
        // Rows are matched by save file and not by name, so another player of the same name keeps
        // theirs.
        m_highScoreTable->removePlayerRows(file);
        saveHighScores();
    }
    // Deleting a player who is not the loaded one leaves the current player in place.
    if (m_profile && m_profile->fileName == file) unloadPlayer();
    // The entry and the list box row go together at the same index, which keeps the two in step.
    // When the erased entry was the default, no other takes its place.
    m_playerEntries.erase(m_playerEntries.begin() + row);
    writePlayerList();
    // No null test is needed: a row that passed the range check can only have come from an
    // existing list box.
    m_playerListBox->removeRow(row);
    m_playerListBox->scroll(qelListBoxInterface::Direction::Up);
    refreshMainMenuButtons();
}

void qelShell::startAdventure() {
    if (!m_profile) {
        m_newPlayerFromList = false;
        m_newPlayerThenOptions = false;
        showNewPlayerDialog(false);
        return;
    }
    // The dialog comes before any reset, so up to this point the finished story's progress is
    // untouched.
    if (m_profile->isFirstTimeRestartGame && m_profile->isGameRestarted) {
        showRestartGameDialog();
        return;
    }
    // A story restarted after the final puzzle begins again from nothing: time, score, items, and
    // the map's first visit.
    if (m_profile->isGameRestarted) {
        resetProgressForRestart();
        // Cleared together with the reset; left set, it would wipe the new progress at the next
        // start.
        m_profile->isGameRestarted = false;
        m_profile->score = 0;
        m_profile->levelScore = 0;
    }
    m_profile->unlimited = false;
    // The final stages are resumed without a current level, so no levels are loaded for them.
    if (!m_profile->isFinalJigSaw && !m_profile->isFinalPuzzle) loadLevels(true);
    resumeAdventure();
}

// Picks up the story where the profile says it stopped. The first flag that matches decides, so a
// pending summary comes before a final puzzle whose flag is also set. Needs a profile, which
// startAdventure has checked.
void qelShell::resumeAdventure() {
    if (m_profile->isLevelSummary) {
        recordLevelTime();
        if (qelWinContainerInterface *results = winContainer(0)) results->fillResults(m_options.relaxedMode);
        // Cleared before the level begins, so the same summary is not handled again at the next
        // start.
        m_profile->isLevelSummary = false;
        beginLevel(true);
    } else if (m_profile->isMissionSummary) {
        recordLevelTime();
        if (qelWinContainerInterface *results = winContainer(1)) results->fillResults(m_options.relaxedMode);
        submitScore();
        if (qelClockInterface *clock = m_pda ? m_pda->clock() : nullptr) {
            // The profile counts missions and levels from 1 and the lookups count from 0: mission
            // 2 and level 3 read missionAt(1) and levelAt(2). A missing mission or level at either
            // step leads to the 900 seconds.
            const qelMission *mission = m_missions ? m_missions->missionAt(m_profile->mission - 1) : nullptr;
            const auto *level = mission ? xuiCast<qelLevel>(mission->levelAt(m_profile->level - 1)) : nullptr;
            clock->setLimit(float(level ? level->time : kSummaryLevelSeconds));
            clock->setElapsed(0.0f);
        }
        m_profile->level = 1;
        m_profile->isMissionSummary = false;
        enterAdventure();
    } else if (m_profile->isFinalJigSaw || m_profile->isFinalPuzzle) {
        // The score display takes the level score saved in the profile, as no level is begun on
        // this path.
        if (m_scoreKeeper) m_scoreKeeper->setScore(m_profile->levelScore, false);
        // Either final flag leads to the jigsaw. Its level is loaded before the screen changes, in
        // the same order as startMiniGameFile.
        loadLevelDocument(kModeFinalJigSaw, u"jigsaw.fjs");
        setScreen(kScreenFinalJigSaw, true);
    } else if (m_profile->isMidwayFinalPuzzle) {
        if (m_scoreKeeper) m_scoreKeeper->setScore(m_profile->levelScore, false);
        loadMidwayFinalDocument(u"midwayfinale.kql");
        setScreen(kScreenMidwayFinalPuzzle, true);
    } else if (m_currentLevel) {
        // Reached when no flag is set; without a current level nothing happens and the screen
        // stays as it is.
        proceedAfterLevel();
    }
}
