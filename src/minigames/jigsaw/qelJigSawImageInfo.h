// What a jigsaw level says of one piece, never drawn: where the piece lies in the picture (its
// rectangle's corner), the mask it is cut with, the emboss, highlight and shadow looks it
// wears, its two shadow images and whether it starts in its place.
#pragma once
#include <array>
#include <cstdint>

#include "qelJigSawNumbers.h"
#include "xuiResource.h"

class xuiImage;
class xuiTexture;

class qelJigSawImageInfo : public xuiResource {
public:
    static constexpr int32_t kKind = kKindJigSawImageInfo;
    static constexpr int32_t kShadowLooks = 4;

    qelJigSawImageInfo() : xuiResource(kKindJigSawImageInfo) {}

    bool isKindOf(int32_t kind) const override;

    xuiPoint picturePosition;
    xuiTexture *maskTexture = nullptr;
    xuiTexture *embossTexture = nullptr;
    xuiTexture *highlightTexture = nullptr;
    std::array<xuiTexture *, kShadowLooks> shadowTextures{};
    xuiImage *shadowImage = nullptr;
    xuiImage *liftedShadowImage = nullptr;
    bool isFixed = false;
};
