// Header-only (it needs the engine and the game's element factory): a mini-game's screen as the
// game's archive holds it. The main document is loaded, the level's board takes the place of the
// screen's placeholder of its kind, as the application's level loader puts it there, and the
// game node is shown, as the application shows its screen. Mount the archive first
// (PackedArchiveTest).
#pragma once
#include <memory>

#include "FolderElements.h"
#include "qelApplication.h"
#include "xmlAttributes.h"
#include "xuiDocument.h"
#include "xuiNodeSearchTraversal.h"
#include "xuiUpdateTraversal.h"
#include "xuiXMLParser.h"
#include "xuicmnXMLExtension.h"

template <class Game, class... Descriptors>
class DemoLevelScreen {
public:
    // The level's texts come from the table when one is given (the word search's words).
    // The board takes the place of the placeholder of that id when one is named (a screen's
    // second placeholder of the kind).
    DemoLevelScreen(const char16_t *level, int32_t boardKind, const xmlStringTable *strings = nullptr,
                    const char16_t *placeholderId = nullptr)
        : m_main(load(u"envs.kqe", nullptr)), m_level(load(level, strings)) {
        if (!m_main || !m_level) return;
        m_game = xuiNodeSearchTraversal::findFirst<Game>(m_main.get());
        if (!m_game) return;
        m_game->setFlags(xuiNode::kNodeFlagsAll);
        m_board = qelDetachFirstNodeOfKind(m_level.get(), boardKind);
        xuiNode *placeholder = placeholderId ? qelFindNode(placeholderId, boardKind, m_main.get())
                                             : qelFindFirstNode(boardKind, m_main.get());
        qelReplaceNode(placeholder, m_board);
        delete placeholder;
    }

    // Null when a document, the game or the board is missing.
    Game *game() const { return m_board ? m_game : nullptr; }
    xuiNode *board() const { return m_board; }
    xuiDocument &main() const { return *m_main; }
    // The level's document without its board (a jigsaw's image infos stay there).
    xuiDocument &level() const { return *m_level; }
    // The screen's update, count times, dt seconds each.
    void frames(int count, float dt) const {
        for (int n = 0; n < count; ++n) xuiUpdateTraversal(dt).apply(m_main.get());
    }

    // A document of the archive read with the game's vocabularies (and the table's texts).
    static std::unique_ptr<xuiDocument> load(const char16_t *file, const xmlStringTable *strings) {
        xuiXMLParser parser;
        if (strings) parser.setStringTable(strings);
        parser.addExtension(new xuicmnXMLExtension);
        parser.addExtension(FolderElements<Descriptors...>::make());
        return std::unique_ptr<xuiDocument>(parser.load(file));
    }

private:
    std::unique_ptr<xuiDocument> m_main;
    std::unique_ptr<xuiDocument> m_level;
    Game *m_game = nullptr;
    xuiNode *m_board = nullptr;
};
