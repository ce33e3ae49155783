// One glyph of a bitmap font as its "charinfo" element gives it: where the glyph
// sits in the font texture and how it is placed. The font keeps a copy.
#pragma once
#include "xuiNode.h"

class xuiCharInfo : public xuiNode {
public:
    static constexpr int32_t kKind = kKindCharInfo;
    xuiCharInfo() : xuiNode(kKindCharInfo) {}
    xuiCharInfo(const xuiCharInfo &other) = default;

    int32_t x = 0;  // top-left corner of the glyph in the font texture
    int32_t y = 0;
    int32_t offset = 0;  // vertical offset
    int32_t width = 0;
    int32_t xadj = 0;  // horizontal adjustment added before the glyph is drawn
    char16_t character = u' ';
};
