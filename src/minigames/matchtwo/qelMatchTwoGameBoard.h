// The board of match two: cards lie face down in a grid; the player turns two over with the
// mouse; a matching pair vanishes and scores, a pair that does not match turns back. A click
// during the second card's turn or the short pause after it shows the result at once. After the
// last pair the end label shows, and after a pause the win sound plays, the cards go and the
// application is told. Labels say the match type, a miss, the pairs found and, at the end, the
// pairs compared.
//
// The main document's board stays in place; a level's board gives it its settings and cards
// (qelMatchTwoBoardInterface). The rules (the match, the counts, the win, the deal's exchanges,
// the layout) are qelMatchTwoRules; this node keeps the turn, its timing and the labels.
#pragma once
#include <cstdint>
#include <string>

#include "qelMatchTwoBoardInterface.h"
#include "qelMatchTwoNumbers.h"
#include "qelMatchTwoRules.h"
#include "qelOwned.h"
#include "xuiContainer.h"
#include "xuiCountdown.h"

class qelMatchTwoGameTile;
class qelRandomSource;
class qelScoreInterface;
class xuiLabel;
class xuiSFX;
class xuiTexture;

class qelMatchTwoGameBoard : public xuiContainer, public qelOwned, public qelMatchTwoBoardInterface {
public:
    static constexpr int32_t kKind = kKindMatchTwoGameBoard;
    // The labels, in the order of their attributes; the label of match type t is the t-th.
    enum Label : int32_t {
        kLabelIdentical,
        kLabelSameColour,
        kLabelSameType,
        kLabelUsedTogether,
        kLabelMiss,
        kLabelMatch,
        kLabelEnd,
        kLabelMatchOf,
        kLabelMatchedIn,
        kLabelCount
    };
    enum Sound : int32_t { kSoundClicked, kSoundMatched, kSoundWin, kSoundCount };
    static constexpr float kStartDelay = 1.7f;
    static constexpr float kCompareDelay = 0.35f;
    static constexpr float kEndDelay = 3.3f;
    // The longest label text made from a format.
    static constexpr size_t kLabelLength = 80;

    qelMatchTwoGameBoard() : xuiContainer(kKindMatchTwoGameBoard) {}

    bool isKindOf(int32_t kind) const override;
    void update(float dt) override;
    // Pointer motion hovers, a left press selects; never consumed.
    bool handleEvent(const xuiEvent &event) override;

    Settings settings() const override;
    void setSettings(const Settings &settings) override;
    std::u16string levelProblem() const override;

    // A new game: counts back to 0, no card chosen, the type's label and instructions shown.
    void start() override;
    // The deal with the engine's generator, then the layout.
    void dealTiles() override;
    // The deal: cards change places among the children; other children keep theirs.
    void shuffleTiles(qelRandomSource &random);
    // Each card at its grid cell by its place among the children.
    void layoutTiles();
    // Every card hidden; a compare or win still pending is dropped (a skip ends the game here).
    void hideTiles() override;

    // The topmost card under a point among the board's children, or null.
    qelMatchTwoGameTile *pickCard(int32_t x, int32_t y);
    void hover(qelMatchTwoGameTile *card);
    void selectCard(qelMatchTwoGameTile *card);
    // The pair compared at once (a click during the turn or the pause).
    void comparePair();

    void setSound(int32_t sound, xuiSFX *sfx) { m_sounds[sound] = sfx; }
    void setLabel(int32_t label, xuiLabel *node) { m_labels[label] = node; }
    void setTextures(xuiTexture *tileBack, xuiTexture *select, xuiTexture *highlight, xuiTexture *shadow);
    xuiTexture *selectTexture() const { return m_select; }
    xuiTexture *highlightTexture() const { return m_highlight; }
    xuiTexture *shadowTexture() const { return m_shadow; }
    void setPairs(int32_t pairs) { m_pairs = pairs; }
    // An unknown type text keeps the type.
    void setMatchType(const std::u16string &type);
    int32_t matchType() const { return m_matchType; }
    void setGrid(int32_t rows, int32_t columns) {
        m_rows = rows;
        m_columns = columns;
    }
    void setScoreKeeper(qelScoreInterface *score) { m_score = score; }

    const qelMatchTwoRules &rules() const { return m_rules; }
    qelMatchTwoGameTile *firstCard() const { return m_first; }
    qelMatchTwoGameTile *secondCard() const { return m_second; }
    qelMatchTwoGameTile *hoveredCard() const { return m_hovered; }
    bool won() const { return m_won; }

private:
    void resolve(bool delayed);
    void showLabel(int32_t label);
    void showTypeLabel();
    void fillLabel(int32_t target, int32_t format, int32_t count);
    void playSound(int32_t sound);
    void showInstructions();

    qelMatchTwoRules m_rules;
    xuiSFX *m_sounds[kSoundCount] = {};
    xuiLabel *m_labels[kLabelCount] = {};
    xuiTexture *m_tileBack = nullptr;
    xuiTexture *m_select = nullptr;
    xuiTexture *m_highlight = nullptr;
    xuiTexture *m_shadow = nullptr;
    qelScoreInterface *m_score = nullptr;
    qelMatchTwoGameTile *m_first = nullptr;
    qelMatchTwoGameTile *m_hovered = nullptr;
    qelMatchTwoGameTile *m_second = nullptr;
    xuiCountdown m_delay{kStartDelay};
    xuiPoint m_lastClick;
    int32_t m_pairs = 0;
    int32_t m_matchType = qelMatchTwoRules::kIdentical;
    int32_t m_rows = 0;
    int32_t m_columns = 0;
    bool m_waiting = false;
    bool m_comparePending = false;
    bool m_won = false;
    bool m_clearSelection = false;
};
