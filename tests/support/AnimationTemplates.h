// The animation templates of a two-picture screen (spot the difference, the place game): the
// hidden-object scene's animations, which those games play. Header-only.
#pragma once
#include "qelEyeSpyAnimation.h"
#include "xuiContainer.h"
#include "xuiImage.h"
#include "xuiTexture.h"

// The three animation templates of a two-picture screen, hidden single shots of 10 x 10 frames.
inline void addAnimationTemplates(xuiContainer *ui, xuiTexture *texture) {
    for (const char16_t *id : {u"eyespyanimhint", u"eyespyanimsucess", u"eyespyanimwrong"}) {
        auto *animation = new qelEyeSpyAnimation;
        animation->setId(id);
        animation->setTexture(texture);
        animation->setFrameSize(10, 10);
        animation->setRect(0, 0, 10, 10, false);
        animation->setPlayType(xuiImage::kPlaySingleShot);
        animation->setFlag(xuiNode::kNodeFlagsUpdateRenderEvents, false);
        ui->addChild(animation);
    }
}
