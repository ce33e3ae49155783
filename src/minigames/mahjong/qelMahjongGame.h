// The mahjong mini-game: the level's board laid out with its tiles invisible, faded in when
// play begins, a tile under the pointer highlighted, two matching free tiles clicked one after
// the other taken off (scored, faded out, their cells freed once both fades end), the pair
// count kept for the device panel, a dialog when no move is left (its button shuffles), the
// hint's blinking pair, the skip, and the win told to the application once.
//
// The rules (free tiles, pairs, the clear test, the shuffle, the hint's pair) are
// qelMahjongRules; this node keeps the states, the sounds and the timing. The node lives in
// the main document; each level's board comes from its "msg" file.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "qelBoardGameInterface.h"
#include "qelDialogFadeKind.h"
#include "qelHintTarget.h"
#include "qelKind.h"
#include "qelMahjongGameInterface.h"
#include "qelMahjongRules.h"
#include "qelMiniGameInterface.h"
#include "qelOwned.h"
#include "qelTilePicture.h"
#include "xuiContainer.h"

class qelMahjongGameBoard;
class qelMahjongGameTilePiece;
class qelRandomSource;
class qelScoreInterface;
class xuiSFX;

class qelMahjongGame : public xuiContainer,
                       public qelOwned,
                       public qelBoardGameInterface,
                       public qelMiniGameInterface,
                       public qelMahjongGameInterface,
                       public qelHintTarget {
public:
    static constexpr int32_t kKind = kKindMahjongGame;
    enum class State : int32_t { kIdle = 0, kFadingIn = 2, kPlay = 3, kNoMoreMoves = 4, kFinishing = 5, kWon = 6 };
    using enum State;
    enum Sound : int32_t { kSoundClicked, kSoundMatch, kSoundNoMatch, kSoundCount };
    static constexpr float kFadeInSeconds = 0.5f;
    static constexpr float kDialogSeconds = 0.2f;
    static constexpr qelDialogFadeKind kDialogFade = qelDialogFadeKind::kPlain;

    explicit qelMahjongGame(int32_t kind = kKindMahjongGame) : xuiContainer(kind) {}

    bool isKindOf(int32_t kind) const override;
    void update(float dt) override;
    // In play, a left press goes to the tiles; nothing else is consumed.
    bool handleEvent(const xuiEvent &event) override;

    // The level's board; a board that cannot be played is refused with its reason on standard
    // error, and the game then has none. Null when the level is unloaded.
    void setLevelBoard(xuiNode *board) override;
    void levelUnloading() override { reset(); }
    bool playsLevelBoard() const override { return m_board != nullptr; }
    qelMahjongGameBoard *board() const { return m_board; }

    // Shows the location's picture and lays the board out; nothing without a board.
    void start(const std::u16string &location);
    void startGame(const Start &start) override { this->start(start.name); }
    // Every tile placed, given its set, invisible and listed; free flags and pair count
    // computed; idle.
    void layoutBoard();
    // The tiles fade in; play follows.
    void beginPlay() override;
    // The topmost tile in play under the pointer answers a left press (see onTileClicked).
    bool onTileClicked(const xuiEvent &event);
    // A tile's fade-out has ended: off the lists and the grid; once both tiles of the pair are
    // gone the free flags and the pair count are brought up to date.
    void removeTile(qelMahjongGameTilePiece *tile);
    // The faces shuffled until the board can be cleared; play again. Nothing once the board is
    // cleared, so that a shuffle after the end reports no second win.
    void shuffle() override;
    // A random free pair blinks, for the hint penalty; nothing while one blinks or none is free.
    void showHint() override;

    virtual void clearTileStates();
    // The level's tiles forgotten: the lists emptied, nothing selected, idle.
    virtual void reset();
    // The skip: every tile left fades out, the device panel's buttons and clock stop, the win
    // follows; nothing once the board is cleared.
    void complete() override;
    // The board cleared and faded: the application hears of the win.
    virtual void onWon();
    virtual void showNoMoreMoves();

    void setSound(int32_t sound, xuiSFX *sfx) { m_sounds[sound] = sfx; }
    void setWinSound(xuiSFX *sfx) { m_winSound = sfx; }
    void setClock(xuiNode *clock) { m_clock = clock; }
    void setScoreKeeper(qelScoreInterface *score) { m_score = score; }
    void setBonusLevels(int32_t levels) { m_bonusLevels = levels; }
    // The shuffle's and the hint's chance; the engine's generator unless a test sets another.
    void setRandom(qelRandomSource &random) { m_random = &random; }

    State state() const { return m_state; }
    int32_t pairCount() const override { return m_pairCount; }
    qelMahjongGameTilePiece *selection() const { return m_selection; }
    qelMahjongGameTilePiece *hovered() const { return m_hovered; }
    const std::vector<qelMahjongGameTilePiece *> &tiles() const { return m_tiles; }
    const qelTilePicture &picture() const { return m_picture; }

protected:
    void playSound(xuiSFX *sfx);
    xuiSFX *winSound() const { return m_winSound; }

private:
    qelMahjongRules rules() const;
    qelMahjongRules::Tiles ruleTiles() const;
    // The free flags and the pair count from the rules; the board cleared leads to the end, no
    // pair left to the dialog.
    void updateFreeTiles();
    // The device panel's buttons disabled and its clock stopped: the board is done.
    void endPlay();
    void hover();
    void select(qelMahjongGameTilePiece *tile);
    void deselect();
    void takePair(qelMahjongGameTilePiece *tile);
    qelRandomSource &random() const;

    qelMahjongGameBoard *m_board = nullptr;
    xuiSFX *m_sounds[kSoundCount] = {};
    xuiSFX *m_winSound = nullptr;
    xuiNode *m_clock = nullptr;
    qelScoreInterface *m_score = nullptr;
    qelRandomSource *m_random = nullptr;
    qelTilePicture m_picture;
    qelMahjongGameTilePiece *m_selection = nullptr;
    qelMahjongGameTilePiece *m_hovered = nullptr;
    // The board's tiles in document order (borrowed); a tile leaves when its fade-out ends.
    std::vector<qelMahjongGameTilePiece *> m_tiles;
    // Matched tiles still fading out.
    std::vector<qelMahjongGameTilePiece *> m_removals;
    int32_t m_pairCount = 0;
    int32_t m_bonusLevels = 0;
    State m_state = kIdle;
};
