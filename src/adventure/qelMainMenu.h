// The container at the root of the main-menu screen. It plays the screen's short intro (a
// board slides off to the left, the small logo fades in, then the whole menu fades in and its
// buttons appear), shows the welcome line with the player's name, and holds the mode buttons,
// the mouse-over faders of the menu's areas, the lock, gender and decoration images, which the
// application shows and hides by the current player's progress.
#pragma once
#include <string>

#include "qelKind.h"
#include "qelMainMenuInterface.h"
#include "qelOwned.h"
#include "xuiContainer.h"

class qelAllButton;
class qelImageFader;
class xuiImage;
class xuiLabel;

class qelMainMenu : public xuiContainer, public qelMainMenuInterface, public qelOwned {
public:
    static constexpr int32_t kKind = kKindMainMenu;
    // Mode buttons.
    static constexpr int kDisUnlimitedButton = 0;
    static constexpr int kUnlimitedButton = 1;
    static constexpr int kDisUnlimitedBonusButton = 2;
    static constexpr int kUnlimitedBonusButton = 3;
    static constexpr int kButtonCount = 4;
    // Mode faders.
    static constexpr int kLevelsStart = 0;
    static constexpr int kLevelsPlayed = 1;
    static constexpr int kUnlimitedLocked = 2;
    static constexpr int kUnlimitedStart = 3;
    static constexpr int kUnlimitedBonusLocked = 4;
    static constexpr int kUnlimitedBonusStart = 5;
    static constexpr int kFaderCount = 6;
    // Images.
    static constexpr int kGeneric = 0;
    static constexpr int kMale = 1;
    static constexpr int kFemale = 2;
    static constexpr int kCertified = 3;
    static constexpr int kLockUnlimited = 4;
    static constexpr int kLockBonusGame = 5;
    static constexpr int kAnimation = 6;
    static constexpr int kLink = 7;
    static constexpr int kImageCount = 8;
    enum class IntroState : int32_t {
        kIntroIdle = 0,
        kIntroBoardSliding = 1,
        kIntroLogoFading = 2,
        kIntroMenuFading = 3
    };
    using enum IntroState;
    // The intro: the board moves this far left each frame until it has passed kBoardGone.
    static constexpr int32_t kBoardStep = 8;
    static constexpr int32_t kBoardGone = -884;
    static constexpr float kLogoFadeTime = 0.75f;
    static constexpr float kMenuFadeTime = 0.2f;
    // The welcome line is cut to this many characters.
    static constexpr size_t kWelcomeLength = 256;

    qelMainMenu() : xuiContainer(kKindMainMenu) {}

    // The welcome line with the player's name (empty without a player), shown.
    void showWelcome(const std::u16string &name) override;
    void showGenderIcon(int32_t gender) override;
    // Hides the decoration animation; the application does it when it switches play modes.
    void hideAnimation() override;
    // Hides the link image, which the application does when it leaves the main menu.
    void hideLink() override;
    // Starts the intro: the first entry into the main menu.
    void startIntro() override { m_introState = kIntroBoardSliding; }
    // From alpha 0 to the target over the duration.
    void fadeIn(float target, float duration) override;

    // The create-player button while there are no players, else the select-player button.
    void showPlayerButtons(bool noPlayers) override;
    // The mode buttons, their locks, the area faders and the main button's caption for a
    // player's progress; without a player (null) both modes show locked and the main button
    // offers to start.
    void refreshButtons(const Progress *progress) override;

    bool isKindOf(int32_t kind) const override;
    // The container's alpha fade, then one step of the intro.
    void update(float dt) override;

    // Indexed by the constants above; an index out of range does nothing or gives none.
    void setButton(int index, qelAllButton *button);
    qelAllButton *button(int index) const;
    // Shows (update, render, events) or hides the button.
    void showButton(int index, bool show);
    void setFader(int index, qelImageFader *fader);
    qelImageFader *fader(int index) const;
    // Hiding a fader also hides its image and its label.
    void showFader(int index, bool show);
    void setImage(int index, xuiImage *image);
    xuiImage *image(int index) const;
    // Show sets update and render; hide clears update, render and events.
    void showImage(int index, bool show);
    void setPlayerNameLabel(xuiLabel *label) { m_playerName = label; }
    xuiLabel *playerNameLabel() const { return m_playerName; }
    void setWelcomeString(std::u16string text) { m_welcome = std::move(text); }
    void setMainStartString(std::u16string text) { m_mainStart = std::move(text); }
    const std::u16string &mainStartString() const { return m_mainStart; }
    void setMainString(std::u16string text) { m_main = std::move(text); }
    const std::u16string &mainString() const { return m_main; }
    IntroState introState() const { return m_introState; }

    // The first node under the menu, depth first, with that id and kind.
    xuiNode *findNode(const std::u16string &id, int32_t kind);

    // The welcome line: the format with its one text placeholder replaced by the name.
    static std::u16string formatWelcome(const std::u16string &format, const std::u16string &name);

private:
    // One free-play mode: its lock image, its button and the button's disabled twin.
    void showModeLocked(int lockImage, int button, int disabledTwin, bool locked);
    void slideBoard();
    void awaitLogo();
    void awaitMenu();

    qelAllButton *m_buttons[kButtonCount] = {};  // not owned
    qelImageFader *m_faders[kFaderCount] = {};   // not owned
    xuiImage *m_images[kImageCount] = {};        // not owned
    xuiLabel *m_playerName = nullptr;            // not owned
    std::u16string m_welcome;
    std::u16string m_mainStart;
    std::u16string m_main;
    IntroState m_introState = kIntroIdle;
};
