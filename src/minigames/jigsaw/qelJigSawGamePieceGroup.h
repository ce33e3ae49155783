// A group of jigsaw pieces: a container with a kind of its own. No element reads one and the
// game never builds one.
#pragma once
#include <cstdint>

#include "qelJigSawNumbers.h"
#include "xuiContainer.h"

class qelJigSawGamePieceGroup : public xuiContainer {
public:
    static constexpr int32_t kKind = kKindJigSawGamePieceGroup;

    qelJigSawGamePieceGroup() : xuiContainer(kKindJigSawGamePieceGroup) {}

    bool isKindOf(int32_t kind) const override;
};
