// The high-score dialog's table: one row per finished game of each player, best score first, ten
// rows shown at a time with two scroll arrows. It keeps the rows sorted as results arrive, lays
// out the shown window and enables the arrows; the rows draw their cells in the columns of the
// dialog's column labels, and name each rank by the map's rank labels.
//
// Where a new score goes, how far the window may scroll and which states the arrows take are
// the plain functions at the end, tested without a window.
#pragma once
#include <string>
#include <vector>

#include "qelHighScoreTableInterface.h"
#include "qelKind.h"
#include "xuiButton.h"
#include "xuiContainer.h"

class qelHScoreRow;
class qelMapInterface;
class xuiFont;
class xuiImage;
class xuiLabel;
class xuiTexture;

class qelHScoreTable : public xuiContainer, public qelHighScoreTableInterface {
public:
    static constexpr int32_t kKind = kKindHScoreTable;
    static constexpr int32_t kVisibleRows = 10;
    // Columns.
    enum Column : int32_t {
        kColumnName,
        kColumnScore,
        kColumnTime,
        kColumnRank,
        kColumnSpecialItem1,
        kColumnSpecialItem2,
        kColumnHiddenItem,
        kColumnDays,
        kColumnLevel,
        kColumnAchievements,
        kColumnCount,
    };
    // Gender icons.
    static constexpr int kIconMale = 0;
    static constexpr int kIconFemale = 1;
    static constexpr int kIconGeneric = 2;
    static constexpr int kIconCount = 3;
    // Arrows.
    static constexpr int kArrowUp = 0;
    static constexpr int kArrowDown = 1;

    qelHScoreTable() : xuiContainer(kKindHScoreTable) {}

    // ---- The application's operations.
    std::vector<qelHighScoreRecord> rows() const override;
    void appendRow(const qelHighScoreRecord &row) override;
    void submitScore(const qelHighScoreRecord &game) override;
    void removePlayerRows(const std::u16string &file) override;
    void scroll(int32_t delta) override;
    void updateArrowButtons() override;
    void setRankTitles(xuiNode *map) override;

    // ---- What the element sets and the rows read.
    // Every row gets the font as its cell font.
    void setFont(xuiFont *font) override;
    xuiFont *font() const override { return m_font; }
    void setIcon(int index, xuiTexture *texture);
    xuiTexture *icon(int index) const;
    void setArrow(int index, xuiButton *button);
    void setColumn(int index, xuiLabel *label);
    xuiLabel *column(int index) const;
    void setGenderColumn(xuiImage *image) { m_genderColumn = image; }
    xuiImage *genderColumn() const { return m_genderColumn; }
    void setItemFormat(std::u16string format) { m_itemFormat = std::move(format); }
    const std::u16string &itemFormat() const { return m_itemFormat; }
    void setDaysString(std::u16string text) { m_daysString = std::move(text); }
    void setLevelString(std::u16string text) { m_levelString = std::move(text); }
    void setAchievementsString(std::u16string text) { m_achievementsString = std::move(text); }
    void setRowHeight(int32_t height) { m_rowHeight = height; }
    int32_t rowHeight() const { return m_rowHeight; }
    int32_t firstVisible() const { return m_firstVisible; }
    // The title of a rank index; empty without the map or outside 0 to 14.
    std::u16string rankTitle(int32_t rank) const;

    bool isKindOf(int32_t kind) const override;

    // ---- The rules, on plain values.
    // The first visible row after moving by delta, in a table of n rows.
    static int32_t scrolledFirst(int32_t first, int32_t delta, int32_t n);
    // The states of the arrows (up, down) and whether they are shown.
    struct Arrows {
        bool shown;
        xuiButton::State up;
        xuiButton::State down;
        bool operator==(const Arrows &) const = default;
    };
    static Arrows arrowStates(int32_t first, int32_t n);
    // Where a new score goes among rows scored `scores` (display order): below every row that
    // scores at least as much.
    static size_t insertPosition(const std::vector<int32_t> &scores, int32_t score);

private:
    std::vector<qelHScoreRow *> rowNodes() const;
    // A row made from the record, with the cell font, as the last child.
    qelHScoreRow *addRow(const qelHighScoreRecord &record);

    qelMapInterface *m_rankTitles = nullptr;  // not owned
    xuiFont *m_font = nullptr;                // not owned
    xuiLabel *m_columns[kColumnCount] = {};   // not owned
    xuiButton *m_arrows[2] = {};              // not owned
    xuiTexture *m_icons[kIconCount] = {};     // not owned
    xuiImage *m_genderColumn = nullptr;       // not owned
    std::u16string m_itemFormat;
    std::u16string m_daysString;
    std::u16string m_levelString;
    std::u16string m_achievementsString;
    int32_t m_firstVisible = 0;
    int32_t m_rowHeight = 0;
};
