/*
 * Finds the two picture containers, checks that their pieces pair up, and shows, hides or shifts
 * their images together. find must succeed before a level is played, and pairingProblem tells what
 * is wrong with its content. The class keeps only the two borrowed containers; images are looked
 * up or walked afresh on each call, so pieces taken out in between are no concern.
 */
#include "qelTwinPictures.h"

#include "osText.h"
#include "qelApplication.h"
#include "xuiContainer.h"
#include "xuiImage.h"
#include "xuiTexture.h"

namespace {

xuiImage *imageIn(xuiContainer *picture, const char16_t *id) {
    return xuiCast<xuiImage>(qelFindNode(id, kKindImage, picture));
}

void moveImages(xuiContainer *picture, int32_t dx) {
    if (!picture) return;
    // Only direct children that are images move; those nested deeper are not visited here.
    for (xuiControl *child : picture->children())
        if (xuiImage *image = xuiCast<xuiImage>(child)) image->setPosition(image->rect().x + dx, image->rect().y);
}

void hideImagesOf(xuiContainer *picture) {
    if (!picture) return;
    for (xuiControl *child : picture->children())
        if (xuiCast<xuiImage>(child)) qelTwinPictures::show(child, false);
}

// Why a piece cannot be shown, none when it can.
std::optional<std::string> pictureProblem(const xuiImage &piece) {
    const xuiTexture *texture = piece.texture();
    if (!texture || !texture->image()) return "has no picture";
    // A frame equal to the texture's size passes: a 64 x 64 frame fits a 64 x 64 texture, but 65 x
    // 64 does not.
    if (piece.frameWidth() < 1 || piece.frameHeight() < 1 || piece.frameWidth() > texture->width() ||
        piece.frameHeight() > texture->height())
        return "has a frame outside its picture";
    return std::nullopt;
}

std::string named(const xuiNode &piece) { return "piece '" + osToUtf8(piece.id()) + "'"; }

}  // namespace

bool qelTwinPictures::find(xuiNode *board) {
    // Both members are overwritten even when a lookup fails, so a false answer can leave one of
    // them set.
    m_left = xuiCast<xuiContainer>(qelFindNode(u"leftside", kKindContainer, board));
    m_right = xuiCast<xuiContainer>(qelFindNode(u"rightside", kKindContainer, board));
    return m_left && m_right;
}

std::optional<std::string> qelTwinPictures::pairingProblem(int32_t pieceKind,
                                                           int32_t (*sideOf)(const xuiNode *)) const {
    if (!m_left || !m_right) return "the board lacks its picture \"leftside\" or \"rightside\"";
    int32_t pieces = 0;
    // Twins are matched by child index. A left child that is no piece is skipped but still uses up
    // its index, so both containers must keep the same layout.
    for (int index = 0; index < m_left->childCount(); ++index) {
        const xuiControl *left = m_left->childAt(index);
        if (!left->isKindOf(pieceKind)) continue;
        ++pieces;
        const xuiControl *right = m_right->childAt(index);
        if (!right || !right->isKindOf(pieceKind) || right->id() != left->id())
            return named(*left) + " has no twin at the same place in the right picture";
        if (sideOf(left) != 0 || sideOf(right) != 1) return named(*left) + " is not on the side of its picture";
        // The piece kind must be a kind of image, because the cast result is dereferenced at once.
        for (const xuiControl *piece : {left, right})
            if (auto problem = pictureProblem(*xuiCast<xuiImage>(piece))) return named(*piece) + " " + *problem;
    }
    if (pieces == 0) return "the left picture holds no piece";
    return std::nullopt;
}

void qelTwinPictures::showBackdrops() const {
    for (xuiImage *image : {leftForeground(), imageIn(m_left, u"backgroundleft"), rightForeground(),
                            imageIn(m_right, u"backgroundright")})
        if (image) show(image, true);
}

xuiImage *qelTwinPictures::leftForeground() const { return imageIn(m_left, u"foregroundleft"); }

xuiImage *qelTwinPictures::rightForeground() const { return imageIn(m_right, u"foregroundright"); }

// The shift is relative and adds up: three calls with 5 move left images 15 pixels left and right
// ones 15 pixels right. A negative step brings them back.
void qelTwinPictures::slideApart(int32_t step) const {
    moveImages(m_left, -step);
    moveImages(m_right, step);
}

void qelTwinPictures::hideImages() const {
    hideImagesOf(m_left);
    hideImagesOf(m_right);
}

void qelTwinPictures::show(xuiNode *node, bool shown) {
    if (node) node->setFlag(xuiNode::kNodeFlagsUpdateRenderEvents, shown);
}
