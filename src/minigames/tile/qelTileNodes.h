// Small lookups and moves that the three tile puzzles make on their documents.
#pragma once
#include "qelApplication.h"
#include "xuiContainer.h"
#include "xuiImage.h"
#include "xuiSFX.h"

namespace qelTileNodes {

inline xuiContainer *container(xuiNode *root, const char16_t *id) {
    return xuiCast<xuiContainer>(qelFindNode(id, kKindContainer, root));
}

inline xuiImage *image(xuiNode *root, const char16_t *id) {
    return xuiCast<xuiImage>(qelFindNode(id, kKindImage, root));
}

inline xuiNode *firstChild(const xuiContainer *parent) {
    return parent && parent->childCount() > 0 ? parent->childAt(0) : nullptr;
}

// Out of its container parent, if it has one (nothing for null).
inline void detach(xuiControl *control) {
    if (!control) return;
    if (auto *parent = xuiCast<xuiContainer>(control->parent())) parent->removeChild(control);
}

inline xuiPoint centreOf(const xuiRect &r) { return {r.x + r.w / 2, r.y + r.h / 2}; }

inline void play(xuiSFX *sound) {
    if (sound) sound->play();
}

// The image child of a container at an index, or null.
inline xuiImage *imageAt(xuiContainer *parent, int32_t index) {
    return parent && index < parent->childCount() ? xuiCast<xuiImage>(parent->childAt(index)) : nullptr;
}

}  // namespace qelTileNodes
