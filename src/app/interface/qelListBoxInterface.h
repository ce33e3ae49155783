// What the application asks of the player list box of the select-player dialog, whose class lives
// in the adventure folder: the box node (kind 202) also derives from this, and the application
// reaches it with a cast. Rows stand in the order of the application's player entries, so a row's
// index is its entry's index.
#pragma once
#include <cstdint>
#include <string>

class qelListBoxInterface {
public:
    enum class Direction { Up, Down };

    virtual ~qelListBoxInterface() = default;

    // Appends a row with the text, the value the box keeps for it and the gender icon.
    virtual void addRow(const std::u16string &text, int32_t value, int32_t gender) = 0;
    // Removes the row at the index; answers the number of rows left.
    virtual int32_t removeRow(int32_t index) = 0;
    // Selects the row at the index and scrolls it into view.
    virtual void select(int32_t index) = 0;
    // The selected row's index; -1 when no row is selected.
    virtual int32_t selectedIndex() const = 0;
    // Moves the selection one row, scrolling when needed, and redraws.
    virtual void scroll(Direction direction) = 0;
    // The index of the first row with exactly that text; -1 when none.
    virtual int32_t indexOf(const std::u16string &text) const = 0;
    // The selected row's text; empty when the selection names no row.
    virtual std::u16string selectedText() const = 0;
    virtual int32_t rowCount() const = 0;
    // Disables each arrow at its end of the list when applyEnds is set; otherwise a disabled arrow
    // comes back to normal.
    virtual void updateArrowButtons(bool applyEnds) = 0;
};
