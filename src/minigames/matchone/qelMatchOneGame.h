// Match one: a board of tiles each carrying an item picture, and a row of target slots showing
// items to find. A click on a board tile whose item has the id of a target's item (or on any
// tile while a target shows a wildcard) unlocks the tile, its item fades out, the items above
// it slide down a tile, a new item drops in at the top and the target shows a new item; a wrong
// click shows the no-match picture and costs points. The game ends when every board tile is
// unlocked. It has no level file, no hint and no skip; its board is the match-one board of its
// own screen.
//
// The choices (dealing, groups, targets) are qelMatchOneRules; this node places, fades, slides
// and draws.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "qelMatchOneNumbers.h"
#include "qelMatchOneRules.h"
#include "qelMiniGameInterface.h"
#include "qelOwned.h"
#include "xuiContainer.h"
#include "xuiStopwatch.h"

class qelMatchOneGameBoard;
class qelMatchOneGameItem;
class qelMatchOneGameTile;
class qelRandomSource;
class qelScoreInterface;
class xuiImage;
class xuiSFX;
class xuiTexture;

class qelMatchOneGame : public xuiContainer, public qelOwned, public qelMiniGameInterface {
public:
    static constexpr int32_t kKind = kKindMatchOneGame;
    enum class State : int32_t {
        kIdle = 0,
        kFadingIn = 1,
        kPlaying = 2,
        kNoMatch = 3,
        kFadingOut = 4,
        kSliding = 5,
        kEnding = 7
    };
    using enum State;
    // Where the board tiles move at the first start, from where the document puts them.
    static constexpr int32_t kTileShift = 100;

    qelMatchOneGame() : xuiContainer(kKindMatchOneGame) {}
    ~qelMatchOneGame() override;

    bool isKindOf(int32_t kind) const override;
    void update(float dt) override;
    // Left presses in play on the theme picture; never consumed.
    bool handleEvent(const xuiEvent &event) override;

    // Deals the board and the targets and fades the items in. A board whose items cannot be
    // played is refused with its reason on standard error, and the game stays idle.
    void start(const std::u16string &levelId);
    void startGame(const Start &start) override { this->start(start.name); }
    // Drops what the start made: the target pictures, their textures, the groups.
    void reset();

    void setSounds(xuiSFX *found, xuiSFX *clicked) {
        m_foundSound = found;
        m_clickedSound = clicked;
    }
    void setClock(xuiNode *clock) { m_clock = clock; }
    void setScoreKeeper(qelScoreInterface *score) { m_score = score; }
    void setRandom(qelRandomSource &random) { m_random = &random; }

    State state() const { return m_state; }
    int32_t unlockedCount() const { return m_unlocked; }
    const qelMatchOneRules &rules() const { return m_rules; }
    xuiContainer *tiles() const { return m_tiles; }
    xuiContainer *targets() const { return m_targets; }
    // The target slot whose picture shows the item's id, else one showing a wildcard; null.
    qelMatchOneGameTile *targetFor(const qelMatchOneGameItem *item) const;

private:
    xuiNode *firstChild() const;
    void showTheme(const std::u16string &levelId);
    bool prepareTiles();
    bool readItems();
    void placeTargets();
    qelMatchOneGameItem *pickItemForTile();
    void placeItemOnTile(qelMatchOneGameTile *tile, qelMatchOneGameItem *item);
    int32_t pickTargetItem() const;
    void showInTarget(qelMatchOneGameItem *picture, int32_t item);
    void tileClicked(qelMatchOneGameTile *tile, int32_t x, int32_t y);
    void matchFound(qelMatchOneGameTile *tile, qelMatchOneGameTile *target);
    void spawnTileAnimation(int32_t x, int32_t y);
    void removeItem(qelMatchOneGameItem *item);
    void slideColumn(qelMatchOneGameTile *tile);
    void dropNewItem(qelMatchOneGameTile *tile);
    void fadeInItems();
    void finish();
    bool clearTileAnimations();
    bool allTilesUnlocked() const;
    bool columnIdle() const;
    bool itemsIdle() const;
    void play(xuiSFX *sound);
    qelRandomSource &random() const;

    mutable qelMatchOneRules m_rules;
    qelMatchOneGameBoard *m_board = nullptr;
    xuiContainer *m_items = nullptr;
    xuiContainer *m_tiles = nullptr;
    xuiContainer *m_targets = nullptr;
    xuiImage *m_tileAnimation = nullptr;
    std::vector<xuiImage *> m_animations;
    xuiImage *m_noMatch = nullptr;
    xuiImage *m_theme = nullptr;
    xuiNode *m_backgroundOverlay = nullptr;
    qelMatchOneGameItem *m_flying = nullptr;
    qelMatchOneGameTile *m_selected = nullptr;
    qelMatchOneGameTile *m_matchedTarget = nullptr;
    // By rules' item number.
    std::vector<qelMatchOneGameItem *> m_itemNodes;
    std::vector<qelMatchOneGameItem *> m_onBoard;
    std::vector<qelMatchOneGameItem *> m_targetPictures;
    std::vector<qelMatchOneGameTile *> m_column;
    std::map<std::u16string, std::unique_ptr<xuiTexture>> m_textures;
    xuiSFX *m_foundSound = nullptr;
    xuiSFX *m_clickedSound = nullptr;
    xuiNode *m_clock = nullptr;
    qelScoreInterface *m_score = nullptr;
    qelRandomSource *m_random = nullptr;
    xuiStopwatch m_phaseClock;
    float m_wait = 0.0f;
    float m_themeAlpha = 1.0f;
    int32_t m_unlocked = 0;
    State m_state = kIdle;
    bool m_tilesShifted = false;
};
