// The image base of a scene's collectable items; it only carries the kind of the item class.
#pragma once
#include "xuiImage.h"

class qelSpecialItem : public xuiImage {
public:
    explicit qelSpecialItem(int32_t kind) : xuiImage(kind) {}
};
