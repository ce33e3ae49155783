// One row of the high-score table: one finished game of one player, drawn in the columns that
// the dialog's column labels define (the table it stands in holds them). Rows come from the
// high-score file (element "hscorerow") and from the games the application submits.
#pragma once
#include <string>

#include "qelHighScoreRecord.h"
#include "qelKind.h"
#include "xuiControl.h"

class xuiFont;
class xuiLabel;

class qelHScoreRow : public xuiControl {
public:
    static constexpr int32_t kKind = kKindHScoreRow;
    // Every cell text is cut to this many characters.
    static constexpr size_t kCellLength = 30;
    // Genders with an icon of their own; every other value shows the generic one.
    static constexpr int32_t kMale = 1;
    static constexpr int32_t kFemale = 2;

    qelHScoreRow() : xuiControl(kKindHScoreRow) {}

    bool isKindOf(int32_t kind) const override;
    // Draws nothing unless its parent is a high-score table.
    void render(xuiDrawContext &context) override;

    void setFields(const qelHighScoreRecord &data) { m_data = data; }
    const qelHighScoreRecord &data() const { return m_data; }
    // The font of every cell; redraws.
    void setFont(xuiFont *font);
    xuiFont *font() const { return m_font; }

    const std::u16string &name() const { return m_data.name; }
    void setName(std::u16string name) { m_data.name = std::move(name); }
    int32_t gender() const { return m_data.gender; }
    void setGender(int32_t gender) { m_data.gender = gender; }
    float time() const { return m_data.time; }
    void setTime(float time) { m_data.time = time; }
    int32_t rank() const { return m_data.rank; }
    void setRank(int32_t rank) { m_data.rank = rank; }
    int32_t score() const { return m_data.score; }
    void setScore(int32_t score) { m_data.score = score; }
    void setItemGoal(int32_t goal) { m_data.itemGoal = goal; }

    // "hh:mm:ss" of the whole seconds.
    static std::u16string formatTime(float seconds);

private:
    // The cell of one column: the column label's place and alignment on the row's line.
    void drawCell(xuiDrawContext &context, const xuiLabel *column, const std::u16string &text);

    qelHighScoreRecord m_data;
    xuiFont *m_font = nullptr;  // not owned
};
