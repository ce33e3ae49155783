// The board of match three: a deal without runs (or the tutorial's layout), the resolution of a
// move (power-ups for runs of four or more, runs cleared and scored, bombs set off along their
// rows and columns with blasts that sweep outward frame by frame), gravity and a refill that
// never completes a run, cascades, the hint, the reshuffle and the end sequence. States: idle,
// dropping in, clearing, falling, then the end: requested, items vanishing, background fading,
// finished.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "qelFallingBoard.h"
#include "qelMatchThreeNumbers.h"
#include "qelMatchThreeRules.h"
#include "xuiPoint.h"

class qelMatchThreeGame;
class qelMatchThreeGameTile;
class xuiImage;
class xuiSFX;

class qelMatchThreeGameBoard : public qelFallingBoard {
public:
    static constexpr int32_t kKind = kKindMatchThreeGameBoard;
    enum class State : int32_t {
        kIdle = 0,
        kDroppingIn = 1,
        kClearing = 2,
        kFalling = 3,
        kEndRequested = 4,
        kEndVanishing = 6,
        kEndFading = 7,
        kEndFinished = 8
    };
    using enum State;
    static constexpr float kBackgroundFadeSeconds = 0.25f;
    // The tutorial's layout needs this many rows and columns.
    static constexpr int32_t kTutorialRows = 5;
    static constexpr int32_t kTutorialCols = 4;
    enum Sound { kMatchSound, kPowerUpSound, kBombSound, kSoundCount };

    qelMatchThreeGameBoard() : qelFallingBoard(kKindMatchThreeGameBoard) {}
    ~qelMatchThreeGameBoard() override;
    bool isKindOf(int32_t kind) const override;
    void update(float dt) override;

    void setGame(qelMatchThreeGame *game) { m_game = game; }
    void setSound(Sound sound, xuiSFX *sfx) { m_sounds[sound] = sfx; }
    void setPowerUpTextures(xuiTexture *vertical, xuiTexture *horizontal, xuiTexture *both) {
        m_powerUpTextures[qelMatchThreeRules::kVertical] = vertical;
        m_powerUpTextures[qelMatchThreeRules::kHorizontal] = horizontal;
        m_powerUpTextures[qelMatchThreeRules::kBothWays] = both;
    }
    void setPowerUpSize(int32_t w, int32_t h) { m_powerUpSize = {w, h}; }
    xuiPoint powerUpSize() const { return m_powerUpSize; }
    std::u16string levelProblem() const;

    void prepare();
    void deal(bool tutorial);
    void awardSwapPowerUps(qelMatchThreeGameTile &a, qelMatchThreeGameTile &b);
    void resolveMatches();
    // True when no blast is left running; finished ones are taken away.
    bool removeFinishedBlasts();
    void showHint();
    void shuffle();
    // The tutorial's swap: (col 2, row 3) and (col 3, row 3), their items lit.
    std::pair<qelMatchThreeGameTile *, qelMatchThreeGameTile *> tutorialPair();
    void restoreHighlightedItems();
    void startEndSequence();
    // Before the level goes: every item deleted, the cells forgotten.
    void reset();

    // The rules over the cells as they stand.
    qelMatchThreeRules rules() const;
    bool noMoveLeft() const;
    bool swapMakesRun(const qelMatchThreeGameTile &a, const qelMatchThreeGameTile &b) const;
    bool allItemsSettled() const;
    State state() const { return m_state; }
    int32_t cascade() const { return m_cascade; }
    void setCascade(int32_t cascade) { m_cascade = cascade; }
    size_t blastCount() const { return m_blasts.size(); }
    // The middle of the edge two neighbouring cells share.
    static xuiPoint pointBetween(const qelMatchThreeGameTile &a, const qelMatchThreeGameTile &b);

protected:
    qelFallingItem *makeItem(const qelFallingItemType &type) override;
    void fall(qelFallingItem &item, qelFallingTile &to) override;

private:
    qelMatchThreeGameTile *tileAt(qelFallingGrid::Cell cell) const;
    void newItem(qelMatchThreeGameTile &tile, const qelFallingItemType &type);
    // A type whose item would stand in no run there (type 0 always does).
    bool fitsWithoutRun(const qelMatchThreeRules &rules, qelFallingGrid::Cell cell,
                        const qelFallingItemType &type) const;
    void fillRandom();
    void fillTutorial();
    void applyGravity();
    void detonate(qelMatchThreeGameTile &bomb);
    void sweep(qelMatchThreeGameTile &bomb, const char16_t *templateId, int32_t dRow, int32_t dCol, xuiPoint at);
    xuiImage *spawnBlast(xuiImage &blueprint, xuiPoint corner);
    void clearTables();
    void score();
    void play(Sound sound) const;
    void endStep();

    qelMatchThreeGame *m_game = nullptr;
    xuiSFX *m_sounds[kSoundCount] = {};
    xuiTexture *m_powerUpTextures[3] = {};
    xuiPoint m_powerUpSize;
    xuiContainer *m_powerUps = nullptr;
    std::vector<xuiImage *> m_blasts;
    // The cells the resolution clears, by cell index, with their run flags.
    std::map<int32_t, int32_t> m_clear;
    int32_t m_cascade = 0;
    State m_state = kIdle;
};
