// The players: the player list file, the high-score file, and the player lifecycle.
#include <cstdio>

#include "osText.h"
#include "qelApplication.h"
#include "qelHighScoreFile.h"
#include "qelHighScoreTableInterface.h"
#include "qelListBoxInterface.h"
#include "qelPlayerList.h"
#include "qelSaveFile.h"
#include "wynPath.h"

namespace {

constexpr const char16_t *kPlayerListFile = u"players.kqe";
constexpr const char16_t *kHighScoreFile = u"highscore.kqe";
// Every row read from the file is shown against this many items.
constexpr int32_t kRowItemGoal = 50;

}  // namespace

void qelApplication::readPlayerList() {
    const std::u16string &folder = m_options.knownFolder();
    if (folder.empty()) return;
    const std::u16string path = wynJoin(folder, kPlayerListFile);
    if (qelPlayerList::read(path, theXMLExtensionName, m_playerEntries) == qelUserFileReader::Result::Damaged)
        qelSaveFile::keepDamaged(path);
    int32_t defaultIndex = -1;
    for (size_t i = 0; i < m_playerEntries.size(); ++i) {
        const qelPlayerEntry &entry = m_playerEntries[i];
        if (m_playerListBox) m_playerListBox->addRow(entry.name, int32_t(i) + 1, entry.gender);
        if (entry.isDefault) defaultIndex = int32_t(i);
    }
    if (m_playerListBox) m_playerListBox->select(defaultIndex < 0 ? 0 : defaultIndex);
    // The default player is loaded with the player files.
}

void qelApplication::writePlayerList() {
    const std::u16string &folder = m_options.knownFolder();
    if (folder.empty()) return;
    qelSaveFile::write(wynJoin(folder, kPlayerListFile), qelPlayerList::fileText(m_playerEntries, theXMLExtensionName,
                                                                                 m_fileVersion, m_options.versionText));
}

void qelApplication::loadHighScores() {
    const std::u16string &folder = m_options.knownFolder();
    if (!m_highScoreTable || folder.empty()) return;
    const std::u16string path = wynJoin(folder, kHighScoreFile);
    std::vector<qelHighScoreRecord> rows;
    const qelUserFileReader::Result result = qelHighScoreFile::read(path, theXMLExtensionName, rows);
    const bool seed = result != qelUserFileReader::Result::Read;
    if (result == qelUserFileReader::Result::Damaged) qelSaveFile::keepDamaged(path);
    if (seed) qelHighScoreFile::read(dataFilePath(kHighScoreFile, true), theXMLExtensionName, rows);
    for (qelHighScoreRecord &row : rows) {
        row.itemGoal = kRowItemGoal;
        m_highScoreTable->appendRow(row);
    }
    m_highScoreTable->scroll(0);
    m_highScoreTable->setFont(m_highScoreTable->font());
    if (seed) saveHighScores();
}

void qelApplication::saveHighScores() {
    const std::u16string &folder = m_options.knownFolder();
    if (!m_highScoreTable || folder.empty()) return;
    std::u16string text;
    writeHighScoreRows(text);
    qelSaveFile::write(wynJoin(folder, kHighScoreFile), text);
}
