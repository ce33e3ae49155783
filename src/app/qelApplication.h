// The application: the one object through which the game runs. It holds the folders and
// version found at start-up, the options, the display and its screen texture, and answers the
// main loop's work: input events, ticks, window notifications and quitting.
#pragma once
#include <memory>
#include <string>

#include "qelOptions.h"
#include "xuiEvent.h"
#include "xuiTexture.h"
#include "zebPlatform.h"

class qelApplication {
public:
    qelApplication();
    virtual ~qelApplication();
    qelApplication(const qelApplication &) = delete;
    qelApplication &operator=(const qelApplication &) = delete;

    // Unloads every document and drops the screen texture.
    virtual void unloadDocuments();
    virtual void closeJournal();

    void readConfig();
    void readOptions();
    // Starts the game once the display and audio are up; false stops the start-up.
    bool start();
    void handleInput(const xuiEvent &event);
    // One frame.
    void tick();
    void savePlayer(bool withRunningLevel);
    void pauseGame();
    void resumeGame();
    void setFullscreen(bool fullscreen);

    const std::u16string &executableFolder() const { return m_executableFolder; }
    const std::u16string &dataFolder() const { return m_dataFolder; }
    void setFolders(std::u16string executableFolder, std::u16string dataFolder);
    const std::u16string &fileVersion() const { return m_fileVersion; }
    void setFileVersion(std::u16string text) { m_fileVersion = std::move(text); }
    qelOptions &options() { return m_options; }
    const qelOptions &options() const { return m_options; }

    zebDisplay *display() const { return m_display; }
    void setDisplay(zebDisplay *display) { m_display = display; }
    // The texture over the display's current render target (the screen image).
    xuiTexture *screenTexture() const { return m_screenTexture.get(); }
    void takeScreenTexture();

    bool quitRequested() const { return m_quit; }
    void requestQuit() { m_quit = true; }

private:
    std::u16string m_executableFolder;
    std::u16string m_dataFolder;
    std::u16string m_fileVersion;
    qelOptions m_options;
    bool m_quit = false;
    zebDisplay *m_display = nullptr;
    std::unique_ptr<xuiTexture> m_screenTexture;
};
