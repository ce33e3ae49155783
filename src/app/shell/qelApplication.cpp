#include "qelApplication.h"

#include "Exception.h"
#include "wynPath.h"
#include "xmlConfigParser.h"
#include "xmlStringParser.h"
#include "xuiDeleteLater.h"
#include "zeb.h"

std::u16string theDigitGroupSeparator = u",";

qelApplication::qelApplication() = default;

qelApplication::~qelApplication() = default;

void qelApplication::unloadDocuments() { m_screenTexture.reset(); }

void qelApplication::closeJournal() {}

void qelApplication::readConfig() {
    xmlConfigParser config;
    if (!config.load(dataFilePath(u"config.xml", false))) return;
    // A configuration without a separator turns digit grouping off.
    theDigitGroupSeparator.clear();
    m_options.applyConfig(config);
    config.getString(u"numberseparator", theDigitGroupSeparator);
}

void qelApplication::readOptions() { m_options.read(wynJoin(m_options.defaultFolder(), u"options.kqo")); }

std::u16string qelApplication::dataFilePath(const std::u16string &name, bool fromArchive) const {
    return fromArchive ? name : wynJoin(m_executableFolder, name);
}

bool qelApplication::loadStrings() {
    xmlStringParser parser(m_strings);
    if (!parser.load(u"main", dataFilePath(u"strings.xml", true)))
        throw Exception(u"qelApplication", 646, u"string parser error");
    return true;
}

bool qelApplication::start() { return true; }

void qelApplication::handleInput(const xuiEvent &) {}

void qelApplication::tick() {
    zebFlip(m_display);
    // Nodes unloaded while a traversal walked them are deleted once the frame is over.
    xuiDeleteDeferred();
}

void qelApplication::savePlayer(bool) {}

void qelApplication::pauseGame() {}

void qelApplication::resumeGame() {}

void qelApplication::setFolders(std::u16string executableFolder, std::u16string dataFolder) {
    m_executableFolder = std::move(executableFolder);
    m_dataFolder = std::move(dataFolder);
}

void qelApplication::takeScreenTexture() { m_screenTexture = std::make_unique<xuiTexture>(zebGetRenderTarget()); }

void qelApplication::setFullscreen(bool fullscreen) {
    // The mode switch may give the display a new screen image: the texture follows it, and the
    // caller's render target is put back afterwards.
    zebImage *const previousTarget = zebSetRenderTarget(nullptr);
    zebDisplayMode(m_display, fullscreen ? zebModeFullscreen : zebModeWindow);
    takeScreenTexture();
    zebSetRenderTarget(previousTarget);
    if (fullscreen) zebMoveMouse(512, 384);
    m_options.fullscreen = fullscreen;
    m_options.write();
    tick();
}
