// The level result panel inside the level-summary and mission-summary dialogs. When a level
// ends, the application has it add up the level (level score, time bonus, perfect-search bonus,
// level total, new overall total) and write every line (level time, special items, deadline,
// rank, missions, clues), which folds the level's points into the player's profile. Its own
// reveal fades the first lines in and then the totals.
#pragma once
#include <string>

#include "qelKind.h"
#include "qelOwned.h"
#include "qelWinContainerInterface.h"
#include "xuiContainer.h"

class qelPlayerProfile;
class xuiLabel;
class xuiSFX;

class qelWinContainer : public xuiContainer, public qelWinContainerInterface, public qelOwned {
public:
    static constexpr int32_t kKind = kKindWinContainer;
    enum class State : int32_t { kStateIdle = 0, kStateRevealing = 2 };
    using enum State;
    // The element's texts, by index.
    enum Text : int32_t {
        kStringYes,
        kStringMaybe,
        kStringCluesCollected,
        kStringLastClueCollected,
        kStringRank,
        kStringMission,
        kStringItemsFound,
        kStringSpecialItem1FoundData,
        kTextCount
    };
    // Clues in the whole game.
    static constexpr int32_t kClueCount = 25;
    // Every line is cut to this many characters.
    static constexpr size_t kLineLength = 89;
    // The reveal's fades, seconds.
    static constexpr float kRevealTime = 2.0f;

    qelWinContainer() : xuiContainer(kKindWinContainer) {}

    bool isKindOf(int32_t kind) const override;
    // While revealing and the dialog is open: once the first lines are opaque, the totals fade in.
    void update(float dt) override;

    void setPlayerProfile(qelPlayerProfile *profile, qelMapInterface *map) override;
    void setDevicePanel(qelScoreInterface *scoreKeeper, const xuiLabel *relaxedLabel) override;
    void fillResults(bool relaxed) override;
    // Starts the reveal of the first lines in the dialog that holds the panel.
    void resetResults(xuiNode *dialog);

    void setText(int32_t index, std::u16string text);
    const std::u16string &text(int32_t index) const;
    void setSound(xuiSFX *sound) { m_sound = sound; }
    void setStarSound(xuiSFX *sound) { m_starSound = sound; }
    xuiSFX *starSound() const { return m_starSound; }
    State state() const { return m_state; }

private:
    // The label of that id under the panel, or none.
    xuiLabel *label(const std::u16string &id) const;
    // The label's caption, shown opaque.
    void writeLine(const std::u16string &id, const std::u16string &caption) const;
    // Each label of the list transparent, then fading in, and updated.
    void fadeInLabels(std::initializer_list<const char16_t *> ids) const;
    void playSound() const;

    qelPlayerProfile *m_profile = nullptr;       // not owned
    qelMapInterface *m_map = nullptr;            // not owned
    qelScoreInterface *m_scoreKeeper = nullptr;  // not owned
    const xuiLabel *m_relaxedLabel = nullptr;    // not owned
    xuiNode *m_dialog = nullptr;                 // not owned
    xuiSFX *m_sound = nullptr;                   // not owned
    xuiSFX *m_starSound = nullptr;               // not owned
    std::u16string m_texts[kTextCount];
    State m_state = kStateIdle;
};
