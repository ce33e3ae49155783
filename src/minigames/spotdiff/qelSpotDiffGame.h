// The spot-the-difference game: two copies of a scene side by side, on which each of the game's
// differences is drawn on one picture only. The player clicks a difference on either picture; a
// find plays a success animation on both pictures at the same spot and the object pulses away
// and scores, a click that finds nothing plays the wrong-click animation and counts toward the
// random-click penalty. When every difference is found and every animation has ended, the game
// tells the application; in story mode the pictures then slide apart over the journal.
//
// Its level is a board of two pictures ("leftside", "rightside") whose twin objects stand at the
// same child index and carry the same id; a new game chooses its differences at random, a resumed
// one takes them from the entries the player's profile saved for the scene. The decisions are
// qelSpotDiffRules; the node keeps the pictures, the animations and the timing.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "qelAnimationTemplates.h"
#include "qelBoardGameInterface.h"
#include "qelHintTarget.h"
#include "qelKind.h"
#include "qelOwned.h"
#include "qelSlidingDoors.h"
#include "qelSpotDiffGameInterface.h"
#include "qelTwinPictures.h"
#include "xuiContainer.h"

class qelRandomSource;
class qelScoreInterface;
class qelSpotDiffObject;
class xuiImage;
class xuiSFX;

class qelSpotDiffGame : public xuiContainer,
                        public qelOwned,
                        public qelBoardGameInterface,
                        public qelSpotDiffGameInterface,
                        public qelHintTarget {
public:
    static constexpr int32_t kKind = kKindSpotDiffGame;
    enum class State : int32_t { kIdle = 0, kPlay = 2, kDoorsOpening = 3, kDoorsOpen = 4 };
    using enum State;
    static constexpr float kCrosshairsFadeIn = 1.0f;
    static constexpr float kCrosshairsFadeOut = 0.5f;

    qelSpotDiffGame();

    bool isKindOf(int32_t kind) const override {
        return answersKinds(kind, {kKindSpotDiffGame, kKindContainer, kKindControl});
    }
    void update(float dt) override;
    bool handleEvent(const xuiEvent &event) override;

    // The level's board, refused (with a message on standard error) when its pictures do not
    // pair up; the game then has no level.
    void setLevelBoard(xuiNode *board) override;
    void levelUnloading() override { reset(); }
    // The key of the saved state: the scene, "unlimited_" + the scene in an unlimited mode.
    void setSceneName(const std::u16string &name) override;

    bool bindAnimations() override;
    bool hasLevel() const override { return m_board != nullptr; }
    void start(int32_t count, int32_t sideMode) override;
    void startWithSet(const std::vector<std::u16string> &entries, int32_t sideMode) override;
    int32_t remainingCount() const override;
    void beginPlay() override { m_state = kPlay; }
    void complete() override;
    void openDoors(xuiNode *journal, int32_t entry, float seconds) override;
    void reset() override;
    void showHint() override;

    const std::u16string &sceneName() const override { return m_sceneName; }
    std::vector<qelPlayerProfile::SpotDiffObject> chosenObjects() const override;
    int32_t sideMode() const override { return m_sideMode; }

    // What the element sets.
    void setSounds(xuiSFX *found, xuiSFX *notFound, xuiSFX *door);
    void setClock(xuiNode *clock) { m_clock = clock; }
    void setScoreKeeper(qelScoreInterface *score) { m_score = score; }
    void setSideWidth(int32_t width) { m_sideWidth = width; }
    void setRightX(int32_t x) { m_rightX = x; }
    void setPlayArea(const xuiRect &area) { m_playArea = area; }
    // Tests draw from a source of their own; the game draws from the engine's generator.
    void setRandomSource(qelRandomSource &random) { m_random = &random; }

    State state() const { return m_state; }
    const std::vector<qelSpotDiffObject *> &chosen() const { return m_chosen; }
    int32_t toFind() const { return m_toFind; }
    xuiImage *crosshairs() const { return m_crosshairs; }
    const qelAnimationTemplates &animations() const { return m_animations; }

private:
    // Shows every object of both pictures and gives it the game; answers the left ones.
    std::vector<qelSpotDiffObject *> showObjects();
    void chooseCopy(qelSpotDiffObject *left, qelSpotDiffObject *right, bool rightCopy, bool found);
    void prepare();
    void placeCrosshairs(int32_t x, int32_t y);
    void placeCrosshairsAtPointer();
    void checkCompletion();
    void finish();
    bool findAt(int32_t x, int32_t y);
    void playSuccess(const xuiRect &rect);
    xuiNode *firstChild() const { return childCount() > 0 ? childAt(0) : nullptr; }

    std::vector<qelSpotDiffObject *> m_chosen;  // borrowed from the board: the shown copies
    xuiNode *m_board = nullptr;                 // borrowed: the level's board
    qelTwinPictures m_pictures;
    qelAnimationTemplates m_animations;
    qelSlidingDoors m_doors;
    xuiImage *m_crosshairs = nullptr;  // borrowed, as every node below
    xuiSFX *m_foundSound = nullptr;
    xuiSFX *m_notFoundSound = nullptr;
    xuiSFX *m_doorSound = nullptr;
    xuiNode *m_clock = nullptr;
    qelScoreInterface *m_score = nullptr;
    qelRandomSource *m_random;
    State m_state = kPlay;
    int32_t m_sideMode = 0;
    bool m_finishing = false;
    int32_t m_toFind = 0;
    int32_t m_sideWidth = 0;
    int32_t m_rightX = 0;
    xuiRect m_playArea;
    std::u16string m_sceneName;
};
