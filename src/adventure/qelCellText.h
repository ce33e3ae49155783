// One line of text drawn as a label would draw it, cut to the label's rectangle: the list rows,
// the name being typed and the high-score cells are drawn this way, each through a transient
// label of the row's or cell's rectangle, vertically centred.
#pragma once
#include <cstdint>
#include <string_view>

#include "xuiRect.h"

class xuiDrawContext;
class xuiFont;

namespace qelCellText {

// Nothing without a font.
void draw(xuiDrawContext &context, xuiFont *font, std::u16string_view text, const xuiRect &rect, int32_t hAlign);

}  // namespace qelCellText
