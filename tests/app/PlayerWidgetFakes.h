// Stand-ins for the player list box, the name box and the high-score table, for tests of the application's
// player operations: plain records of what the application asked, no drawing. Header-only; only
// programs that link the application shell include it.
#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "qelEditBoxInterface.h"
#include "qelHighScoreTableInterface.h"
#include "qelListBoxInterface.h"

// Each fake keeps its state in public members, so a test can set input directly and read results
// after calls made through the interface. The list box pairs its rows with a selection index that
// adding and removing rows leave untouched. The table keeps records in arrival order and counts
// some of the calls, while the edit box returns the text last put in it.
class FakeListBox : public qelListBoxInterface {
public:
    struct Row {
        std::u16string text;
        int32_t value;
        int32_t gender;
        bool operator==(const Row &) const = default;
    };

    void addRow(const std::u16string &text, int32_t value, int32_t gender) override {
        rows.push_back({text, value, gender});
    }
    int32_t removeRow(int32_t index) override {
        // An index outside the rows removes nothing, and the unchanged count is returned.
        if (index >= 0 && index < int32_t(rows.size())) rows.erase(rows.begin() + index);
        return int32_t(rows.size());
    }
    void select(int32_t index) override {
        // The empty case is split off because std::clamp needs its low bound not above its high
        // one. With three rows, index 7 selects 2 and -4 selects 0.
        selected = rows.empty() ? 0 : std::clamp(index, 0, int32_t(rows.size()) - 1);
    }
    int32_t selectedIndex() const override { return rows.empty() ? -1 : selected; }
    void scroll(Direction direction) override {
        if (direction == Direction::Up && selected > 0) --selected;
        // From the initial -1, one step down selects row 0.
        if (direction == Direction::Down && selected + 1 < int32_t(rows.size())) ++selected;
    }

    int32_t indexOf(const std::u16string &text) const override {
        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i].text == text) return int32_t(i);
        return -1;
    }
    std::u16string selectedText() const override {
        // The bounds check covers the initial -1 and a selection left past the end by removeRow.
        return selected >= 0 && selected < int32_t(rows.size()) ? rows[selected].text : std::u16string();
    }
    int32_t rowCount() const override { return int32_t(rows.size()); }
    void updateArrowButtons(bool) override { ++arrowUpdates; }

    std::vector<Row> rows;
    int32_t selected = -1;
    int arrowUpdates = 0;
};

class FakeHighScoreTable : public qelHighScoreTableInterface {
public:
    std::vector<qelHighScoreRecord> rows() const override { return records; }
    void appendRow(const qelHighScoreRecord &row) override { records.push_back(row); }
    void removePlayerRows(const std::u16string &file) override {
        // Every record whose id equals the file goes; the layout is counted even when none
        // matches.
        std::erase_if(records, [&file](const qelHighScoreRecord &row) { return row.id == file; });
        ++layouts;
    }
    void scroll(int32_t) override { ++layouts; }
    xuiFont *font() const override { return nullptr; }
    void setFont(xuiFont *) override { ++fontsGiven; }

    void submitScore(const qelHighScoreRecord &game) override { records.push_back(game); }
    void updateArrowButtons() override {}
    void setRankTitles(xuiNode *) override {}

    std::vector<qelHighScoreRecord> records;
    int layouts = 0;
    int fontsGiven = 0;
};

class FakeEditBox : public qelEditBoxInterface {
public:
    const std::u16string &text() const override { return typed; }
    void setText(const std::u16string &text) override { typed = text; }
    bool updateCursor(xuiCursor *) override { return false; }

    std::u16string typed;
};
