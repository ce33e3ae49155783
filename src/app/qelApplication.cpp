#include "qelApplication.h"

#include "xuiDeleteLater.h"
#include "zeb.h"

qelApplication::qelApplication() = default;

qelApplication::~qelApplication() = default;

void qelApplication::unloadDocuments() { m_screenTexture.reset(); }

void qelApplication::closeJournal() {}

void qelApplication::readConfig() {}

void qelApplication::readOptions() {}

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
    tick();
}
