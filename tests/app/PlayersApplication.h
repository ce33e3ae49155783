// The application as the player tests drive it: the product's application with stand-ins for
// the player list box, the high-score table, the name box, the map and the main menu, and its
// user's folder in a temporary folder. Header-only; only programs that link the composition root
// include it.
#pragma once
#include <cstdio>
#include <string>
#include <vector>

#include "PlayerWidgetFakes.h"
#include "ScopedEnv.h"
#include "TempDir.h"
#include "osText.h"
#include "qelEditBoxInterface.h"
#include "qelMainMenuInterface.h"
#include "qelMap.h"
#include "qelQuenthira.h"
#include "qelQuenthiraPlayerProfile.h"
#include "qelSaveNumber.h"
#include "qelScreens.h"
#include "xuiContainer.h"
#include "xuiDeleteLater.h"

class FakeMainMenu : public qelMainMenuInterface {
public:
    void showWelcome(const std::u16string &name) override { welcome = name; }
    void showGenderIcon(int32_t gender) override { icon = gender; }
    void hideAnimation() override {}
    void hideLink() override {}
    void startIntro() override {}
    void fadeIn(float, float) override {}
    void showPlayerButtons(bool none) override { noPlayers = none; }
    void refreshButtons(const Progress *) override {}
    std::u16string welcome;
    int32_t icon = -1;
    bool noPlayers = false;
};

// The product's application with its player widgets replaced by fakes and its user's folder in
// a temporary folder (XDG_DATA_HOME for the object's life).
class PlayersApplication : public qelQuenthira {
public:
    explicit PlayersApplication(const TempDir &home) : m_home("XDG_DATA_HOME", home.path().c_str()) {
        setFileVersion(u"V1.0.0.0");
        options().versionText = u"V1.0.0.0";
        options().productTitle = u"Quenthira";
        folder = osToUtf8(options().defaultFolder());
        m_highScoreTable = &table;
        m_playerListBox = &listBox;
        m_editBox = &editBox;
        m_map = &map;
        m_screenNodes[kScreenMap] = &map;
        m_mainMenuInterface = &menu;
    }
    ~PlayersApplication() override {
        unloadPlayer();
        xuiDeleteDeferred();
        m_screenNodes[kScreenMap] = nullptr;
    }
    std::string file(const std::string &name) const { return folder + name; }
    // Writes a file into the user's folder.
    void put(const std::string &name, const std::string &bytes) const {
        FILE *out = std::fopen(file(name).c_str(), "wb");
        std::fwrite(bytes.data(), 1, bytes.size(), out);
        std::fclose(out);
    }
    void setEntries(std::vector<qelPlayerEntry> entries) { m_playerEntries = std::move(entries); }
    void countSaveFiles() { qelNextSaveNumber(options().knownFolder(), m_nextSaveNumber); }
    void type(const std::u16string &name) {
        editBox.typed = name;
        createPlayer();
    }
    void setNextSaveNumber(int32_t number) { m_nextSaveNumber = number; }
    int32_t nextSaveNumber() const { return m_nextSaveNumber; }
    const std::u16string currentFile() const { return profile() ? profile()->fileName : u""; }

    FakeHighScoreTable table;
    FakeListBox listBox;
    FakeEditBox editBox;
    qelMap map;
    FakeMainMenu menu;
    std::string folder;

private:
    ScopedEnv m_home;
};
