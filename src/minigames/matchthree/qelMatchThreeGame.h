// The match-three game: lays the level's cells out and starts the board, turns clicks and drags
// into swaps of neighbouring items (a swap that makes no run goes back), runs the help pages of
// the tutorial, shows a hint after 30 s without input or on request, reshuffles, pauses, and
// tells the application once when every cell is cleared and the picture has come through.
#pragma once
#include <cstdint>
#include <string>

#include "qelFallingGame.h"
#include "qelHintTarget.h"
#include "qelKind.h"
#include "qelMatchThreeGameInterface.h"
#include "qelMatchThreeTuning.h"
#include "qelMiniGameInterface.h"
#include "xuiCountdown.h"
#include "xuiStopwatch.h"

class qelMatchThreeGameBoard;
class qelMatchThreeGameTile;
class xuiImage;
class xuiSFX;

class qelMatchThreeGame : public qelFallingGame,
                          public qelMatchThreeGameInterface,
                          public qelMiniGameInterface,
                          public qelHintTarget {
public:
    static constexpr int32_t kKind = kKindMatchThreeGame;
    enum class State : int32_t {
        kIdle = 0,
        kStarted = 2,
        kFirstHelp = 3,
        kSecondHelp = 4,
        kPlay = 5,
        kSelected = 6,
        kSwapping = 7,
        kSwappingBack = 8,
        kResolving = 9,
        kCompleting = 11,
        kFinalPause = 12,
        // After the win: nothing more happens until the next start.
        kDone = 13,
    };
    using enum State;
    static constexpr float kIdleSeconds = 30.0f;
    static constexpr float kEndDelay = 1.0f;
    static constexpr float kRevealSeconds = 1.0f;
    enum Sound {
        kClickSound,
        kStartSound,
        kDropInSound,
        kMatchSound,
        kPowerUpSound,
        kBombSound,
        kDialogSound,
        kSoundCount
    };

    qelMatchThreeGame() : qelFallingGame(kKindMatchThreeGame) {}
    State state() const { return m_state; }
    bool isKindOf(int32_t kind) const override;
    void update(float dt) override;
    bool handleEvent(const xuiEvent &event) override;

    // qelBoardGameInterface: a board that cannot be played is refused on standard error.
    void setLevelBoard(xuiNode *board) override;
    bool playsLevelBoard() const override { return m_board != nullptr; }
    void levelUnloading() override;
    // qelMatchThreeGameInterface.
    void loadTuning(const std::u16string &path) override { m_tuning.load(path); }
    void start(const std::u16string &levelName, bool tutorial) override;
    void shuffle() override;
    void endHelp() override;
    void setPaused(bool paused) override;
    void complete() override;
    void playStartSound() override { play(kStartSound); }
    // qelMiniGameInterface: a start at the location, with the tutorial for a first game.
    void startGame(const Start &start) override { this->start(start.name, start.firstTime); }

    // qelHintTarget: the hint button's glow, at once; the idle count starts again.
    void showHint() override;
    // Asked by the board when a move's items have settled: false while the second help page shows.
    bool showSecondHelp();

    qelMatchThreeTuning &tuning() { return m_tuning; }
    const qelMatchThreeTuning &tuning() const { return m_tuning; }
    bool inTutorial() const { return m_tutorial; }
    void setSound(Sound sound, xuiSFX *sfx) { m_sounds[sound] = sfx; }

    qelMatchThreeGameBoard *board() const { return m_board; }
    qelMatchThreeGameTile *firstSelection() const { return m_first; }

private:
    void play(Sound sound) const;
    void pressInPlay(const xuiEvent &event);
    void handleSelection(const xuiEvent &event);
    bool selectTileAt(int32_t x, int32_t y);
    qelMatchThreeGameTile *neighbourUnder(int32_t x, int32_t y) const;
    void swapSelected(bool back);
    void hideMarker();
    // The translucent overlay over the picture, null without a board or one.
    xuiImage *overlay() const;
    void checkMoves();
    void enablePlayButtons();
    void closeFirstHelp();
    void beginPlay();
    bool bothItemsAtRest() const;

    qelMatchThreeTuning m_tuning;
    qelMatchThreeGameBoard *m_board = nullptr;
    xuiImage *m_markers[2] = {};
    xuiImage *m_marker = nullptr;
    qelMatchThreeGameTile *m_first = nullptr;
    qelMatchThreeGameTile *m_second = nullptr;
    xuiSFX *m_sounds[kSoundCount] = {};
    State m_state = kIdle;
    xuiStopwatch m_phaseClock;
    xuiCountdown m_idle{kIdleSeconds};
    bool m_dragging = false;
    bool m_tutorial = false;
    bool m_secondHelpPending = false;
};
