#include "qelQuenthira.h"

#include "ArgumentNullException.h"
#include "qelXMLExtension.h"

qelQuenthira::qelQuenthira() { setGameExtensionFactory(&qelXMLExtension::make); }

qelQuenthira::~qelQuenthira() = default;

void qelQuenthira::loadSplashScreens() {
    m_splashDocument = loadDocument(u"splashscreens.xui");
    if (!m_splashDocument) throw ArgumentNullException(u"qelQuenthira", 1904, u"missing or bad splash screens file!");
    bindProductSplashScreens();
}
