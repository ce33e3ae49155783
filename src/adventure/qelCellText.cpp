/*
 * The text is set up in a temporary label and rendered under its own clip.
 */
#include "qelCellText.h"

#include <string>

#include "xuiDrawContext.h"
#include "xuiLabel.h"

void qelCellText::draw(xuiDrawContext &context, xuiFont *font, std::u16string_view text, const xuiRect &rect,
                       int32_t hAlign) {
    if (!font) return;
    xuiLabel label;
    label.setFont(font);
    label.setCaption(std::u16string(text));
    label.setHAlign(hAlign);
    label.setVAlign(xuiLabel::kAlignMiddle);
    label.setTextAlpha(1.0f);
    label.setRect(rect.x, rect.y, rect.w, rect.h, false);
    context.pushClip();
    context.setClip(rect);
    label.render(context);
    // The cell's clip must not outlast the cell, or later drawing would be cut to it.
    context.popClip();
    context.applyClip();
}
