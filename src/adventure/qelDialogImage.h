// The frame of a dialog panel, drawn as a nine-slice picture: four corners, four edges tiled
// along the sides and a middle scaled to the panel. The ten textures come from the loading
// document under fixed ids; the overlay texture is bound but not drawn.
#pragma once
#include <memory>
#include <vector>

#include "qelKind.h"
#include "xuiControl.h"

class xuiTexture;
struct zebImage;

class qelDialogImage : public xuiControl {
public:
    static constexpr int32_t kKind = kKindDialogImage;
    // Texture slots, in the order of their ids.
    enum Piece { kTopLeft, kTop, kTopRight, kLeft, kMiddle, kOverlay, kRight, kBottomLeft, kBottom, kBottomRight };
    static constexpr int kPieceCount = 10;
    static constexpr const char16_t *kPieceIds[kPieceCount] = {
        u"diag_tleft",   u"diag_tmid",  u"diag_tright", u"diag_left", u"diag_mid",
        u"diag_overlay", u"diag_right", u"diag_bleft",  u"diag_bmid", u"diag_bright",
    };
    // Where the scaled middle starts inside the panel, and how much narrower and lower it is.
    static constexpr int32_t kMiddleX = 33;
    static constexpr int32_t kMiddleY = 28;
    static constexpr int32_t kMiddleWidthLoss = 65;
    static constexpr int32_t kMiddleHeightLoss = 69;

    qelDialogImage();
    ~qelDialogImage() override;

    bool isKindOf(int32_t kind) const override;
    // Draws nothing unless every drawn piece exists.
    void render(xuiDrawContext &context) override;

    // The source rectangle of a whole-texture draw.
    static xuiRect textureRect(const xuiTexture *texture);

    // Makes the middle's scaled copy for the panel's present size, unless it has it: what the
    // first drawing at that size would make, made ahead of it.
    void prepare();

    void setPiece(int piece, xuiTexture *texture);
    xuiTexture *piece(int piece) const;
    const xuiTexture *scaledMiddle() const { return m_scaledMiddle.get(); }

    // The tiles of an edge along one axis: from `start` to `end`, each `size` long and the last
    // cut to what remains, as (offset, length) pairs. A size below 1 gives none.
    struct Tile {
        int32_t at;
        int32_t length;
    };
    static std::vector<Tile> tiles(int32_t start, int32_t end, int32_t size);

private:
    // Every piece but the overlay is set: without them the frame draws nothing.
    bool complete() const;
    void drawMiddle(xuiDrawContext &context, const xuiRect &r);
    // Makes the middle's copy for a panel of the rectangle's size.
    void scaleMiddle(const xuiRect &r);
    void drawEdges(xuiDrawContext &context, const xuiRect &r);
    void drawCorners(xuiDrawContext &context, const xuiRect &r);

    xuiTexture *m_pieces[kPieceCount] = {};  // not owned
    std::unique_ptr<xuiTexture> m_scaledMiddle;
    // What the copy was made from: the middle's image and the panel's size.
    const zebImage *m_scaledFrom = nullptr;
    int32_t m_scaledWidth = 0, m_scaledHeight = 0;
};
