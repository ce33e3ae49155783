/*
 * Keeps an off-screen picture of the document as it looks without a dialog's shade and panel,
 * together with a list of the rectangles still missing from it. Between keep and drop, follow adds
 * what the document is about to draw to that list, and afterFrame works the list off in quiet
 * frames. At closing, complete finishes the picture itself, while putOn shows it and leaves the
 * gaps to the document. Both refuse when the remaining pixels exceed the caller's limit.
 */
#include "qelBeneathPicture.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "xuiControl.h"
#include "xuiDocument.h"
#include "xuiDrawContext.h"
#include "xuiLeavingOutTraversal.h"
#include "xuiTexture.h"

namespace {

int64_t pixelsOf(const xuiRect &r) { return int64_t(r.w) * r.h; }

}  // namespace

int64_t qelBeneathPicture::area(const xuiRectList &list) {
    int64_t pixels = 0;
    for (const xuiRect &r : list) pixels += pixelsOf(r);
    return pixels;
}

void qelBeneathPicture::keep(const xuiNode *dialog, const xuiNode *shade, const xuiNode *panel, xuiControl *pointer,
                             xuiTexture *picture) {
    m_dialog = dialog;
    m_shade = shade;
    m_panel = panel;
    m_pointer = pointer;
    m_picture = picture;
    m_quiet = 0;
    // Whatever the texture held before counts for nothing, so the whole screen starts out as
    // missing.
    m_missing.clear();
    m_missing.add(xuiRectList::kScreenBounds);
}

// With m_dialog null again, follow, afterFrame and complete do nothing more.
void qelBeneathPicture::drop() { *this = qelBeneathPicture(); }

void qelBeneathPicture::addPiece(xuiRectList &pieces, const xuiRect &rect) {
    pieces.add(rect);
    if (pieces.size() <= kMostPieces) return;
    xuiRect around;
    for (const xuiRect &r : pieces) around.unite(r);
    pieces.clear();
    pieces.add(around);
}

// Two pieces join when the rectangle around them exceeds their summed areas by at most
// kWalkPixels, 24576. Two 100 by 100 squares with a gap of 100 between them join, as 30000 is
// below 20000 + 24576; set corner to corner in a 500 by 500 square they stay apart. Each join
// removes one rectangle, so the loop ends.
xuiRectList qelBeneathPicture::joinNear(const xuiRectList &pieces) {
    std::vector<xuiRect> rects = pieces.rects();
    // Until no two are near: a joined piece may have come near another.
    for (bool joinedTwo = true; joinedTwo;) {
        joinedTwo = false;
        for (size_t i = 0; i < rects.size() && !joinedTwo; ++i)
            for (size_t j = i + 1; j < rects.size() && !joinedTwo; ++j) {
                xuiRect around = rects[i];
                around.unite(rects[j]);
                if (pixelsOf(around) > pixelsOf(rects[i]) + pixelsOf(rects[j]) + kWalkPixels) continue;
                rects[i] = around;
                // j is greater than i, so the erase leaves the joined rectangle at i in place.
                rects.erase(rects.begin() + std::ptrdiff_t(j));
                joinedTwo = true;
            }
    }
    xuiRectList joined;
    for (const xuiRect &r : rects) joined.add(r);
    return joined;
}

xuiRectList qelBeneathPicture::drawnNext(const xuiDocument &document) {
    const xuiRect &screen = xuiRectList::kScreenBounds;
    xuiRectList drawn;
    if (document.isLaidOver()) {
        drawn.append(screen);
        return drawn;
    }
    drawn = document.coverRegion(screen);
    // The areas drawn only from a control on (an opening door's opaque leaves) are drawn too.
    for (const xuiRect &r : document.untakenFrom()) drawn.append(r);
    return drawn;
}

int64_t qelBeneathPicture::follow(const xuiDocument &document) {
    if (!m_dialog) return 0;
    int64_t pixels = 0;
    for (const xuiRect &r : drawnNext(document)) {
        addPiece(m_missing, r);
        pixels += int64_t(r.w) * r.h;
    }
    return pixels;
}

void qelBeneathPicture::afterFrame(xuiDocument &document, int64_t drawn) {
    // The count is not reset after drawing, so from the sixth quiet frame on, each further quiet
    // one draws again, until a busy frame sets it back to 0.
    m_quiet = drawn <= kSmallPixels ? m_quiet + 1 : 0;
    if (!m_dialog || m_quiet < kQuietFrames) return;
    if (area(m_missing) > kSmallPixels)
        drawBand(document);
    else
        drawMissing(document);
}

void qelBeneathPicture::drawMissing(xuiDocument &document) {
    for (const xuiRect &r : joinNear(m_missing)) draw(document, r, false);
    m_missing.clear();
}

// Takes the top rows of the first piece only. A piece 1024 wide and 768 high is used up in four
// calls of 192 rows.
void qelBeneathPicture::drawBand(xuiDocument &document) {
    const xuiRect first = m_missing[0];
    const int32_t rows = std::min(first.h, kBandRows);
    draw(document, xuiRect(first.x, first.y, first.w, rows), false);
    // The remainder is gathered in a second list because m_missing is still being read; its lower
    // part stays in front, so the next band continues there.
    xuiRectList rest;
    rest.append(xuiRect(first.x, first.y + rows, first.w, first.h - rows));
    for (size_t i = 1; i < m_missing.size(); ++i) rest.append(m_missing[i]);
    m_missing.clear();
    for (const xuiRect &r : rest) m_missing.add(r);
}

bool qelBeneathPicture::complete(xuiDocument &document, const xuiRectList &changed, int64_t limit) {
    if (!m_dialog) return false;
    // Works on a copy, so that a refusal leaves m_missing as it was.
    xuiRectList pieces = m_missing;
    for (const xuiRect &r : changed) addPiece(pieces, xuiRect::intersection(r, xuiRectList::kScreenBounds));
    pieces = joinNear(pieces);
    const xuiRect pointer = m_pointer && m_pointer->hasFlags(xuiNode::kNodeFlagTraverse | xuiNode::kNodeFlagRender)
                                ? xuiRect::intersection(m_pointer->getRect(true), xuiRectList::kScreenBounds)
                                : xuiRect();
    // The pointer's rectangle counts in full even where it overlaps a piece, since it is drawn a
    // second time there.
    if (area(pieces) + int64_t(pointer.w) * pointer.h > limit) return false;
    // draw needs its area to be the only dirty one, so what the document had pending goes first;
    // changed must already name whatever of it matters.
    document.clearDirty();
    for (const xuiRect &r : pieces) draw(document, r, false);
    if (!pointer.isEmpty()) draw(document, pointer, true);
    m_missing.clear();
    return true;
}

// Call it only while a picture is kept, since m_picture is used without a test.
bool qelBeneathPicture::putOn(xuiDocument &document, const xuiRectList &changed, xuiTexture *screen, int64_t limit) {
    if (area(m_missing) + area(changed) > limit) return false;
    const xuiRect &all = xuiRectList::kScreenBounds;
    m_picture->setAlpha(255, 0);
    xuiDrawContext context(screen);
    context.setClipRect(all);
    context.drawTexture(all, m_picture, 0, 0);
    // Drops the closing's own changes, which the picture already shows, before the real gaps are
    // marked dirty; the other order would lose the gaps.
    document.clearDirty();
    document.addRegion(m_missing);
    document.addRegion(changed);
    m_missing.clear();
    return true;
}

void qelBeneathPicture::draw(xuiDocument &document, const xuiRect &area, bool withPointer) {
    if (area.isEmpty()) return;
    // The only dirty area, the target clipped to it: each control is drawn there once, as in a
    // redraw of the whole screen.
    document.invalidate(area);
    m_picture->setAlpha(255, 0);
    xuiDrawContext context(m_picture);
    context.setClipRect(area);
    // Without withPointer the pointer is left out along with shade and panel; with it, the null
    // entry leaves out nothing more.
    const xuiNode *pointer = withPointer ? nullptr : m_pointer;
    xuiLeavingOutTraversal(context, {m_shade, m_panel, pointer}).apply(&document);
}
