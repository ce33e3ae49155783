// The frame of the final puzzle, the last game of the story: it holds the game's sounds, finds
// the final block puzzle among the stages the application moved into it from the final
// puzzle's file, hands it the application and shows it. The block puzzle plays the frame's
// sounds through it by index.
#pragma once
#include <cstdint>

#include "qelFinalPuzzleInterface.h"
#include "qelKind.h"
#include "qelMiniGameInterface.h"
#include "qelOwned.h"
#include "xuiContainer.h"

class qelFinalBlockPuzzleGame;
class xuiSFX;

class qelFinalPuzzle : public xuiContainer,
                       public qelOwned,
                       public qelFinalPuzzleInterface,
                       public qelMiniGameInterface {
public:
    static constexpr int32_t kKind = kKindFinalPuzzle;
    // Sounds by index.
    static constexpr int32_t kObjectPickedSound = 0;
    static constexpr int32_t kObjectMissplacedSound = 1;
    static constexpr int32_t kDoorOpenCloseSound = 2;
    static constexpr int32_t kDoorOpenRevealSound = 3;
    static constexpr int32_t kRevealKnightsSound = 4;
    static constexpr int32_t kKnightInSlotSound = 5;
    static constexpr int32_t kDoorLightsSound = 6;
    static constexpr int32_t kCompletedSound = 7;
    static constexpr int32_t kSoundCount = 8;

    qelFinalPuzzle() : qelFinalPuzzle(kKindFinalPuzzle) {}

    bool isKindOf(int32_t kind) const override;
    // The frame reacts to nothing by itself.
    void update(float) override {}
    bool handleEvent(const xuiEvent &) override { return false; }

    // The block puzzle found, linked and reset to its first stage, given the owner and shown;
    // nothing without one.
    void start();
    void startAtStage(int32_t stage) override;
    // The application's start: at the player's stage.
    void startGame(const Start &start) override { startAtStage(start.stage); }
    void beginBlockPuzzle() override;
    void playCompletedSound() override { playSound(kCompletedSound); }

    void playSound(int32_t index);
    // True while the knight's sound plays, and when there is none, so that it never overlaps
    // itself.
    bool isKnightInSlotSoundBusy() const;

    void setSound(int32_t index, xuiSFX *sound) { m_sounds[index] = sound; }
    qelFinalBlockPuzzleGame *blockPuzzle() const { return m_blockPuzzle; }
    // The stage the application or the stage-two button asked for. The block puzzle starts at
    // its first stage whatever it is: no stage after the first is stored to start from.
    int32_t stage() const { return m_stage; }
    void setStage(int32_t stage) { m_stage = stage; }

protected:
    explicit qelFinalPuzzle(int32_t kind) : xuiContainer(kind) {}

private:
    xuiSFX *m_sounds[kSoundCount] = {};
    qelFinalBlockPuzzleGame *m_blockPuzzle = nullptr;
    int32_t m_stage = 1;
};
