// What the screen will show once a dialog laid over the whole screen by its shade closes: the
// document without the dialog's shade and panel. It is kept, while the dialog is open, in the
// dialog fade's picture, which no fade uses between the dialog's opening and its closing, so it
// takes no memory of its own. Quiet frames draw it a band at a time, and every area the
// document draws again while the dialog is open is drawn again into it, in the next quiet
// frame; the closing fade then takes it instead of drawing the whole document again, and draws
// into it only what the closing update itself changed. Each area is drawn alone and clipped to
// itself, as the one rectangle of a whole redraw, so the picture holds the pixels a whole
// redraw gives. The pointer, which draws past any clip, is drawn last, over its own rectangle.
#pragma once
#include <cstdint>

#include "xuiRectList.h"

class xuiControl;
class xuiDocument;
class xuiNode;
class xuiTexture;

class qelBeneathPicture {
public:
    // The rows a quiet frame draws at most.
    static constexpr int32_t kBandRows = 192;
    // A frame that drew at most this many pixels is quiet; a quiet frame draws a picture missing
    // no more than this whole, more than this a band at a time.
    static constexpr int64_t kSmallPixels = 1024 * 768 / 16;
    // The quiet frames in a row before the bands begin: an animation under the shade (the doors
    // of a mini-game behind its how-to-play) runs its steps to their end undisturbed.
    static constexpr int32_t kQuietFrames = 6;
    // Pieces still to draw beyond this many become the one rectangle around them.
    static constexpr size_t kMostPieces = 8;
    // Each piece is one walk of the document, which costs about as much as drawing this many
    // pixels: the closing draws two pieces as the rectangle around them when that adds no more.
    static constexpr int64_t kWalkPixels = 1024 * 768 / 32;

    // Keeps the picture for the dialog whose shade and panel are given, nothing of it drawn yet;
    // the pointer may be null.
    void keep(const xuiNode *dialog, const xuiNode *shade, const xuiNode *panel, xuiControl *pointer,
              xuiTexture *picture);
    // Keeps nothing more.
    void drop();
    const xuiNode *dialog() const { return m_dialog; }
    // What the document's next drawing draws: the whole screen when it is laid over, else its
    // dirty area with the areas it draws only from a control on.
    static xuiRectList drawnNext(const xuiDocument &document);
    // The pixels of the rectangles of a list (disjoint ones once each).
    static int64_t area(const xuiRectList &list);
    // What the document's next drawing draws is to be drawn again; answers how many pixels that
    // is (0 while nothing is kept).
    int64_t follow(const xuiDocument &document);
    // After a frame in which the document drew `drawn` pixels: once kQuietFrames frames in a row
    // drew no more than kSmallPixels, draws the next band of what is missing if more than
    // kSmallPixels are, else all of it; the document holds no dirty area.
    void afterFrame(xuiDocument &document, int64_t drawn);
    // Once the dialog's shade and panel are hidden: draws what is missing and the given areas
    // into the picture, and the pointer over it, when that is at most `limit` pixels, leaving the
    // document clean, as drawn; false, and nothing drawn, otherwise.
    bool complete(xuiDocument &document, const xuiRectList &changed, int64_t limit);

    // Once the dialog's shade and panel are hidden, closed in place without a fade: when what the
    // picture lacks, its missing pieces and the given areas (what the document was to draw before
    // the closing), is at most `limit` pixels, puts the picture on the screen and leaves the
    // document to draw over it only that, the closing's own changes dropped; false, and nothing
    // done, otherwise.
    bool putOn(xuiDocument &document, const xuiRectList &changed, xuiTexture *screen, int64_t limit);

private:
    // Adds the rectangle to the pieces, which become the one rectangle around them past
    // kMostPieces.
    static void addPiece(xuiRectList &pieces, const xuiRect &rect);
    // The pieces, those near one another (kWalkPixels) joined into the rectangle around them.
    static xuiRectList joinNear(const xuiRectList &pieces);
    void drawBand(xuiDocument &document);
    // Draws every missing piece, those near one another as one.
    void drawMissing(xuiDocument &document);
    void draw(xuiDocument &document, const xuiRect &area, bool withPointer);

    const xuiNode *m_dialog = nullptr;
    const xuiNode *m_shade = nullptr;
    const xuiNode *m_panel = nullptr;
    xuiControl *m_pointer = nullptr;
    xuiTexture *m_picture = nullptr;
    xuiRectList m_missing;
    int32_t m_quiet = 0;
};
