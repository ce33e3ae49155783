// The board of match one: the tiles' two textures, whether new items come from a random group,
// the chance of a wildcard target, and the containers "items" and "tiles".
#pragma once
#include <cstdint>

#include "qelMatchOneNumbers.h"
#include "qelMatchOneRules.h"
#include "xuiContainer.h"

class xuiTexture;

class qelMatchOneGameBoard : public xuiContainer {
public:
    static constexpr int32_t kKind = kKindMatchOneGameBoard;

    qelMatchOneGameBoard() : xuiContainer(kKindMatchOneGameBoard) {}

    bool isKindOf(int32_t kind) const override;

    // Borrowed from the document.
    xuiTexture *normal = nullptr;
    xuiTexture *unlocked = nullptr;
    bool grouped = false;
    float wildcardChance = qelMatchOneRules::kDefaultWildcardChance;
};
