// Header-only (it needs the engine): whether a label shows a text whole. Each of its lines is as
// wide as the label at most (a longer line is cut at both ends of a centred label), and the lines
// after the first end inside the label, which cuts what passes its bottom.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "osText.h"
#include "xuiDrawContext.h"
#include "xuiFont.h"
#include "xuiLabel.h"

// Where the cell of a label's last line ends: the first line stands at the label's top, middle or
// bottom, and each line break goes three quarters of the font's height down.
inline int64_t lastLineBottom(const xuiLabel &label, size_t lines) {
    const xuiRect r = label.rect();
    const int64_t height = label.font()->height(), below = int64_t(lines - 1) * (height * 3 / 4);
    switch (label.vAlign()) {
        case xuiLabel::kAlignMiddle:
            return r.y + r.h / 2 - 1 + height - height / 2 + below;
        case xuiLabel::kAlignBottom:
            return r.bottom() - 1 + below;
        default:
            return r.y + height + below;
    }
}

// The widest line of the text in the font.
inline int32_t widestLine(xuiFont *font, const std::u16string &text) {
    xuiDrawContext context(nullptr);
    context.setFont(font);
    int32_t glyphHeight = 0, widest = 0;
    for (const int32_t width : context.lineWidths(text, glyphHeight)) widest = std::max(widest, width);
    return widest;
}

inline void expectFits(const xuiLabel &label, const std::u16string &text) {
    xuiDrawContext context(nullptr);
    context.setFont(label.font());
    int32_t glyphHeight = 0;
    const std::vector<int32_t> widths = context.lineWidths(text, glyphHeight);
    for (const int32_t width : widths)
        EXPECT_LE(width, label.rect().w) << osToUtf8(label.id()) << ": " << osToUtf8(text);
    if (widths.size() > 1) {
        EXPECT_LE(lastLineBottom(label, widths.size()), label.rect().bottom())
            << osToUtf8(label.id()) << ": " << osToUtf8(text);
    }
}
