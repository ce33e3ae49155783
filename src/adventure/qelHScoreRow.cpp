/*
 * Draws one game's record as a line of cells and a gender icon. At each draw the row asks its
 * parent table for the columns, icons, item format and rank titles, so it keeps none of them and
 * follows changes there. Each cell takes its x, width, height and alignment from a column label
 * and its y from the row itself.
 */
#include "qelHScoreRow.h"

#include "qelCellText.h"
#include "qelDataFormat.h"
#include "qelFormatNumber.h"
#include "qelHScoreTable.h"
#include "xuiDrawContext.h"
#include "xuiImage.h"
#include "xuiLabel.h"
#include "xuiTexture.h"

bool qelHScoreRow::isKindOf(int32_t kind) const { return answersKinds(kind, {kKindHScoreRow, kKindControl}); }

void qelHScoreRow::setFont(xuiFont *font) {
    m_font = font;
    invalidate();
}

void qelHScoreRow::render(xuiDrawContext &context) {
    const qelHScoreTable *table = xuiCast<qelHScoreTable>(parent());
    if (!table) return;
    const int icon = m_data.gender == kMale     ? qelHScoreTable::kIconMale
                     : m_data.gender == kFemale ? qelHScoreTable::kIconFemale
                                                : qelHScoreTable::kIconGeneric;
    const xuiTexture *texture = table->icon(icon);
    // The icon is drawn at the texture's own size, and is left out when the table lacks either the
    // texture or the gender column.
    if (texture && table->genderColumn())
        context.drawTexture({0, 0, texture->width(), texture->height()}, texture, table->genderColumn()->rect().x,
                            rect().y);
    const std::u16string &format = table->itemFormat();
    // Puts the count and the record's goal into the table's format, cut to kCellLength.
    const auto items = [&](int32_t count) { return qelDataFormat(format, {count, m_data.itemGoal}, kCellLength); };
    drawCell(context, table->column(qelHScoreTable::kColumnName), m_data.name);
    drawCell(context, table->column(qelHScoreTable::kColumnScore),
             qelFormatNumber(m_data.score).substr(0, kCellLength));
    drawCell(context, table->column(qelHScoreTable::kColumnTime), formatTime(m_data.time));
    if (!format.empty())
        drawCell(context, table->column(qelHScoreTable::kColumnSpecialItem1), items(m_data.specialItems1));
    drawCell(context, table->column(qelHScoreTable::kColumnRank), table->rankTitle(m_data.rank));
    if (!format.empty())
        drawCell(context, table->column(qelHScoreTable::kColumnSpecialItem2), items(m_data.specialItems2));
    drawCell(context, table->column(qelHScoreTable::kColumnHiddenItem), items(m_data.hiddenItems));
}

std::u16string qelHScoreRow::formatTime(float seconds) { return qelFormatClockTime(seconds, kCellLength); }

// A column without a label is skipped, so a dialog may leave columns out. The cell's height is the
// label's, not the row's.
void qelHScoreRow::drawCell(xuiDrawContext &context, const xuiLabel *column, const std::u16string &text) {
    if (!column) return;
    const xuiRect &place = column->rect();
    qelCellText::draw(context, m_font, text, {place.x, rect().y, place.w, place.h}, column->hAlign());
}
