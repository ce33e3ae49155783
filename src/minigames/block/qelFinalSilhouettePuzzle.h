// The final silhouette puzzle: eight items wait in a tray beside a picture, and each must be
// carried onto its silhouette. An item taken out of the tray is drawn in the puzzle; dropped on
// its silhouette it fades out as the silhouette fades in, dropped anywhere else it goes back to
// the tray at once. When eight are placed and their silhouettes fully shown, the application
// shows the final puzzle's first stage as complete. The frame's sounds are its sounds.
#pragma once
#include <cstdint>

#include "qelFinalPuzzle.h"
#include "qelFinalPuzzleItemOwner.h"
#include "qelFinalPuzzleNumbers.h"

class qelFinalPuzzleScrollItemBox;
class xuiContainer;

class qelFinalSilhouettePuzzle : public qelFinalPuzzle, public qelFinalPuzzleItemOwner {
public:
    static constexpr int32_t kKind = kKindFinalSilhouettePuzzle;
    enum class State : int32_t { kPlaying = 0, kAllPlaced = 3, kTelling = 4, kDone = 5 };
    using enum State;
    static constexpr int32_t kItems = 8;

    qelFinalSilhouettePuzzle() : qelFinalPuzzle(kKindFinalSilhouettePuzzle) {}

    bool isKindOf(int32_t kind) const override;
    void update(float dt) override;

    // The device panel drawn inside the puzzle, every item of "objects" into the tray, the tray
    // filled.
    void start(xuiControl *devicePanel);
    void startGame(const Start &start) override;
    // Every object back in "objects", not placed; the tray emptied.
    void reset();
    void resetGame() override { reset(); }

    void itemTaken(qelFinalPuzzleObject *object) override;
    void itemPlaced(qelFinalPuzzleObject *object) override;
    void itemReturned(qelFinalPuzzleObject *object) override;

    State state() const { return m_state; }
    qelFinalPuzzleScrollItemBox *tray() const { return m_tray; }

private:
    bool allPlaced() const;

    qelFinalPuzzleScrollItemBox *m_tray = nullptr;
    xuiContainer *m_objects = nullptr;
    State m_state = kPlaying;
};
