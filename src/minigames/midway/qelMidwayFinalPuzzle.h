// The midway final puzzle, a memory game over a field of platforms in four rounds. Each round
// raises the platforms of its chess pieces, lights the pieces' platforms one after another, and
// then the player carries each piece onto its platform in the order they lit. A piece dropped on
// a wrong platform sends the round's pieces home and the lights play again; a piece dropped
// beside the platforms just goes home. After the last round a background and an opening are
// revealed and the application is told. No hint, skip or score.
//
// The level comes from the puzzle's file, moved by the application under the puzzle; every node
// is found by id under the puzzle. The stage's containers lie at the puzzle's origin, so the
// platforms' places, the pieces and the pointer share one space.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "qelKind.h"
#include "qelMiniGameInterface.h"
#include "qelOwned.h"
#include "xuiContainer.h"
#include "xuiCountdown.h"
#include "xuiStopwatch.h"

class qelMidwayFinalPuzzleChessPiece;
class qelMidwayFinalPuzzleTile;
class xuiSFX;

class qelMidwayFinalPuzzle : public xuiContainer, public qelOwned, public qelMiniGameInterface {
public:
    static constexpr int32_t kKind = kKindMidwayFinalPuzzle;
    enum class State : int32_t {
        kIdle = 0,
        kLowering = 1,
        kRising = 2,
        kLightWait = 3,
        kLightOn = 4,
        kPicking = 5,
        kGoingHome = 6,
        kAllHome = 7,
        kVanishing = 8,
        kSinking = 9,
        kCarrying = 10,
        kBackgroundShown = 11,
        kOpeningShown = 12,
        kFinished = 13,
    };
    using enum State;
    enum Sound : int32_t { kChessPieceSound, kTilesMoveSound, kTileLightsSound, kRevealOpenSound, kCompletedSound };
    static constexpr int32_t kSoundCount = 5;
    static constexpr int32_t kRounds = 4;
    static constexpr float kRiseSeconds = 2.0f;
    static constexpr float kSinkSeconds = 0.75f;
    static constexpr float kFirstLightDelay = 0.1f;
    static constexpr float kReplayDelay = 1.6f;
    static constexpr float kLightGap = 0.5f;
    static constexpr float kLightTime = 0.5f;
    static constexpr float kRevealWait = 1.5f;
    // The carried piece's top left from the pointer.
    static constexpr int32_t kGripX = 47;
    static constexpr int32_t kGripY = 81;
    // Half the side of the square around a place that counts as a drop on it.
    static constexpr int32_t kDropReach = 50;

    qelMidwayFinalPuzzle() : xuiContainer(kKindMidwayFinalPuzzle) {}

    bool isKindOf(int32_t kind) const override;
    void update(float dt) override;
    bool handleEvent(const xuiEvent &event) override;

    // Shown, the platforms of "tiles" taken at their rest positions and sunk at once; the first
    // round begins once they are down.
    void start();
    void startGame(const Start &) override { start(); }
    // Every list emptied and the puzzle hidden, before its level is unloaded.
    void reset();
    void resetGame() override { reset(); }

    void setSound(int32_t index, xuiSFX *sound) { m_sounds[size_t(index)] = sound; }

    State state() const { return m_state; }
    int32_t roundsDone() const { return m_roundsDone; }
    int32_t placedCount() const { return m_placedCount; }
    const std::vector<qelMidwayFinalPuzzleTile *> &platforms() const { return m_platforms; }
    const std::vector<qelMidwayFinalPuzzleTile *> &sequence() const { return m_sequence; }
    const std::vector<qelMidwayFinalPuzzleChessPiece *> &pieces() const { return m_pieces; }
    qelMidwayFinalPuzzleChessPiece *carried() const { return m_carried; }
    // The platform that lights next, or that the next piece belongs on; null past the last.
    qelMidwayFinalPuzzleTile *platformAtPosition() const;

private:
    void playSound(int32_t index) const;
    qelMidwayFinalPuzzleTile *findPlatform(const std::u16string &id) const;
    void lowerAllPlatforms();
    void beginRound();
    void showPlatformsUp();
    void showPlatformsOver(bool shown);
    void updateLights(float dt);
    void beginPlayerTurn();
    void handlePick(const xuiEvent &event);
    bool handleCarry(const xuiEvent &event);
    bool dropsRight(const qelMidwayFinalPuzzleTile &platform, int32_t x, int32_t y) const;
    bool overlapsAPlatform(const qelMidwayFinalPuzzleChessPiece &piece);
    void replayAfterMiss();
    void endRound();
    void updateRoundEnd();
    void finish();
    void reveal(const char16_t *id);

    std::array<xuiSFX *, kSoundCount> m_sounds{};
    qelMidwayFinalPuzzleChessPiece *m_carried = nullptr;
    std::vector<qelMidwayFinalPuzzleTile *> m_platforms;
    std::vector<qelMidwayFinalPuzzleTile *> m_sequence;
    std::vector<qelMidwayFinalPuzzleTile *> m_raised;
    std::vector<qelMidwayFinalPuzzleChessPiece *> m_pieces;
    size_t m_position = 0;
    int32_t m_roundsDone = 0;
    int32_t m_placedCount = 0;
    xuiStopwatch m_phaseClock;
    float m_revealWait = 0.0f;
    xuiCountdown m_countdown;
    State m_state = kIdle;
};
