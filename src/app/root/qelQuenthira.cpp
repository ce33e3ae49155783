/*
 * Adds the game's own parts to the shell: the element factory and mini-games, the dialogs, the
 * journal, the splash screens and the high score text. The journal's buttons arrive in
 * buttonClicked, which opens, pages or closes it and switches the game off and on around it. Entry
 * names come from the player's profile, so opening and paging do nothing without a profile or
 * before findJournal has found the node.
 */
#include "qelQuenthira.h"

#include "ArgumentNullException.h"
#include "qelHighScoreFile.h"
#include "qelHighScoreTableInterface.h"
#include "qelJournalEntry.h"
#include "qelKind.h"
#include "qelLevel.h"
#include "qelMiniGameList.h"
#include "qelOwned.h"
#include "qelPanelSwitch.h"
#include "qelQuenthiraJournal.h"
#include "qelQuenthiraPlayerProfile.h"
#include "qelScreens.h"
#include "qelXMLExtension.h"

namespace {

using D = qelDialogRegistry;

// A null node, or one that does not derive from qelOwned, fails the cast and is left alone, so
// lookups can be passed in unchecked.
void own(xuiNode *node, qelShell *app) {
    if (auto *owned = dynamic_cast<qelOwned *>(node)) owned->setOwner(app);
}

}  // namespace

// The application object is a global, so the factory and the modes are in place before main runs.
qelQuenthira::qelQuenthira() {
    setGameExtensionFactory(&qelXMLExtension::make);
    qelMiniGameList::install();
}

qelQuenthira::~qelQuenthira() { unloadLevels(); }

// The journal node belongs to the main document, so it is hidden and returned to its parent before
// the shell unloads.
void qelQuenthira::unloadDocuments() {
    closeJournal();
    qelShell::unloadDocuments();
}

void qelQuenthira::buttonClicked(const std::u16string &id) {
    qelShell::buttonClicked(id);
    if (id == u"pdaJournalBtn") {
        if (!m_journal) return;
        setGameActive(false);
        openJournal(profile() ? profile()->currentJournalEntry : 0, true);
    } else if (id == u"journalNextEntryBtn" || id == u"journalPrevEntryBtn") {
        if (!m_journal) return;
        // The entries are hidden first, so the old page does not stay visible under the new one.
        // From page 3, next shows 4 and previous shows 2.
        refreshJournal();
        // The arrows page from the page shown.
        showJournalEntry(m_journal->page() + (id == u"journalNextEntryBtn" ? 1 : -1));
    } else if (id == u"journalCloseBackToMapBtn") {
        closeJournal();
        setGameActive(true);
    } else if (id == u"journalCloseNextIsMissionSummaryBtn") {
        if (m_currentLevel && m_currentLevel->isFinalLevel) resetSceneGames();
        if (profile()) profile()->isMissionSummary = true;
        closeJournal();
        setScreen(kScreenMissionSummary, true);
    }
}

void qelQuenthira::findDialogs() {
    xuiNode *root = mainDocumentRoot();
    // The restart dialogs are looked up a second time after the no-more-moves dialogs; the
    // second lookup finds the same dialogs and places them in the same boxes.
    for (int32_t slot = 0; slot <= D::kMahjongGameNoMoreMovesDlg; ++slot) m_dialogs.find(slot, root);
    for (int32_t slot = D::kFirstTimeRestartGameDlg; slot <= D::kRestartUnlimitedBonusGameDlg; ++slot)
        m_dialogs.find(slot, root);
    for (int32_t slot = D::kAllObjectsFoundUnlimitedDlg; slot < D::count(); ++slot) m_dialogs.find(slot, root);
    // These two are looked up by id, outside the slot registry, and get their owner here.
    for (const char16_t *id : {u"startmissiondlg", u"endmissiondlg"})
        own(qelFindNode(id, kKindMissionDialog, root), this);
}

void qelQuenthira::findJournal() {
    m_journal = xuiCast<qelQuenthiraJournal>(qelFindNode(u"journal", kKindJournal, mainDocumentRoot()));
    own(m_journal, this);
}

void qelQuenthira::openJournal(int32_t entry, bool closeToMap) {
    const qelQuenthiraPlayerProfile *player = profile();
    if (!m_journal || !player) return;
    qelPanelSwitch::show(m_journal);
    // An entry without a picked name gives null, which is passed on as an empty text.
    const std::u16string *name = player->pickedNameAt(entry);
    m_journal->openAt(name ? *name : std::u16string(), entry, player->journalEntry(), closeToMap);
}

void qelQuenthira::showJournalEntry(int32_t entry) {
    const qelQuenthiraPlayerProfile *player = profile();
    if (!m_journal || !player) return;
    const std::u16string *name = player->pickedNameAt(entry);
    m_journal->showEntry(name ? *name : std::u16string(), entry, player->journalEntry());
}

void qelQuenthira::refreshJournal() { qelHideJournalEntries(m_journal); }

void qelQuenthira::closeJournal() {
    if (!m_journal) return;
    qelPanelSwitch::hide(m_journal);
    qelHideJournalEntries(m_journal);
    m_journal->returnToParent();
}

bool qelQuenthira::isJournalOpen() { return m_journal && m_journal->hasFlags(xuiNode::kNodeFlagRender); }

// True stops the journal's updates and events but leaves it drawn. False turns them on only while
// it is visible, and then also makes the game inactive so that the two do not run together.
void qelQuenthira::setJournalEnabled(bool blocked) {
    if (!m_journal) return;
    const bool visible = m_journal->hasFlags(xuiNode::kNodeFlagRender);
    m_journal->setFlag(xuiNode::kNodeFlagUpdate | xuiNode::kNodeFlagEvents, !blocked && visible);
    if (visible && !blocked) setGameActive(false);
}

void qelQuenthira::loadSplashScreens() {
    m_splashDocument = loadDocument(u"splashscreens.xui");
    // The failure is reported before the throw, and the binding below never runs without a
    // document.
    if (!m_splashDocument) {
        reportUnreadMember(u"splashscreens.xui");
        throw ArgumentNullException(u"qelQuenthira", 1904, u"missing or bad splash screens file!");
    }
    bindProductSplashScreens();
}

// Appends to the text and keeps what it already holds. Without a table the file text is built from
// no rows.
void qelQuenthira::writeHighScoreRows(std::u16string &text) {
    const std::vector<qelHighScoreRecord> rows =
        m_highScoreTable ? m_highScoreTable->rows() : std::vector<qelHighScoreRecord>();
    text += qelHighScoreFile::fileText(rows, theXMLExtensionName, fileVersion());
}
