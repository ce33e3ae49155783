#include "qelHScoreRow.h"

#include <cmath>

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
    if (texture && table->genderColumn())
        context.drawTexture({0, 0, texture->width(), texture->height()}, texture, table->genderColumn()->rect().x,
                            rect().y);
    const std::u16string &format = table->itemFormat();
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

std::u16string qelHScoreRow::formatTime(float seconds) {
    // Whole seconds; a time that is not a number or negative shows as 0, a huge one stops at
    // the largest whole second.
    const double whole = std::isfinite(seconds) && seconds > 0.0f ? std::min(double(seconds), 9.0e15) : 0.0;
    const int64_t s = int64_t(whole);
    return qelDataFormat(u"%.02d:%.02d:%.02d", {s / 3600, s % 3600 / 60, s % 60}, kCellLength);
}

void qelHScoreRow::drawCell(xuiDrawContext &context, const xuiLabel *column, const std::u16string &text) {
    if (!column) return;
    const xuiRect &place = column->rect();
    qelCellText::draw(context, m_font, text, {place.x, rect().y, place.w, place.h}, column->hAlign());
}
