// The application: the one object through which the game runs. It holds the folders and
// version found at start-up, the options, the display and its screen texture, and answers the
// main loop's work: input events, ticks, window notifications and quitting.
#pragma once
#include <memory>
#include <string>

#include "qelOptions.h"
#include "xmlAttributes.h"
#include "xuiEvent.h"
#include "xuiTexture.h"
#include "zebPlatform.h"

// The digit-group separator of every score text: "," until the configuration file is read.
extern std::u16string theDigitGroupSeparator;

class qelApplication {
public:
    qelApplication();
    virtual ~qelApplication();
    qelApplication(const qelApplication &) = delete;
    qelApplication &operator=(const qelApplication &) = delete;

    // Unloads every document and drops the screen texture.
    virtual void unloadDocuments();
    virtual void closeJournal();

    // Reads "config.xml" from the executable's folder into the options and the digit-group
    // separator; a missing or broken file leaves every default. Never fails.
    void readConfig();
    // Reads the options file in the user's folder (made on first use).
    void readOptions();
    // A data file's name: unchanged from the archive, else a full path in the executable's folder.
    std::u16string dataFilePath(const std::u16string &name, bool fromArchive) const;
    // Reads the section "main" of "strings.xml" into the string table of the game's documents;
    // throws Exception "string parser error" when the file does not parse.
    bool loadStrings();
    const xmlStringTable &strings() const { return m_strings; }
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
    xmlStringTable m_strings;
    bool m_quit = false;
    zebDisplay *m_display = nullptr;
    std::unique_ptr<xuiTexture> m_screenTexture;
};
