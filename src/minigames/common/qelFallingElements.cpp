/*
 * Turns element attributes into setter calls on a board, tile or item type. Values are passed on
 * as read, without range checks; for a board, qelFallingBoard::problem judges the size and the
 * tiles' places afterwards. Textures are given as references and looked up in the node cache.
 */
#include "qelFallingElements.h"

#include "qelFallingBoard.h"
#include "qelFallingItemType.h"
#include "qelFallingTile.h"
#include "xmlAttributes.h"
#include "xuiTexture.h"
#include "xuicmnXMLExtension.h"

namespace {

using Readers = xuicmnXMLExtension;

xuiTexture *texture(const xmlAttributes &attributes, std::u16string_view name, const xuiXMLNodeCache &cache) {
    return Readers::readReferenceAs<xuiTexture>(attributes, name, cache);
}

}  // namespace

namespace qelFallingElements {

void readBoard(qelFallingBoard &board, const xmlAttributes &attributes, const xuiXMLNodeCache &cache) {
    board.setGrid(Readers::readInt(attributes, u"rows"), Readers::readInt(attributes, u"cols"));
    board.setOrigin(Readers::readInt(attributes, u"tilex"), Readers::readInt(attributes, u"tiley"));
    board.setTextures(texture(attributes, u"normal", cache), texture(attributes, u"cleared", cache),
                      texture(attributes, u"clearedover", cache));
}

void readTile(qelFallingTile &tile, const xmlAttributes &attributes) {
    // Row comes first here, while the board's cellAt and setCell take the column first.
    tile.setPlace(Readers::readInt(attributes, u"row"), Readers::readInt(attributes, u"col"));
}

void readItemType(qelFallingItemType &type, const xmlAttributes &attributes, const xuiXMLNodeCache &cache) {
    type.setTextures(texture(attributes, u"statictex", cache), texture(attributes, u"animatedtex", cache));
    // The order matters, as the values are matched by position: width, height, then seconds per
    // frame, as createItem uses them.
    type.setFrames({Readers::readInt(attributes, u"framew"), Readers::readInt(attributes, u"frameh"),
                    Readers::readFloat(attributes, u"framedur")});
    type.setOffset({Readers::readInt(attributes, u"ox"), Readers::readInt(attributes, u"oy")});
}

}  // namespace qelFallingElements
