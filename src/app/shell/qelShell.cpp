/*
 * Brings the shell up and down, reads its configuration and supplies the default answers to game
 * events. The configuration is read from the executable's folder, so setFolders has to come before
 * readConfig; strings and scoring are named as archive members instead. loadStrings fills the
 * string table and binds the main document, while start prepares the fades and shows the first
 * splash screen. Many event operations have empty bodies, so an event that a subclass does not
 * override passes without effect.
 */
#include "qelShell.h"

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
#include "xuiDrawContext.h"
#include "zeb.h"

qelShell::qelShell() = default;

qelShell::~qelShell() {
    // The profile may hang under the map of the main document, which goes first.
    unloadPlayer();
    xuiDeleteDeferred();
    m_screenFade.release();
    m_dialogFade.release();
}

qelLevel *qelShell::findLevelByScene(const std::u16string &) { return nullptr; }

// The timer holds back a due fade for one second in every mode. In the spot-the-difference and
// place-game modes that is all that happens; any other mode goes on to miniGameCompleted.
void qelShell::spotOrPlaceGameCompleted() {
    m_delayTimer.start(1.0f);
    if (m_playMode != kModeSpotDifference && m_playMode != kModePlaceGame) miniGameCompleted();
}

void qelShell::specialItem1Found(bool, qelSpecialItem1 *) {}

void qelShell::specialItem1Picked(int32_t, int32_t, qelSpecialItem1 *) {}

void qelShell::specialItem2Found(int32_t, qelSpecialItem2 *) {}

void qelShell::specialItem2Picked(int32_t, int32_t, qelSpecialItem2 *) {}

void qelShell::hiddenItemFound(qelHiddenItem *, int32_t) {}

void qelShell::hiddenItemPicked(int32_t, int32_t) {}

void qelShell::unlockAchievement(int32_t) {}

void qelShell::spareHookA() {}

void qelShell::finishScene() {}

void qelShell::showNextLocation() {}

void qelShell::setJournalEnabled(bool) {}

void qelShell::completeMission() {}

void qelShell::openJournal(int32_t, bool) {}

void qelShell::closeJournal() {}

void qelShell::showJournalEntry(int32_t) {}

void qelShell::refreshJournal() {}

bool qelShell::isJournalOpen() { return false; }

bool qelShell::spareHookB(int32_t, int32_t) { return false; }

void qelShell::showSpecialItemDialog() {}

void qelShell::spareHookC() {}

void qelShell::spareHookD() {}

void qelShell::writeHighScoreRows(std::u16string &) {}

void qelShell::eyeSpySetFound(qelEyeSpySet *) {}

void qelShell::loadLevels(bool) {}

void qelShell::unloadLevels() {}

void qelShell::selectCurrentLevel(bool) {}

void qelShell::startBonusGame(bool) {}

void qelShell::bonusLevelUnlockedClosed(bool) {}

void qelShell::showAchievementUnlocked(bool) {}

void qelShell::startUnlimitedMode() {}

void qelShell::startNextBonusGameLevel() {}

void qelShell::proceedAfterLevel() {}

void qelShell::spareHookE() {}

void qelShell::restartFinalPuzzle() {}

void qelShell::prepareMap() {}

void qelShell::prepareEyeSpyScene() {}

void qelShell::updateFrame() {}

void qelShell::findDialogs() {}

void qelShell::findJournal() {}

void qelShell::showBonusLevelUnlocked() {}

void qelShell::readConfig() {
    xmlConfigParser config;
    // Leaving before the clear below keeps the default separator when the file cannot be loaded;
    // only a configuration that was read can turn grouping off.
    if (!config.load(dataFilePath(u"config.xml", false))) return;
    // A configuration without a separator turns digit grouping off.
    theDigitGroupSeparator.clear();
    m_options.applyConfig(config);
    config.getString(u"numberseparator", theDigitGroupSeparator);
}

void qelShell::readOptions() {
    const std::u16string path = wynJoin(m_options.defaultFolder(), kOptionsFile);
    // The start-up writes the file again right away: a damaged one is kept aside first.
    if (!m_options.read(path, makeGameExtension())) qelSaveFile::keepDamaged(path);
}

std::u16string qelShell::dataFilePath(const std::u16string &name, bool fromArchive) const {
    return fromArchive ? name : wynJoin(m_executableFolder, name);
}

// The converted strings are temporaries that live until the end of the whole call, so their c_str
// pointers stay valid while fprintf reads them.
void qelShell::reportUnreadMember(const std::u16string &member) const {
    std::fprintf(stderr, "Quenthira: cannot read '%s' from the resource archive %s\n", osToUtf8(member).c_str(),
                 osToUtf8(wynJoin(m_dataFolder, kArchiveFile)).c_str());
}

// The order matters: the main document is loaded with the string table filled here, and the score
// keeper is a node bound from that document, so scoring can only be read last. Without a score
// keeper the scoring file is skipped. A parse failure leaves by exception, so false is never
// returned.
bool qelShell::loadStrings() {
    xmlStringParser parser(m_strings);
    if (!parser.load(u"main", dataFilePath(u"strings.xml", true))) {
        reportUnreadMember(u"strings.xml");
        throw Exception(u"qelApplication", 646, u"string parser error");
    }
    loadMainDocument();
    if (m_scoreKeeper) m_scoreKeeper->loadScoring(dataFilePath(u"scoring.xml", true));
    return true;
}

bool qelShell::start() {
    removeWriteLeftovers();
    // The number is kept in a member, from which newSaveFileName later names a new player's file.
    qelNextSaveNumber(m_options.defaultFolder(), m_nextSaveNumber);
    loadSplashScreens();
    // The layers must exist before layer A is cleared below, and the dialog fade is handed this
    // fade afterwards because it shares that layer.
    m_screenFade.createLayers();
    // The screen fade draws its node straight onto the screen; its layer A is the image of the
    // dialog fade's picture of the screen under the dialog. Its pages are written now, at the
    // start, rather than in the frame that opens the first dialog.
    xuiDrawContext(m_screenFade.layerA())
        .clearRect(xuiRect(0, 0, qelFadeEvent::kLayerWidth, qelFadeEvent::kLayerHeight), 0xFF000000u);
    m_dialogFade.createLayers(&m_screenFade);
    // The splash document has to be loaded by now, since the next splash screen is chosen from it.
    setScreen(nextSplashScreen(), true);
    return true;
}

void qelShell::setFolders(std::u16string executableFolder, std::u16string dataFolder) {
    m_executableFolder = std::move(executableFolder);
    m_dataFolder = std::move(dataFolder);
}

// Wraps the display's current render target, dropping the texture held before. Both flags go back
// to false because nothing is known to be drawn on the new target; left true, they would let a
// later frame draw only its changes over an image that is not there.
void qelShell::takeScreenTexture() {
    m_screenTexture = std::make_unique<xuiTexture>(zebGetRenderTarget());
    m_screenShowsDocument = false;
    m_screenFade.setScreenShowsNode(false);
}
