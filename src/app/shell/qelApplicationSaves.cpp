// The player's save file: writing it with the running level folded in, reading files of the
// user's folder.
#include <cstdio>
#include <string_view>

#include "EncodingException.h"
#include "osFiles.h"
#include "osText.h"
#include "qelClockInterface.h"
#include "qelEyeSpyAreaInterface.h"
#include "qelPdaInterface.h"
#include "qelPlayerFile.h"
#include "qelProfileFold.h"
#include "qelQuenthiraPlayerProfile.h"
#include "qelSaveFile.h"
#include "qelSaveNumber.h"
#include "qelScoreInterface.h"
#include "qelShell.h"
#include "qelSpotDiffGameInterface.h"
#include "wynPath.h"

// Does nothing without a profile or when no user folder is known, and drops the result of the
// write, so a caller cannot tell whether a file was written. storeLevel is handed on to the fold.
void qelShell::savePlayer(bool storeLevel) {
    if (!m_profile) return;
    // The name comes from the profile and becomes part of a path, so it is checked before it is
    // joined to the folder.
    if (!qelIsSaveFileName(m_profile->fileName)) {
        std::fprintf(stderr, "not saving the player: '%s' is not the name of a save file\n",
                     osToUtf8(m_profile->fileName).c_str());
        return;
    }
    const std::u16string &folder = m_options.knownFolder();
    if (!folder.empty()) writePlayerFile(wynJoin(folder, m_profile->fileName), storeLevel);
}

// The order matters: the fold changes the profile in memory first, and the text is then made from
// that profile, so the file includes the running level. Returns false without a profile, otherwise
// what the write reports.
bool qelShell::writePlayerFile(const std::u16string &path, bool storeLevel) {
    if (!m_profile) return false;
    // m_foldedFinds is carried from one fold to the next and goes back to 0 when enterMode enters
    // the hidden-object mode.
    qelProfileFold::apply(*m_profile, runningLevel(), storeLevel, m_foldedFinds);
    // Stays empty when the hidden-object screen has no area; otherwise it holds the normal run's
    // records first, then the unlimited run's.
    qelPlayerFile::FindRecords records;
    if (const auto *area = dynamic_cast<const qelEyeSpyAreaInterface *>(screenNode(kScreenEyeSpy)))
        records = {area->getFindRecords(false), area->getFindRecords(true)};
    const std::u16string comment = m_fileVersion + u", " + m_options.versionText;
    return qelSaveFile::write(path, qelPlayerFile::text(comment, *m_profile, records));
}

// Gathers a snapshot for the fold from whatever is present: the scene, score keeper, clock and
// spot-the-difference parts are filled in only when their source exists, and otherwise keep their
// defaults.
qelRunningLevel qelShell::runningLevel() const {
    qelRunningLevel level;
    level.playMode = m_playMode;
    level.creatingPlayer = m_creatingPlayer;
    level.quitPressed = m_quit;
    if (const qelEyeSpyAreaInterface *area = eyeSpyArea())
        level.scene = qelRunningLevel::Scene{area->name(), area->countFoundListEntries(), area->getListEntries()};
    if (m_scoreKeeper)
        level.scoreKeeper = qelRunningLevel::ScoreKeeper{m_scoreKeeper->searchCount(), m_scoreKeeper->score()};
    level.devicePanel = m_pda != nullptr;
    if (const qelClockInterface *clock = m_pda ? m_pda->clock() : nullptr) level.clockElapsed = clock->elapsed();
    // A spot-the-difference game that has chosen no difference (not started yet, or reset) has
    // nothing to resume.
    const auto *spotDiff = dynamic_cast<const qelSpotDiffGameInterface *>(screenNode(kScreenSpotDifference));
    if (spotDiff && !spotDiff->chosenObjects().empty())
        level.spotDiff =
            qelRunningLevel::SpotDiff{spotDiff->sceneName(), spotDiff->chosenObjects(), spotDiff->sideMode()};
    return level;
}

xuiDocument *qelShell::loadUserDocument(const std::u16string &path) { return parseDocument(path, nullptr, true); }

// A null result means a refused name, no known folder, or a file that did not parse. A file that
// parses but has no profile is reported too, yet its document is still returned, so a non-null
// result does not prove there is a player.
xuiDocument *qelShell::loadPlayerDocument(const std::u16string &fileName) {
    if (!qelIsSaveFileName(fileName)) {
        std::fprintf(stderr, "not loading '%s': not the name of a save file\n", osToUtf8(fileName).c_str());
        return nullptr;
    }
    const std::u16string &folder = m_options.knownFolder();
    if (folder.empty()) return nullptr;
    const std::u16string path = wynJoin(folder, fileName);
    // A save that does not load is left as it is; the player is not loaded, and the line says why.
    constexpr std::string_view kInstead = "the game goes on without a current player";
    xuiDocument *document = nullptr;
    try {
        document = loadUserDocument(path);
    } catch (const EncodingException &) {
        qelSaveFile::reportUnread(path, "unknown encoding", kInstead, true);
        return nullptr;
    }
    auto *profile = xuiCast<qelPlayerProfile>(qelFindFirstNode(kKindPlayerProfile, document));
    if (!document || !profile)
        qelSaveFile::reportUnread(path, document ? "no player profile in it" : "damaged: not a whole save file",
                                  kInstead, true);
    // The name is taken from the file that was opened, so a later savePlayer writes back to that
    // same file.
    if (profile) profile->fileName = fileName;
    return document;
}

// Goes through the user's folder and removes what interrupted writes left, judging each entry by
// the file it was meant to replace.
void qelShell::removeWriteLeftovers() {
    const std::u16string &folder = m_options.knownFolder();
    if (folder.empty()) return;
    const auto isUserFile = [](std::u16string_view name) {
        return name == kOptionsFile || name == kPlayerListFile || name == kHighScoreFile || qelIsSaveFileName(name);
    };
    for (const std::string &name : osFolderNames(osToUtf8(folder))) {
        const std::string_view file = osReplacedFileOf(name);
        // An entry that stands for no replaced file, or for one that is not the game's own, is
        // left alone.
        if (file.empty() || !isUserFile(osToUtf16(file))) continue;
        const std::string path = osToUtf8(wynJoin(folder, osToUtf16(name)));
        if (osIsFile(path)) osRemoveFile(path);
    }
}

void qelShell::readStdLists(bool unlimited) {
    if (m_profile) qelPlayerFile::readStdLists(*m_profile, m_saveDocument.get(), unlimited);
}

// The same flag picks the list that is read and the list in the area that is replaced; when the
// save yields no records, the area keeps those it has.
void qelShell::readPickedList(bool unlimited) {
    auto *area = dynamic_cast<qelEyeSpyAreaInterface *>(screenNode(kScreenEyeSpy));
    if (!area) return;
    if (auto records = qelPlayerFile::readPickedList(m_saveDocument.get(), unlimited))
        area->replaceFindRecords(unlimited, std::move(*records));
}
