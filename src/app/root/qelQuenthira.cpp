#include "qelQuenthira.h"

#include "ArgumentNullException.h"
#include "qelHighScoreFile.h"
#include "qelHighScoreTableInterface.h"
#include "qelKind.h"
#include "qelLevel.h"
#include "qelOwned.h"
#include "qelQuenthiraPlayerProfile.h"
#include "qelScreens.h"
#include "qelXMLExtension.h"

namespace {

using D = qelDialogRegistry;

void own(xuiNode *node, qelApplication *app) {
    if (auto *owned = dynamic_cast<qelOwned *>(node)) owned->setOwner(app);
}

}  // namespace

qelQuenthira::qelQuenthira() { setGameExtensionFactory(&qelXMLExtension::make); }

qelQuenthira::~qelQuenthira() { unloadLevels(); }

void qelQuenthira::buttonClicked(const std::u16string &id) {
    qelApplication::buttonClicked(id);
    const int32_t entry = profile() ? profile()->currentJournalEntry : 0;
    if (id == u"pdaJournalBtn") {
        if (!m_journal) return;
        setGameActive(false);
        openJournal(entry, false);
    } else if (id == u"journalNextEntryBtn" || id == u"journalPrevEntryBtn") {
        if (!m_journal) return;
        refreshJournal();
        showJournalEntry(id == u"journalNextEntryBtn" ? entry + 1 : entry - 1);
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
    for (int32_t slot = D::kAllObjectsFoundUnlimitedDlg; slot < D::kCount; ++slot) m_dialogs.find(slot, root);
    for (const char16_t *id : {u"startmissiondlg", u"endmissiondlg"})
        own(qelFindNode(id, kKindMissionDialog, root), this);
}

void qelQuenthira::findJournal() {
    m_journal = qelFindNode(u"journal", kKindJournal, mainDocumentRoot());
    own(m_journal, this);
}

void qelQuenthira::loadSplashScreens() {
    m_splashDocument = loadDocument(u"splashscreens.xui");
    if (!m_splashDocument) throw ArgumentNullException(u"qelQuenthira", 1904, u"missing or bad splash screens file!");
    bindProductSplashScreens();
}

void qelQuenthira::writeHighScoreRows(std::u16string &text) {
    const std::vector<qelHighScoreRecord> rows =
        m_highScoreTable ? m_highScoreTable->rows() : std::vector<qelHighScoreRecord>();
    text += qelHighScoreFile::fileText(rows, theXMLExtensionName, fileVersion());
}
