// The place game: two copies of one picture side by side, out of which a deal takes pieces; for
// each piece either its left or its right copy disappears, and a loose copy lies in the tray
// below. The player clicks a tray piece to pick it up, carries it and clicks again to drop it: a
// drop on (or within 5 pixels of) its gap puts it back with a success animation on both pictures
// and scores, any other drop sends it gliding back to the tray. When the tray is empty and the
// animations have ended the game tells the application; in story mode two doors then open over
// the pictures and show the journal.
//
// The node lives in the main document and is reused for every level; its pieces come from the
// level's board. The decisions are qelPlaceGameRules; the node keeps the pieces, the tray, the
// animations and the timing.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "qelAnimationTemplates.h"
#include "qelBoardGameInterface.h"
#include "qelHintTarget.h"
#include "qelKind.h"
#include "qelOwned.h"
#include "qelPlaceGameInterface.h"
#include "qelSlidingDoors.h"
#include "qelTwinPictures.h"
#include "xuiContainer.h"

class qelPlaceGameObject;
class qelRandomSource;
class qelScoreInterface;
class xuiSFX;

class qelPlaceGame : public xuiContainer,
                     public qelOwned,
                     public qelBoardGameInterface,
                     public qelPlaceGameInterface,
                     public qelHintTarget {
public:
    static constexpr int32_t kKind = kKindPlaceGame;
    enum class State : int32_t {
        kIdle = 0,
        kPlay = 2,
        kCarrying = 3,
        kAllPlaced = 4,
        kDoorsOpening = 5,
        kDoorsOpen = 6
    };
    using enum State;
    enum Sound { kPickUpSound, kPlacedSound, kMisplacedSound, kDoorSound, kSoundCount };

    qelPlaceGame();
    ~qelPlaceGame() override;

    bool isKindOf(int32_t kind) const override {
        return answersKinds(kind, {kKindPlaceGame, kKindContainer, kKindControl});
    }
    void update(float dt) override;
    bool handleEvent(const xuiEvent &event) override;

    // The level's pieces, refused (with a message on standard error) when its pictures do not
    // pair up; the game then has no level.
    void setLevelBoard(xuiNode *board) override;
    void levelUnloading() override { reset(); }

    bool bindAnimations() override;
    bool hasLevel() const override { return m_objects != nullptr; }
    void setPanelBar(xuiNode *bar) override { m_panelBar = bar; }
    void start(int32_t count) override;
    int32_t pieceCount() const override { return int32_t(m_pieces.size()); }
    void complete() override;
    void openDoors(xuiNode *journal, int32_t entry, float seconds) override;
    void reset() override;
    void showHint() override;

    // What the element sets.
    void setSound(int32_t slot, xuiSFX *sound) { m_sounds[size_t(slot)] = sound; }
    void setClock(xuiNode *clock) { m_clock = clock; }
    void setScoreKeeper(qelScoreInterface *score) { m_score = score; }
    void setTray(const xuiRect &tray) { m_trayRect = tray; }
    void setOffset(int32_t offset) { m_offset = offset; }
    // Tests draw from a source of their own; the game draws from the engine's generator.
    void setRandomSource(qelRandomSource &random) { m_random = &random; }

    State state() const { return m_state; }
    const std::vector<qelPlaceGameObject *> &tray() const { return m_tray; }
    qelPlaceGameObject *piece(size_t index) const { return m_pieces.at(index).get(); }
    qelPlaceGameObject *carried() const { return m_carried; }
    const qelAnimationTemplates &animations() const { return m_animations; }

private:
    void takePieces(int32_t count, xuiContainer *trayContainer);
    void layoutTray();
    bool handlePickUp(const xuiEvent &event);
    bool handleDrag(const xuiEvent &event);
    void drop(int32_t x, int32_t y);
    void showSuccessAt(const xuiRect &rect);
    void dropPieces();
    void play(int32_t sound) const;
    xuiNode *firstChild() const { return childCount() > 0 ? childAt(0) : nullptr; }

    // The copies of the last deal; those in the tray when the game goes are deleted with the tray.
    std::vector<std::unique_ptr<qelPlaceGameObject>> m_pieces;
    std::vector<qelPlaceGameObject *> m_tray;  // borrowed from m_pieces, in slot order
    xuiNode *m_objects = nullptr;              // borrowed: the level's pieces
    qelPlaceGameObject *m_carried = nullptr;
    qelTwinPictures m_pictures;
    qelAnimationTemplates m_animations;
    qelSlidingDoors m_doors;
    xuiNode *m_panelBar = nullptr;  // borrowed, as every node below
    xuiSFX *m_sounds[kSoundCount] = {};
    xuiNode *m_clock = nullptr;
    qelScoreInterface *m_score = nullptr;
    qelRandomSource *m_random;
    xuiRect m_trayRect;
    State m_state = kIdle;
    int32_t m_offset = 0;
    int32_t m_slotWidth = 0;
};
