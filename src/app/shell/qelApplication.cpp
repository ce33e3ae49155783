/*
 * Supplies the application's base behaviour: neutral answers for the operations a product
 * overrides, and the shared steps of configuration and start. Most hooks do nothing, or answer
 * null or false, so callers can invoke them without knowing whether a product implements them. The
 * start-up path runs from setFolders through readConfig and readOptions to start, which shows the
 * first splash screen. The folders come first because the configuration path is built from them.
 * loadStrings later fills the string table and then loads the main document that uses it.
 */
#include "qelApplication.h"

#include <cstdio>

#include "Exception.h"
#include "osText.h"
#include "qelSaveFile.h"
#include "qelSaveNumber.h"
#include "qelScoreInterface.h"
#include "qelScreens.h"
#include "wynPath.h"
#include "xmlConfigParser.h"
#include "xmlStringParser.h"
#include "xuiDeleteLater.h"
#include "xuiDialog.h"
#include "zeb.h"

// Stays a comma when config.xml cannot be loaded; readConfig replaces it otherwise.
std::u16string theDigitGroupSeparator = u",";
std::u16string theXMLExtensionName = u"qz";

qelApplication::qelApplication() = default;

qelApplication::~qelApplication() {
    // The profile may hang under the map of the main document, which goes first.
    unloadPlayer();
    // Deletes the nodes queued for later while the rest of the application still exists; the fades
    // let go of theirs afterwards.
    xuiDeleteDeferred();
    m_screenFade.release();
    m_dialogFade.release();
}

qelLevel *qelApplication::findLevelByScene(const std::u16string &) { return nullptr; }

// The delay is set in every mode. Spot the difference and the place game stop there, while any
// other mode goes on to miniGameCompleted at once.
void qelApplication::spotOrPlaceGameCompleted() {
    m_delayTimer = 1.0f;
    if (m_playMode != kModeSpotDifference && m_playMode != kModePlaceGame) miniGameCompleted();
}

// Parameters of these empty hooks are unnamed because the base ignores them; an override receives
// the values.
void qelApplication::specialItem1Found(bool, qelSpecialItem1 *) {}

void qelApplication::specialItem1Picked(int32_t, int32_t, qelSpecialItem1 *) {}

void qelApplication::specialItem2Found(int32_t, qelSpecialItem2 *) {}

void qelApplication::specialItem2Picked(int32_t, int32_t, qelSpecialItem2 *) {}

void qelApplication::hiddenItemFound(qelHiddenItem *, int32_t) {}

void qelApplication::hiddenItemPicked(int32_t, int32_t) {}

void qelApplication::unlockAchievement(int32_t) {}

void qelApplication::spareHookA() {}

void qelApplication::finishScene() {}

void qelApplication::showNextLocation() {}

void qelApplication::setJournalEnabled(bool) {}

void qelApplication::completeMission() {}

void qelApplication::openJournal(int32_t, bool) {}

void qelApplication::closeJournal() {}

void qelApplication::showJournalEntry(int32_t) {}

void qelApplication::refreshJournal() {}

// Without a product journal the answer is that none is open, so code that waits for it to close is
// not held up.
bool qelApplication::isJournalOpen() { return false; }

bool qelApplication::spareHookB(int32_t, int32_t) { return false; }

void qelApplication::showSpecialItemDialog() {}

void qelApplication::spareHookC() {}

void qelApplication::spareHookD() {}

void qelApplication::writeHighScoreRows(std::u16string &) {}

void qelApplication::eyeSpySetFound(qelEyeSpySet *) {}

void qelApplication::loadLevels(bool) {}

void qelApplication::unloadLevels() {}

void qelApplication::selectCurrentLevel(bool) {}

void qelApplication::startBonusGame(bool) {}

void qelApplication::bonusLevelUnlockedClosed(bool) {}

void qelApplication::showAchievementUnlocked(bool) {}

void qelApplication::startUnlimitedMode() {}

void qelApplication::startNextBonusGameLevel() {}

void qelApplication::proceedAfterLevel() {}

void qelApplication::spareHookE() {}

void qelApplication::restartFinalPuzzle() {}

void qelApplication::prepareMap() {}

void qelApplication::prepareEyeSpyScene() {}

void qelApplication::updateFrame() {}

void qelApplication::findDialogs() {}

void qelApplication::findJournal() {}

void qelApplication::showBonusLevelUnlocked() {}

void qelApplication::readConfig() {
    xmlConfigParser config;
    // Returns before the separator is cleared, so a file that does not load leaves the default
    // comma in force.
    if (!config.load(dataFilePath(u"config.xml", false))) return;
    // A configuration without a separator turns digit grouping off.
    theDigitGroupSeparator.clear();
    m_options.applyConfig(config);
    config.getString(u"numberseparator", theDigitGroupSeparator);
}

// Builds the path from the options' own default folder, not from the executable's. The game's
// element factory is handed to the reader.
void qelApplication::readOptions() {
    const std::u16string path = wynJoin(m_options.defaultFolder(), kOptionsFile);
    // The start-up writes the file again right away: a damaged one is kept aside first.
    if (!m_options.read(path, makeGameExtension())) qelSaveFile::keepDamaged(path);
}

// With the executable in "game", "config.xml" becomes "game/config.xml" when fromArchive is false.
// An archive name passes through unchanged and is resolved by the default mount.
std::u16string qelApplication::dataFilePath(const std::u16string &name, bool fromArchive) const {
    return fromArchive ? name : wynJoin(m_executableFolder, name);
}

void qelApplication::reportUnreadMember(const std::u16string &member) const {
    std::fprintf(stderr, "Quenthira: cannot read '%s' from the resource archive %s\n", osToUtf8(member).c_str(),
                 osToUtf8(wynJoin(m_dataFolder, kArchiveFile)).c_str());
}

// Answers true or throws; it never returns false. The member and archive are named on standard
// error first, because the exception text says only that parsing failed.
bool qelApplication::loadStrings() {
    xmlStringParser parser(m_strings);
    if (!parser.load(u"main", dataFilePath(u"strings.xml", true))) {
        reportUnreadMember(u"strings.xml");
        throw Exception(u"qelApplication", 646, u"string parser error");
    }
    // Comes after the strings, since documents are loaded with that table, and before the scoring,
    // since the score keeper is bound from the main document.
    loadMainDocument();
    if (m_scoreKeeper) m_scoreKeeper->loadScoring(dataFilePath(u"scoring.xml", true));
    return true;
}

// Expects the options to be read and the display to be open.
bool qelApplication::start() {
    removeWriteLeftovers();
    // Takes the next save number from the folder's state after the leftovers of unfinished writes
    // have gone.
    qelNextSaveNumber(m_options.defaultFolder(), m_nextSaveNumber);
    loadSplashScreens();
    m_screenFade.createLayers();
    m_dialogFade.createLayers();
    // The splash pictures must be loaded and both fades must have their layers before the first
    // screen is set.
    setScreen(nextSplashScreen(), true);
    return true;
}

// Takes both texts by value and moves them in, so a caller's own strings stay intact unless it
// moves them itself.
void qelApplication::setFolders(std::u16string executableFolder, std::u16string dataFolder) {
    m_executableFolder = std::move(executableFolder);
    m_dataFolder = std::move(dataFolder);
}

// Needs an open display. A repeated call replaces the earlier texture, which the unique_ptr then
// deletes, so pointers from screenTexture must not be kept across it.
void qelApplication::takeScreenTexture() { m_screenTexture = std::make_unique<xuiTexture>(zebGetRenderTarget()); }
