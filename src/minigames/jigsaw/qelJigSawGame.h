// The jigsaw game: when started it builds the level's pieces from its image infos, cuts them out
// of the location's picture and deals them, turned at random, over the deal area beside the
// picture; once the mini-game doors stand open the player picks pieces up with the left button,
// turns a held one by quarters with button 4 and drops it, and a piece dropped unturned close
// to its place snaps in and scores. After the last loose piece (or a skip, which flies them
// home) the picture is revealed, the pieces' decorations fade and the application is told.
//
// The decisions are qelJigSawRules; this node links the level's puzzle, the tray and the
// pieces, takes the mouse and runs the end's timeline. The final jigsaw derives from it.
#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "qelBoardGameInterface.h"
#include "qelJigSawGameInterface.h"
#include "qelJigSawNumbers.h"
#include "qelMiniGameInterface.h"
#include "qelOwned.h"
#include "xuiContainer.h"
#include "xuiStopwatch.h"

class qelJigSawGamePiece;
class qelJigSawGamePuzzle;
class qelJigSawGameScrollBox;
class qelJigSawImageInfo;
class qelRandomSource;
class qelScoreInterface;
class xuiImage;
class xuiSFX;

class qelJigSawGame : public xuiContainer,
                      public qelOwned,
                      public qelBoardGameInterface,
                      public qelJigSawGameInterface,
                      public qelMiniGameInterface {
public:
    static constexpr int32_t kKind = kKindJigSawGame;
    enum class State : int32_t {
        kInactive = 0,
        kWaitingForDoors = 1,
        kPlaying = 2,
        kAllPlaced = 3,
        kRevealDelay = 4,
        kClosingFade = 5,
        // The final jigsaw's ending, between its last placement and the completion delay.
        kShowCompleted = 7,
        kHoldCompleted = 8,
        kHoldTransition = 9,
        kCompletionDelay = 11
    };
    using enum State;
    static constexpr float kRevealDelaySeconds = 0.5f;
    static constexpr float kCompletionDelaySeconds = 0.53f;
    static constexpr float kClosingFadeSeconds = 0.5f;
    static constexpr float kPiecesFadeSeconds = 0.5f;
    static constexpr float kRevealedAlpha = 0.95f;
    static constexpr float kTurnSeconds = 0.25f;
    static constexpr float kGrowSeconds = 0.2f;
    static constexpr float kSkipFlightSeconds = 0.27f;
    static constexpr int32_t kTurnButton = 4;
    enum Sound { kPlacedSound, kClickedSound, kMisplacedSound, kCompletedSound, kSoundCount };

    qelJigSawGame() : qelJigSawGame(kKindJigSawGame) {}
    ~qelJigSawGame() override;

    bool isKindOf(int32_t kind) const override;
    void update(float dt) override;
    bool handleEvent(const xuiEvent &event) override;

    // The level's puzzle (null when it has none or it is unloaded).
    void setLevelBoard(xuiNode *board) override;
    // False once the start has refused the level (its pieces can only be checked against the
    // level's image infos then).
    bool playsLevelBoard() const override { return m_puzzle && !m_refused; }
    // The tray emptied and the pieces collected back before the level goes.
    void levelUnloading() override;

    // Shows the location's picture, builds and deals the pieces of the level under the root and
    // waits for the doors. A level whose pieces cannot all be placed is refused with its reason
    // on standard error, and nothing starts; answers whether the game started.
    bool start(xuiNode *levelRoot, const std::u16string &location, xuiNode *tray) override;
    // The common start's call: the level document's pieces dealt with the location's picture and
    // the tray found under the game.
    void startGame(const Start &start) override;
    // The skip: every loose piece flies home and the end begins.
    void complete() override;
    // A piece taken out of the tray is held, growing to full size at the point.
    void takeFromTray(qelJigSawGamePiece *piece, int32_t x, int32_t y);

    virtual void buildPieces(xuiContainer *imageInfos);
    // Every placed piece back among the loose ones, before the level document goes.
    virtual void collectPieces();
    // The tray emptied and every placed piece that was not fixed back where it was picked up,
    // unturned.
    void restart() override;
    void scrollTray(bool down) override;
    virtual bool returnsMisplacedPieces() const { return true; }
    virtual bool embossesLoosePieces() const { return true; }
    virtual int32_t maxEmbossAlpha() const { return 255; }
    virtual void revealPicture();
    virtual void notifyCompleted();
    virtual void checkAllPlaced();
    virtual void dealPieces(const xuiRect &avoid);
    virtual bool isInPlayArea(int32_t x, int32_t y) const;

    void setSound(int32_t index, xuiSFX *sound) { m_sounds.at(size_t(index)) = sound; }
    void setScoreKeeper(qelScoreInterface *score) { m_score = score; }
    void setPlayArea(const xuiRect &area) { m_play = area; }
    void setDealArea(const xuiRect &area) { m_deal = area; }
    // The deal's chance; the engine's generator unless a test sets another.
    void setRandom(qelRandomSource &random) { m_random = &random; }

    State state() const { return m_state; }
    qelJigSawGamePuzzle *puzzle() const { return m_puzzle; }
    xuiContainer *pieces() const { return m_pieces; }
    xuiContainer *completed() const { return m_completed; }
    xuiImage *picture() const { return m_picture; }
    qelJigSawGamePiece *heldPiece() const { return m_held; }
    qelJigSawGameScrollBox *tray() const { return m_tray; }
    const qelJigSawImageInfo *imageInfo(const std::u16string &id) const;
    // Why the level's pieces cannot all be placed (empty when they can): no puzzle containers, a
    // piece without an image info or a mask, or a node among the loose pieces that is neither a
    // piece nor a piece's shadow.
    std::u16string levelProblem() const;

protected:
    explicit qelJigSawGame(int32_t kind) : xuiContainer(kind) {}

    void playSound(int32_t index) const;
    qelRandomSource &random() const;
    // The pieces among the children of a container, in child order.
    std::vector<qelJigSawGamePiece *> piecesIn(const xuiContainer *container) const;
    // The tray linked to this game.
    void linkTray(xuiNode *tray);
    // The held piece let go, back where it was picked up (flying there or at once).
    void letGoOfHeldPiece(bool animateBack);
    // Says why the level cannot be played on standard error; the game stays inactive.
    bool refuse(const char *game, const std::u16string &problem);
    // The image infos of the container entered by id, and the puzzle's containers found.
    void enterImageInfos(xuiContainer *imageInfos);
    // Deals one piece off the rectangle (turned at random) and keeps the place to return to;
    // fixed pieces are placed at home instead.
    void dealPiece(qelJigSawGamePiece *piece, const xuiRect &avoid);
    // The held piece moved, turned or picked up; answers whether the event was consumed.
    bool handleMotion(const xuiEvent &event);
    bool handleTurn(const xuiEvent &event);
    bool handlePick(const xuiEvent &event);
    // The held piece dropped where the mouse is; the final jigsaw's drop differs.
    virtual void drop(xuiPoint mouse);
    // Whether a held piece may follow the mouse to the corner.
    virtual bool dragAllowed(xuiPoint corner, xuiPoint mouse) const;
    // The held piece placed: scored, the rank updated, placed, and the tray free again.
    void scorePlacement();
    void setCursor(const char16_t *shape) const;
    // The playing state's frame: a turning piece kept under the mouse, the hand while held.
    void updatePlaying();
    void setEmbossAlpha(float factor);
    void fadeOutPieces(float seconds);
    void setState(State state, float delay);

    State m_state = kInactive;
    xuiStopwatch m_phaseClock;
    float m_delay = 0.0f;
    float m_closingFade = 1.0f;
    float m_closingFadeDuration = kClosingFadeSeconds;
    qelJigSawGamePuzzle *m_puzzle = nullptr;
    qelJigSawGameScrollBox *m_tray = nullptr;
    xuiContainer *m_pieces = nullptr;
    xuiContainer *m_completed = nullptr;
    xuiImage *m_picture = nullptr;
    qelJigSawGamePiece *m_held = nullptr;
    qelScoreInterface *m_score = nullptr;
    xuiRect m_play;
    xuiRect m_deal;
    bool m_refused = false;

private:
    void showPicture(const std::u16string &location);

    std::array<xuiSFX *, kSoundCount> m_sounds{};
    float m_pictureAlpha = 1.0f;
    std::map<std::u16string, qelJigSawImageInfo *> m_imageInfos;
    qelRandomSource *m_random = nullptr;
};
