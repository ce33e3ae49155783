/*
 * Tells how large a cell is and whether a level's grid can be played. problem() checks sides, cell
 * texture, container and words in that order and answers with the first failure, so an empty text
 * means that all four passed.
 */
#include "qelWordSearchGameTiles.h"

#include "qelApplication.h"
#include "qelWordSearchNumbers.h"
#include "qelWordSearchRules.h"
#include "xuiTexture.h"

qelWordSearchGameTiles::~qelWordSearchGameTiles() = default;

bool qelWordSearchGameTiles::isKindOf(int32_t kind) const {
    return answersKinds(kind, {kKindWordSearchGameTiles, kKindContainer, kKindControl});
}

xuiPoint qelWordSearchGameTiles::cellSize() const {
    const xuiTexture *n1 = textures[0][kNormal];
    return n1 ? xuiPoint{n1->width(), n1->height()} : xuiPoint{0, 0};
}

std::u16string qelWordSearchGameTiles::problem() const {
    constexpr int32_t kMax = qelWordSearchRules::kMaxSide;
    if (rows < 1 || columns < 1 || rows > kMax || columns > kMax) return u"the grid needs 1 to 19 rows and columns";
    const xuiPoint cell = cellSize();
    if (cell.x <= 0 || cell.y <= 0) return u"the grid has no cell texture n1";
    if (!qelFindNode(u"tiles", kKindContainer, const_cast<qelWordSearchGameTiles *>(this)))
        return u"the grid has no container \"tiles\"";
    // A word must be shorter than the longer side, the same bound that hideWord() applies: a grid
    // of 10 columns and 8 rows takes words of 2 to 9 letters.
    const auto longest = size_t(std::max(rows, columns));
    for (const std::u16string &word : qelWordSearchRules::candidates(text))
        if (word.size() >= size_t(qelWordSearchRules::kShortestWord) && word.size() < longest) return {};
    return u"no word of the list fits in the grid";
}
