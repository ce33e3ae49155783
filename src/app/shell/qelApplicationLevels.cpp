// The mini-games' level files: each level's board is taken out of its file and shown in the main
// document in place of the game's placeholder board until the level is unloaded.
#include "Exception.h"
#include "qelApplication.h"
#include "qelKind.h"
#include "xmlStringParser.h"
#include "xuiContainer.h"
#include "xuiDeleteLater.h"

namespace {

// Puts one board in the place of another in the other's container parent.
void swapBoard(xuiNode *standing, xuiNode *replacement) {
    xuiNode *parent = standing ? standing->parent() : nullptr;
    if (!replacement || !parent || !parent->isKindOf(kKindContainer)) return;
    static_cast<xuiContainer *>(parent)->replaceChild(xuiContainer::asChild(standing),
                                                      xuiContainer::asChild(replacement));
}

}  // namespace

void qelApplication::loadLevelDocument(int32_t mode, const std::u16string &path) {
    if (const qelLevelBoard *board = qelBoardForMode(mode)) loadLevelInto(m_levels.at(mode), *board, path);
}

void qelApplication::loadLevelInto(qelLevelRecord &level, const qelLevelBoard &board, const std::u16string &path) {
    // The game classes take their board from the record once they exist.
    if (!level.game) return;
    unloadLevelFrom(level);
    xmlStringTable wordSearch;
    const xmlStringTable *strings = nullptr;
    if (board.strings == qelLevelStrings::kMain) strings = &m_strings;
    if (board.strings == qelLevelStrings::kWordSearch) {
        xmlStringParser parser(wordSearch);
        if (!parser.load(u"wordsearch", dataFilePath(u"strings.xml", true)))
            throw Exception(u"qelApplication", 13230, u"string parser error");
        strings = &wordSearch;
    }
    level.levelDocument = parseDocument(path, strings);
    if (level.levelDocument) {
        level.levelBoard = board.id ? qelDetachPuzzleById(level.levelDocument, board.id)
                                    : qelDetachFirstNodeOfKind(level.levelDocument, board.kind);
        swapBoard(level.placeholder, level.levelBoard);
    }
    m_rootDocument.invalidateAll();
}

void qelApplication::unloadLevelDocument(int32_t mode) { unloadLevelFrom(m_levels.at(mode)); }

void qelApplication::unloadLevelFrom(qelLevelRecord &level) {
    if (level.levelBoard) {
        swapBoard(level.levelBoard, level.placeholder);
        xuiDeleteLater(level.levelBoard);
    }
    if (level.levelDocument) xuiDeleteLater(level.levelDocument);
    level.levelBoard = nullptr;
    level.levelDocument = nullptr;
}

xuiNode *qelApplication::levelBoard(int32_t mode) const { return m_levels.at(mode).levelBoard; }

xuiDocument *qelApplication::levelDocument(int32_t mode) const { return m_levels.at(mode).levelDocument; }
