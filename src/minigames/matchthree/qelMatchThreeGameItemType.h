// A kind of item of match three, read from the level's "itemtypes": the pictures of the falling
// kit and the picture its items show once they have become bombs.
#pragma once
#include "qelFallingItemType.h"
#include "qelMatchThreeNumbers.h"

class qelMatchThreeGameItemType : public qelFallingItemType {
public:
    static constexpr int32_t kKind = kKindMatchThreeGameItemType;

    qelMatchThreeGameItemType() : qelFallingItemType(kKindMatchThreeGameItemType) {}
    bool isKindOf(int32_t kind) const override {
        return answersKinds(kind, {kKindMatchThreeGameItemType, kKindControl});
    }

    void setBombTexture(xuiTexture *bomb) { m_bomb = bomb; }
    xuiTexture *bombTexture() const { return m_bomb; }

private:
    xuiTexture *m_bomb = nullptr;
};
