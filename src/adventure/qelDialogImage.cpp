/*
 * Draws a panel of variable size from separate textures: a middle scaled to fit, edges repeated
 * along the sides, and the corners last, over both. Every piece except the overlay must be set,
 * because the drawing helpers use the pieces unchecked once complete has passed. The scaled middle
 * is kept between frames and remade by prepare.
 */
#include "qelDialogImage.h"

#include <algorithm>

#include "xuiDrawContext.h"
#include "xuiTexture.h"
#include "zeb.h"

qelDialogImage::qelDialogImage() : xuiControl(kKindDialogImage) {}

qelDialogImage::~qelDialogImage() = default;

bool qelDialogImage::isKindOf(int32_t kind) const { return answersKinds(kind, {kKindDialogImage, kKindControl}); }

bool qelDialogImage::complete() const {
    for (int i = 0; i < kPieceCount; ++i)
        if (i != kOverlay && !m_pieces[i]) return false;
    return true;
}

void qelDialogImage::render(xuiDrawContext &context) {
    if (!complete()) return;
    const xuiRect r = rect();
    drawMiddle(context, r);
    drawEdges(context, r);
    drawCorners(context, r);
}

xuiRect qelDialogImage::textureRect(const xuiTexture *texture) {
    return texture ? xuiRect(0, 0, texture->width(), texture->height()) : xuiRect();
}

void qelDialogImage::setPiece(int piece, xuiTexture *texture) {
    if (piece < 0 || piece >= kPieceCount) return;
    m_pieces[piece] = texture;
    // prepare compares image pointers, so forgetting the old one gets a new middle's image scaled
    // at the next draw.
    if (piece == kMiddle) m_scaledFrom = nullptr;
}

xuiTexture *qelDialogImage::piece(int piece) const {
    return piece >= 0 && piece < kPieceCount ? m_pieces[piece] : nullptr;
}

// Covers start to end with pieces of the given size, the last one cut to fit: 10 to 35 in steps of
// 10 gives 10, 20 and 30 with lengths 10, 10 and 5. An end at or before the start gives none.
std::vector<qelDialogImage::Tile> qelDialogImage::tiles(int32_t start, int32_t end, int32_t size) {
    std::vector<Tile> out;
    // A piece without size would never advance.
    if (size < 1) return out;
    // The 64-bit position can step past the end without overflowing near the 32-bit limit.
    for (int64_t at = start; at < end; at += size)
        out.push_back({int32_t(at), int32_t(std::min<int64_t>(size, end - at))});
    return out;
}

void qelDialogImage::prepare() {
    // A frame that misses a piece draws nothing, and needs no copy.
    if (!complete()) return;
    const xuiRect r = rect();
    // The scaled copy serves every frame until the panel's size or the middle piece changes: a
    // fading dialog draws each frame, and scaling the middle is most of its cost.
    if (m_pieces[kMiddle]->image() != m_scaledFrom || r.w != m_scaledWidth || r.h != m_scaledHeight) scaleMiddle(r);
}

void qelDialogImage::drawMiddle(xuiDrawContext &context, const xuiRect &r) {
    prepare();
    // Without a scaled middle the edges and corners are still drawn.
    if (m_scaledMiddle)
        context.drawTexture(textureRect(m_scaledMiddle.get()), m_scaledMiddle.get(), r.x + kMiddleX, r.y + kMiddleY);
}

void qelDialogImage::scaleMiddle(const xuiRect &r) {
    m_scaledMiddle.reset();
    const xuiTexture *middle = m_pieces[kMiddle];
    // The source and size are recorded before the checks below, so a middle that cannot be scaled
    // is not tried again on every frame.
    m_scaledFrom = middle->image();
    m_scaledWidth = r.w;
    m_scaledHeight = r.h;
    if (middle->width() < 1 || middle->height() < 1) return;
    // If 300 pixels remain after the loss and the texture is 100 wide, the scale is 3.0.
    const double scaleX = double(r.w - kMiddleWidthLoss) / middle->width();
    const double scaleY = double(r.h - kMiddleHeightLoss) / middle->height();
    // A panel no larger than its borders has no middle to draw.
    if (scaleX <= 0.0 || scaleY <= 0.0) return;
    if (zebImage *scaled = zebScaleTexture(middle->image(), scaleX, scaleY))
        m_scaledMiddle = std::make_unique<xuiTexture>(scaled);
}

void qelDialogImage::drawEdges(xuiDrawContext &context, const xuiRect &r) {
    // The edges fill the gaps between the corners: a panel at x 100, 200 wide, with corners 20
    // wide, has its top edge tiled from 120 to 280.
    const int32_t left = r.x + m_pieces[kTopLeft]->width();
    const int32_t right = r.x + r.w - m_pieces[kTopRight]->width();
    const int32_t top = r.y + m_pieces[kTopLeft]->height();
    const int32_t bottom = r.y + r.h - m_pieces[kBottomLeft]->height();
    const xuiTexture *topEdge = m_pieces[kTop], *bottomEdge = m_pieces[kBottom];
    const xuiTexture *leftEdge = m_pieces[kLeft], *rightEdge = m_pieces[kRight];
    // On a low panel the top edge is cut where the bottom corners begin: height 40 with bottom
    // corners of 30 leaves 10 rows of a 16-row edge.
    const int32_t topHeight = std::min(topEdge->height(), r.h - m_pieces[kBottomLeft]->height());
    for (const Tile &tile : tiles(left, right, topEdge->width()))
        context.drawTexture(xuiRect(0, 0, tile.length, topHeight), topEdge, tile.at, r.y);
    for (const Tile &tile : tiles(left, right, bottomEdge->width()))
        context.drawTexture(xuiRect(0, 0, tile.length, bottomEdge->height()), bottomEdge, tile.at,
                            r.y + r.h - bottomEdge->height());
    // The same cut for a narrow panel keeps the left edge out of the right corners' column.
    const int32_t leftWidth = std::min(leftEdge->width(), r.w - m_pieces[kTopRight]->width());
    for (const Tile &tile : tiles(top, bottom, leftEdge->height()))
        context.drawTexture(xuiRect(0, 0, leftWidth, tile.length), leftEdge, r.x, tile.at);
    for (const Tile &tile : tiles(top, bottom, rightEdge->height()))
        context.drawTexture(xuiRect(0, 0, rightEdge->width(), tile.length), rightEdge, right, tile.at);
}

void qelDialogImage::drawCorners(xuiDrawContext &context, const xuiRect &r) {
    // The top right corner's width places both right corners, and the bottom left corner's height
    // both bottom ones, so a bottom right corner of another size would not end flush with the
    // panel.
    const int32_t right = r.x + r.w - m_pieces[kTopRight]->width();
    const int32_t bottom = r.y + r.h - m_pieces[kBottomLeft]->height();
    const auto whole = [&](const xuiTexture *texture, int32_t x, int32_t y) {
        context.drawTexture(textureRect(texture), texture, x, y);
    };
    whole(m_pieces[kTopLeft], r.x, r.y);
    whole(m_pieces[kTopRight], right, r.y);
    whole(m_pieces[kBottomLeft], r.x, bottom);
    whole(m_pieces[kBottomRight], right, bottom);
}
