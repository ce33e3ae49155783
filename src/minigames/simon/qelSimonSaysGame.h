// Simon says: the game plays a random sequence of pads (the pads hidden, each lit in turn with
// the game's sound), then the player repeats it by clicking the pads in the same order. A round
// repeated in full shows the "correct" dialog, fills the meter one step and makes the next
// sequence one pad longer; a wrong pad shows the red light and the "try again" dialog and plays
// the same sequence again. After the last round, once the "correct" dialog has closed, the
// device panel's buttons and clock stop and, after a short delay, the application is told, once.
//
// The sequences and the judging are qelSimonSaysRules; this node times, lights and shows.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "qelBoardGameInterface.h"
#include "qelMiniGameInterface.h"
#include "qelOwned.h"
#include "qelSimonSaysNumbers.h"
#include "qelSimonSaysRules.h"
#include "qelTilePicture.h"
#include "xuiContainer.h"
#include "xuiCountdown.h"
#include "xuiStopwatch.h"

class qelRandomSource;
class qelSimonSaysGameObject;
class qelSimonSaysGameObjects;
class xuiImage;
class xuiSFX;

class qelSimonSaysGame : public xuiContainer,
                         public qelOwned,
                         public qelBoardGameInterface,
                         public qelMiniGameInterface {
public:
    static constexpr int32_t kKind = kKindSimonSaysGame;
    enum class State : int32_t {
        kInactive = 0,
        kBuilding = 3,
        kPlayback = 4,
        kPadLit = 5,
        kPlayerTurn = 6,
        kWon = 7,
        kEnding = 8
    };
    using enum State;
    static constexpr float kFirstPadDelay = 0.1f;
    static constexpr float kNextRoundDelay = 1.75f;
    static constexpr float kTryAgainDelay = 1.6f;
    static constexpr float kEndSeconds = 0.25f;
    static constexpr float kLightFadeSeconds = 0.2f;

    qelSimonSaysGame() : xuiContainer(kKindSimonSaysGame) {}
    ~qelSimonSaysGame() override;

    bool isKindOf(int32_t kind) const override;
    void update(float dt) override;
    // The pads take the pointer; the game never does.
    bool handleEvent(const xuiEvent &) override { return false; }

    // The level's pads root, or null; a root without a pad is refused with a message on
    // standard error.
    void setLevelBoard(xuiNode *board) override;
    void levelUnloading() override;
    bool playsLevelBoard() const override { return m_padsRoot != nullptr; }
    qelSimonSaysGameObjects *padsRoot() const { return m_padsRoot; }

    // Shows the location's picture, takes the pads and builds the first sequence after the
    // create delay. Nothing happens without a pads root.
    void start(const std::u16string &location);
    void startGame(const Start &start) override { this->start(start.name); }
    // Ends the game as won (after the last round, or on skip).
    void complete() override;
    void setPaused(bool paused) override;
    // A completed click on a pad, reported by the pad.
    void padPressed(qelSimonSaysGameObject *pad);

    void setSounds(xuiSFX *simon, xuiSFX *completed) {
        m_simonSound = simon;
        m_completedSound = completed;
    }
    void setClock(xuiNode *clock) { m_clock = clock; }
    void setScoreKeeper(xuiNode *score) { m_scoreKeeper = score; }
    struct Timing {
        float playDelay = 0.0f;
        float createDelay = 0.0f;
        float periodBetweenAnim = 0.0f;
        float animPeriod = 0.0f;
        int32_t numRounds = 0;
    };
    void setTiming(const Timing &timing);
    // The sequences' chance; the engine's generator unless a test sets another.
    void setRandom(qelRandomSource &random) { m_random = &random; }

    State state() const { return m_state; }
    int32_t roundsWon() const { return m_roundsWon; }
    const qelSimonSaysRules &rules() const { return m_rules; }
    const std::vector<qelSimonSaysGameObject *> &pads() const { return m_pads; }
    const qelTilePicture &picture() const { return m_picture; }

private:
    void buildSequence();
    void playBack(float dt);
    void lightPad(bool on, int32_t index);
    void roundWon();
    void wrongPad();
    void showPads(bool shown);
    xuiImage *image(const char16_t *id) const;
    void showLight(const char16_t *id);
    void hideLight(const char16_t *id);
    void showMeter();
    qelRandomSource &random() const;

    qelSimonSaysRules m_rules;
    qelTilePicture m_picture;
    qelSimonSaysGameObjects *m_padsRoot = nullptr;
    std::vector<qelSimonSaysGameObject *> m_pads;
    xuiSFX *m_simonSound = nullptr;
    xuiSFX *m_completedSound = nullptr;
    xuiNode *m_clock = nullptr;
    xuiNode *m_scoreKeeper = nullptr;
    qelRandomSource *m_random = nullptr;
    // The next pad of the sequence to play.
    size_t m_cursor = 0;
    xuiStopwatch m_phaseClock;
    float m_endDelay = 0.0f;
    xuiCountdown m_playDelay;
    xuiCountdown m_createDelay;
    float m_periodBetweenAnim = 1.0f;
    float m_animPeriod = 2.0f;
    int32_t m_sequenceLength = 3;
    int32_t m_numRounds = 3;
    int32_t m_roundsWon = 0;
    State m_state = kInactive;
};
