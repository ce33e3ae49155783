/*
 * Words the reasons for which a tile puzzle's board is refused. Each check returns a sentence, or
 * an empty string for a pass, and a board strings several together through first, which keeps the
 * earliest complaint.
 */
#include "qelTileLevelCheck.h"

#include "qelApplication.h"
#include "xuiContainer.h"

namespace {

std::u16string number(int32_t value) {
    // Digits and a minus sign are plain ASCII, so widening char by char gives correct UTF-16.
    std::string text = std::to_string(value);
    return {text.begin(), text.end()};
}

}  // namespace

namespace qelTileLevelCheck {

std::u16string grid(int32_t rows, int32_t columns) {
    if (rows >= 1 && columns >= 1 && rows <= kMaxSide && columns <= kMaxSide) return {};
    return u"the grid of " + number(rows) + u" x " + number(columns) + u" is not 1 to " + number(kMaxSide) +
           u" rows and columns";
}

std::u16string tileSize(int32_t width, int32_t height) {
    if (width >= 1 && height >= 1 && width <= kMaxTileSide && height <= kMaxTileSide) return {};
    return u"the tile size of " + number(width) + u" x " + number(height) + u" is not 1 to " + number(kMaxTileSide) +
           u" pixels";
}

std::u16string required(xuiNode *root, std::initializer_list<Node> nodes) {
    for (const Node &node : nodes)
        if (!qelFindNode(node.id, node.kind, root)) return u"the board has no \"" + std::u16string(node.id) + u"\"";
    return {};
}

std::u16string decorations(xuiNode *board, int32_t tiles) {
    for (const char16_t *id : {u"overlays", u"shadows"}) {
        auto *container = xuiCast<xuiContainer>(qelFindNode(id, kKindContainer, board));
        // An absent container passes, and so does one with fewer images than tiles.
        if (container && container->childCount() > tiles)
            return u"\"" + std::u16string(id) + u"\" holds " + number(container->childCount()) + u" images for " +
                   number(tiles) + u" tiles";
    }
    return {};
}

// The whole list is built before this runs, so a check that relies on an earlier one passing must
// be guarded by the caller.
std::u16string first(std::initializer_list<std::u16string> problems) {
    for (const std::u16string &problem : problems)
        if (!problem.empty()) return problem;
    return {};
}

}  // namespace qelTileLevelCheck
