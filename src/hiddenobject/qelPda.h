// The device panel: the heads-up panel of every level, a container of the main document. It
// gathers the game screens' buttons by position (hint, menu, journal, shuffle, map, skip, pause),
// the labels of the player's progress by index, text pages of which one is shown at a time in
// its page holder, three bars that slide up and down, and the score keeper and the level clock.
// The panel decides little: the application and the games drive it through its interface. The
// texts of the labels, which labels a screen shows and the special-item icons are hooks left
// empty here and filled by the product's panel (qelQuenthiraPda), which the element creates.
//
// Labels, pages, bars and the page holder are nodes of the document; the panel only refers to
// them, and every operation leaves out what the document does not have.
#pragma once
#include <array>
#include <string>

#include "qelKind.h"
#include "qelOwned.h"
#include "qelPdaInterface.h"
#include "xuiContainer.h"

class qelClock;
class qelScore;
class xuiButton;
class xuiControl;
class xuiSFX;
class xuiUse;

class qelPda : public xuiContainer, public qelPdaInterface, public qelOwned {
public:
    static constexpr int32_t kKind = kKindPda;
    // The sounds the panel keeps; only the first is played.
    static constexpr int kSpecialItem1FoundSound = 0;
    static constexpr int kSoundCount = 4;
    // The bar that openPage slides, and how long its slide and the labels' fade-in take.
    static constexpr int32_t kMapBar = 2;
    static constexpr float kOpenSeconds = 0.25f;
    // How long the journal button's fade takes.
    static constexpr float kJournalFadeSeconds = 0.2f;
    // Idle, or a bar sliding to the map's height.
    enum class BarState : int32_t { kBarIdle = 0, kBarOpening = 3 };
    using enum BarState;

    qelPda();

    bool isKindOf(int32_t kind) const override;
    // While a page opens: once its bar has arrived, the page's labels fade in.
    void update(float dt) override;

    // ---- The interface.
    void setProfile(qelPlayerProfile *profile) override { m_profile = profile; }
    qelScoreInterface *scoreKeeper() const override;
    qelClockInterface *clock() const override;
    xuiLabel *label(int32_t index) const override;
    xuiNode *page(int32_t index) const override;

    void setButtonEnabled(int32_t position, bool enabled) override;
    bool wasEnabled(int32_t position) const override;
    void setButtonVisible(int32_t position, bool visible) override;
    void fadeJournalButton(float alpha) override;
    void placePenaltyPopups() override;

    void setRelaxedMode(bool relaxed) override;
    void reapplyRelaxedMode() override;
    void setClockPaused(bool paused) override;

    void setItemShown(int32_t index, bool shown) override;
    void refreshLabel(int32_t) override {}
    void snapshotLabels() override;
    // The game items, then the mode items of an unlimited run inside a level.
    void setMode(bool map, bool inLevel, bool unlimited) override;
    void showSpecialItemIcons(bool, bool) override {}
    void updateSpecialItemIcons(const std::u16string &, int32_t, bool) override {}
    xuiNode *findSpecialItem1Icon() override;
    xuiNode *findSpecialItem2Icon() override;

    void showPage(int32_t index) override;
    void openPage(int32_t index) override;
    void showModePage() override;
    void showUnlimitedMapPage(const std::u16string &text) override;

    void lowerPanel(float seconds, int32_t bar) override;
    void raisePanel(int32_t bar, float seconds) override;
    bool barRaised() const override;

    // ---- The product's hooks, empty here.
    virtual void showGameItems(bool, bool, bool) {}
    virtual void showModeItems(bool) {}

    // ---- What the document sets.
    void setScore(qelScore *score) { m_score = score; }
    qelScore *score() const { return m_score; }
    void setClock(qelClock *clock) { m_clock = clock; }
    qelClock *levelClock() const { return m_clock; }
    void setButton(int32_t position, xuiButton *button);
    xuiButton *button(int32_t position) const;
    void setSound(int slot, xuiSFX *sound);
    void playSpecialItem1Sound();
    void setPageHolder(xuiUse *holder) { m_pageHolder = holder; }
    xuiUse *pageHolder() const { return m_pageHolder; }
    void setPage(int32_t index, xuiControl *page);
    void setLabel(int32_t index, xuiLabel *label);
    void setBar(int32_t index, xuiControl *bar);
    xuiControl *bar(int32_t index) const override;
    // The heights of the bars: raised (bars 0 and 2, bar 1, on the map) and lowered.
    void setBarHeights(int32_t up0, int32_t up1, int32_t upMap, int32_t down);

    BarState barState() const { return m_barState; }
    bool relaxed() const { return m_relaxed; }
    qelPlayerProfile *profile() const { return m_profile; }
    // A label's text as loaded (empty before the snapshot).
    const std::u16string &labelText(int32_t index) const;

private:
    // The label children of the page shown.
    void forEachPageLabel(void (*apply)(xuiLabel &label));
    static void slideBar(xuiControl *bar, int32_t y, float seconds);

    static bool validButton(int32_t position) { return position >= 0 && position < kButtonCount; }
    static bool validLabel(int32_t index) { return index >= 0 && index < kLabelCount; }

    qelPlayerProfile *m_profile = nullptr;  // not owned
    qelScore *m_score = nullptr;            // not owned
    qelClock *m_clock = nullptr;            // not owned
    std::array<xuiButton *, kButtonCount> m_buttons{};
    std::array<xuiSFX *, kSoundCount> m_sounds{};
    xuiUse *m_pageHolder = nullptr;
    std::array<xuiControl *, kPageCount> m_pages{};
    std::array<xuiLabel *, kLabelCount> m_labels{};
    std::array<xuiControl *, kBarCount> m_bars{};
    std::array<std::u16string, kLabelCount> m_labelTexts;
    int32_t m_currentBar = 1;
    BarState m_barState = kBarIdle;
    std::array<bool, kButtonCount> m_wasEnabled{};
    bool m_relaxed = false;
    int32_t m_barUp0 = 0;
    int32_t m_barUp1 = 0;
    int32_t m_barUpMap = 0;
    int32_t m_barDown = 0;
};
