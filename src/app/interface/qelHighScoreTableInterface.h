// What the application asks of the high-score table, whose class lives in the adventure folder:
// the table node (kind 176) also derives from this, and the application reaches it with a cast.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "qelHighScoreRecord.h"

class xuiFont;
class xuiNode;

class qelHighScoreTableInterface {
public:
    virtual ~qelHighScoreTableInterface() = default;

    // The rows in the table's child order.
    virtual std::vector<qelHighScoreRecord> rows() const = 0;
    // Appends a row made from the record as the table's last child.
    virtual void appendRow(const qelHighScoreRecord &row) = 0;
    // Removes every row of the player's save file, then lays the table out again.
    virtual void removePlayerRows(const std::u16string &file) = 0;
    // Moves the first visible row by delta and lays the visible rows out (0 only lays out).
    virtual void scroll(int32_t delta) = 0;
    virtual xuiFont *font() const = 0;
    // Gives the font to the table and every row.
    virtual void setFont(xuiFont *font) = 0;
    // Records one finished game: a better score replaces that game's earlier row (same file and
    // games played), and the row goes below every row scoring at least as much.
    virtual void submitScore(const qelHighScoreRecord &game) = 0;
    // The arrows shown with more rows than fit, each disabled at its end.
    virtual void updateArrowButtons() = 0;
    // The map node whose rank labels name the ranks.
    virtual void setRankTitles(xuiNode *map) = 0;
};
