// The final block puzzle: the block-puzzle stage of the final puzzle, four boards in a row
// behind a pair of sliding doors. Several key blocks on each board must each reach their own
// end cell. The player presses a block, moves the pointer the way it should go and releases;
// the block then slides on its own, frame by frame, until an edge or another block stops it. A
// key block on its end cell lights its side light; when all of them do, the doors close, the
// stage's lamp lights and the next stage opens. Two knight pictures are revealed before the
// first stage, and the how-to-play dialog is shown; after the fourth the side panels slide
// away, the finale's points are added and the application ends the game.
//
// It plays on the block puzzle's rules in their final variant, and its boards and blocks are
// the block puzzle's.
#pragma once
#include <cstdint>
#include <string>

#include "qelBlockPuzzleGame.h"
#include "qelFinalPuzzleNumbers.h"

class qelFinalPuzzle;
class xuiContainer;
class xuiImage;

class qelFinalBlockPuzzleGame : public qelBlockPuzzleGame {
public:
    static constexpr int32_t kKind = kKindFinalBlockPuzzleGame;
    // The stages' flow: the knights' introduction, the doors, play and the end, with numbers of
    // its own; the game never goes through the block puzzle's states.
    enum class State : int32_t {
        kIdle = 0,
        kKnightOneIn = 1,
        kKnightOneOut = 2,
        kKnightTwoIn = 3,
        kKnightTwoOut = 4,
        kWaiting = 5,
        kDoorsOpening = 6,
        kDoorsClosing = 7,
        kPause = 8,
        kSidesOpening = 9,
        kPlay = 10,
        kHold = 11,
        kEnd = 13
    };
    using enum State;
    static constexpr int32_t kStages = 4;
    static constexpr float kDoorWait = 1.5f;
    static constexpr float kLastPause = 1.25f;
    static constexpr float kKnightInSeconds = 1.25f;
    static constexpr float kKnightOutSeconds = 0.5f;
    // Door and side panel travel, in pixels per frame and where they stop.
    static constexpr int32_t kDoorOpenStep = 5;
    static constexpr int32_t kDoorCloseStep = 6;
    static constexpr int32_t kDoorOpenX = -375;
    static constexpr int32_t kSideStep = 5;
    static constexpr int32_t kSideOpenX = -520;

    qelFinalBlockPuzzleGame() : qelBlockPuzzleGame(kKindFinalBlockPuzzleGame, qelBlockPuzzleRules::Variant::kFinal) {}

    bool isKindOf(int32_t kind) const override;
    void update(float dt) override;
    // Passed on to the play or hold handling by state; never consumed.
    bool handleEvent(const xuiEvent &event) override;
    void reset() override {}
    // The stage solved: its dialog, the blocks frozen, the doors closing.
    void complete() override;
    // A key block that came to rest on its end cell plays the knight's sound.
    void blockStopped(qelBlockPuzzleGameBlock *block) override;
    bool handlePlayEvent(const xuiEvent &event) override;
    bool handleDragEvent(const xuiEvent &event) override;

    // Back to the first stage behind closed doors, which open after a wait.
    void resetStages();
    // The how-to-play dialog was closed: the stage's blocks take the pointer.
    void beginPlay();
    // The stage's container shown and its board set up.
    void selectStage(int32_t stage);

    void setFinalPuzzle(qelFinalPuzzle *puzzle) { m_finalPuzzle = puzzle; }
    int32_t stage() const { return m_stage; }
    State state() const { return m_state; }
    xuiContainer *stageContainer() const { return m_stageContainer; }

private:
    void checkStage();
    void showTargetLight(const qelBlockPuzzleGameBlock *block, bool on);
    void showSideLight(const qelBlockPuzzleGameBlock *block, bool on);
    void lightStageLamp();
    void waitForDoors();
    void openDoors();
    void closeDoors();
    void openSides();
    void stepDoorsOpening();
    void stepDoorsClosing();
    void stepSides();
    void stepKnights();
    void revealKnight(const char16_t *id);
    void fadeKnight(const char16_t *large, const char16_t *empty);
    void finalSound(int32_t index);
    xuiContainer *gameContainer(const std::u16string &id) const;
    xuiImage *boardPicture(const char16_t *id) const;
    // Moves a node's x by the pixels; answers its new x (0 without the node).
    static int32_t moveX(xuiControl *node, int32_t dx);

    qelFinalPuzzle *m_finalPuzzle = nullptr;
    xuiContainer *m_stageContainer = nullptr;
    int32_t m_stage = 1;
    State m_state = kIdle;
};
