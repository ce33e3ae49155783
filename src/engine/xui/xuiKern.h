// One kerning pair of a bitmap font as its "kerninfo" element gives it: the
// spacing added between the first and the second character.
#pragma once
#include "xuiNode.h"

class xuiKern : public xuiNode {
public:
    static constexpr int32_t kKind = kKindKern;
    xuiKern() : xuiNode(kKindKern) {}
    xuiKern(const xuiKern &other) = default;

    float spacing = 0.0f;
    char16_t first = u' ';
    char16_t second = u' ';
};
