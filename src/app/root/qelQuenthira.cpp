#include "qelQuenthira.h"

#include "ArgumentNullException.h"
#include "qelHighScoreFile.h"
#include "qelHighScoreTableInterface.h"
#include "qelXMLExtension.h"

qelQuenthira::qelQuenthira() { setGameExtensionFactory(&qelXMLExtension::make); }

qelQuenthira::~qelQuenthira() = default;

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
