// The mini-games' level files: each level's board is taken out of its file and shown in the main
// document in place of the game's placeholder board until the level is unloaded. The match-two
// level and the final stages instead hand their children to nodes of the main document.
#include <algorithm>
#include <cstdio>

#include "Exception.h"
#include "osText.h"
#include "qelBoardGameInterface.h"
#include "qelClockInterface.h"
#include "qelKind.h"
#include "qelLevel.h"
#include "qelMatchTwoBoardInterface.h"
#include "qelMiniGameDescriptor.h"
#include "qelMiniGameInterface.h"
#include "qelPdaInterface.h"
#include "qelQuenthiraPlayerProfile.h"
#include "qelScreens.h"
#include "qelShell.h"
#include "xmlStringParser.h"
#include "xuiContainer.h"
#include "xuiDeleteLater.h"

namespace {

qelBoardGameInterface *boardGame(xuiNode *game) { return dynamic_cast<qelBoardGameInterface *>(game); }

// Whether the mode's levels merge into the main document's board (match two).
bool mergesLevelBoard(int32_t mode) {
    const qelMiniGameDescriptor *merged = qelMergedMiniGame();
    return merged && merged->mode == mode;
}

// Moves every child of a container, in order, to the end of another's children.
void moveChildren(xuiNode *from, xuiContainer *to) {
    xuiContainer *source = xuiCast<xuiContainer>(from);
    if (!source || !to) return;
    while (source->childCount() > 0) to->addChild(source->removeChildAt(0));
}

void deleteChildren(xuiContainer *container) {
    if (!container) return;
    while (container->childCount() > 0) xuiDeleteLater(container->removeChildAt(0));
}

// A final stage back to idle before its level goes.
void resetStage(xuiNode *puzzle) {
    if (auto *stage = dynamic_cast<qelMiniGameInterface *>(puzzle)) stage->resetGame();
}

// The level's board settings in the main board: the pairs and the match type always, each
// texture when the level's board has one.
qelMatchTwoBoardInterface::Settings mergeSettings(qelMatchTwoBoardInterface::Settings main,
                                                  const qelMatchTwoBoardInterface::Settings &level) {
    main.pairs = level.pairs;
    main.matchType = level.matchType;
    if (level.tileBack) main.tileBack = level.tileBack;
    if (level.highlight) main.highlight = level.highlight;
    if (level.select) main.select = level.select;
    return main;
}

}  // namespace

qelLevelRecord &qelShell::levelRecord(int32_t mode) {
    if (mode >= 0 && size_t(mode) >= m_levels.size()) m_levels.resize(size_t(mode) + 1);
    return m_levels.at(mode);
}

const qelLevelRecord &qelShell::levelOf(int32_t mode) const {
    static const qelLevelRecord kNone;
    return mode >= 0 && size_t(mode) < m_levels.size() ? m_levels[mode] : kNone;
}

void qelShell::loadLevelDocument(int32_t mode, const std::u16string &path) {
    if (const qelLevelBoard *board = qelBoardForMode(mode)) loadLevelInto(levelRecord(mode), *board, path);
}

void qelShell::loadLevelInto(qelLevelRecord &level, const qelLevelBoard &board, const std::u16string &path) {
    if (!level.game) return;
    unloadLevelFrom(level);
    xmlStringTable wordSearch;
    const xmlStringTable *strings = nullptr;
    if (board.strings == qelLevelStrings::kMain) strings = &m_strings;
    if (board.strings == qelLevelStrings::kWordSearch) {
        xmlStringParser parser(wordSearch);
        if (!parser.load(u"wordsearch", dataFilePath(u"strings.xml", true))) {
            reportUnreadMember(u"strings.xml");
            throw Exception(u"qelApplication", 13230, u"string parser error");
        }
        strings = &wordSearch;
    }
    level.levelDocument = parseDocument(path, strings);
    if (level.levelDocument) {
        level.levelBoard = board.id ? qelDetachPuzzleById(level.levelDocument, board.id)
                                    : qelDetachFirstNodeOfKind(level.levelDocument, board.kind);
        qelReplaceNode(level.placeholder, level.levelBoard);
    }
    if (qelBoardGameInterface *game = boardGame(level.game)) game->setLevelBoard(level.levelBoard);
    m_rootDocument.invalidateAll();
}

void qelShell::unloadLevelDocument(int32_t mode) { unloadLevelFrom(levelRecord(mode)); }

void qelShell::unloadLevelOfMode(int32_t mode) {
    if (mergesLevelBoard(mode))
        unloadMatchTwoGame();
    else
        unloadLevelDocument(mode);
}

void qelShell::unloadLevelFrom(qelLevelRecord &level) {
    if (!level.game) return;
    qelBoardGameInterface *game = boardGame(level.game);
    if (game) game->levelUnloading();
    if (level.levelDocument) xuiDeleteLater(level.levelDocument);
    level.levelDocument = nullptr;
    if (level.levelBoard) {
        qelPutPlaceholderBack(level.levelBoard, level.placeholder);
        if (game) game->setLevelBoard(nullptr);
    }
}

xuiNode *qelShell::levelBoard(int32_t mode) const { return levelOf(mode).levelBoard; }

xuiDocument *qelShell::levelDocument(int32_t mode) const { return levelOf(mode).levelDocument; }

void qelShell::loadSpotDifferenceDocument(const std::u16string &name, const std::u16string &path) {
    qelLevelRecord &level = levelRecord(kModeSpotDifference);
    loadLevelInto(level, *qelBoardForMode(kModeSpotDifference), path);
    if (qelBoardGameInterface *game = boardGame(level.game)) game->setSceneName(name);
}

void qelShell::loadMatchTwoDocument(const std::u16string &path) {
    const qelMiniGameDescriptor *merged = qelMergedMiniGame();
    if (!merged) return;
    qelLevelRecord &level = levelRecord(merged->mode);
    auto *mainBoard = dynamic_cast<qelMatchTwoBoardInterface *>(m_matchTwoBoard);
    if (!level.game || !m_matchTwoBoard) return;
    unloadMatchTwoGame();
    level.levelDocument = parseDocument(path, nullptr);
    if (xuiNode *levelBoard = qelFindFirstNode(merged->board.kind, level.levelDocument)) {
        const auto *settings = dynamic_cast<const qelMatchTwoBoardInterface *>(levelBoard);
        // A board that cannot be won gives the main board nothing.
        const std::u16string problem = settings ? settings->levelProblem() : std::u16string();
        if (!problem.empty()) {
            std::fprintf(stderr, "match two level refused: %s\n", osToUtf8(problem).c_str());
            return;
        }
        if (mainBoard && settings) mainBoard->setSettings(mergeSettings(mainBoard->settings(), settings->settings()));
        moveChildren(levelBoard, xuiCast<xuiContainer>(m_matchTwoBoard));
    }
    m_rootDocument.invalidateAll();
}

void qelShell::unloadMatchTwoGame() {
    const qelMiniGameDescriptor *merged = qelMergedMiniGame();
    if (!merged) return;
    qelLevelRecord &level = levelRecord(merged->mode);
    if (!level.game) return;
    deleteChildren(xuiCast<xuiContainer>(m_matchTwoBoard));
    if (level.levelDocument) xuiDeleteLater(level.levelDocument);
    level.levelDocument = nullptr;
}

void qelShell::loadMidwayFinalDocument(const std::u16string &path) {
    xuiNode *puzzle = screenNode(kScreenMidwayFinalPuzzle);
    if (!puzzle) return;
    unloadMidwayFinalPuzzle();
    m_midwayDocument = loadStageDocument(puzzle, u"midwayfinalpuzzlestage", kKindMidwayFinalPuzzle, path);
}

void qelShell::loadFinalPuzzleDocument(const std::u16string &path) {
    xuiNode *puzzle = screenNode(kScreenFinalPuzzle);
    if (!puzzle) return;
    unloadFinalPuzzle();
    m_finalPuzzleDocument = loadStageDocument(puzzle, u"finalpuzzlestages", kKindFinalPuzzle, path);
}

xuiDocument *qelShell::loadStageDocument(xuiNode *puzzle, const std::u16string &stageId, int32_t kind,
                                         const std::u16string &path) {
    xuiDocument *document = parseDocument(path, nullptr);
    auto *stage = xuiCast<xuiContainer>(qelFindNode(stageId, kKindContainer, puzzle));
    if (document && stage) moveChildren(qelFindFirstNode(kind, document), stage);
    m_rootDocument.invalidateAll();
    return document;
}

void qelShell::unloadMidwayFinalPuzzle() {
    xuiNode *puzzle = screenNode(kScreenMidwayFinalPuzzle);
    if (!puzzle) return;
    if (xuiNode *completed = qelFindNode(u"midwayfinalpuzzlecompleted", kKindContainer, puzzle))
        completed->setFlag(xuiNode::kNodeFlagsUpdateRenderEvents, false);
    resetStage(puzzle);
    deleteChildren(xuiCast<xuiContainer>(qelFindNode(u"midwayfinalpuzzlestage", kKindContainer, puzzle)));
    if (m_midwayDocument) xuiDeleteLater(m_midwayDocument);
    m_midwayDocument = nullptr;
}

// The final jigsaw's tray is reset by the final jigsaw's own unload.
void qelShell::unloadFinalPuzzle() {
    xuiNode *puzzle = screenNode(kScreenFinalPuzzle);
    if (!puzzle) return;
    deleteChildren(xuiCast<xuiContainer>(qelFindNode(u"finalpuzzlestages", kKindContainer, puzzle)));
    if (m_finalPuzzleDocument) xuiDeleteLater(m_finalPuzzleDocument);
    m_finalPuzzleDocument = nullptr;
}

void qelShell::unloadFinalSilhouettePuzzle() {
    xuiNode *puzzle = screenNode(kScreenFinalSilhouettePuzzle);
    if (!puzzle) return;
    resetStage(puzzle);
    deleteChildren(xuiCast<xuiContainer>(qelFindNode(u"finalsilhouettepuzzlelevel", kKindContainer, puzzle)));
}

void qelShell::startLevelMiniGame() {
    if (m_profile) {
        // The level time at which the mini-game begins: the level's games carry on from it.
        if (qelClockInterface *clock = m_pda ? m_pda->clock() : nullptr)
            m_profile->miniGameStartTime = clock->elapsed();
        m_profile->miniGameScore = 0;
        m_profile->isMiniGame = true;
    }
    if (m_currentLevel) startMiniGameFile(m_currentLevel->minigame, m_currentLevel->spotDifference);
}

void qelShell::startMiniGameFile(const std::u16string &file, const std::u16string &spotScene) {
    const qelLevelBoard *row = qelBoardForFile(file);
    if (!row || !levelOf(row->mode).game) return;
    if (row->mode == kModeSpotDifference)
        loadSpotDifferenceDocument(spotScene, file);
    else if (mergesLevelBoard(row->mode))
        loadMatchTwoDocument(file);
    else
        loadLevelDocument(row->mode, file);
    showLoadedLevel(row->mode, file);
}

bool qelShell::levelLoaded(int32_t mode) const {
    const qelLevelRecord &level = levelOf(mode);
    if (!mergesLevelBoard(mode)) {
        const qelBoardGameInterface *game = boardGame(level.game);
        return level.levelBoard != nullptr && (!game || game->playsLevelBoard());
    }
    const auto *board = xuiCast<xuiContainer>(m_matchTwoBoard);
    return level.levelDocument && board && board->childCount() > 0;
}

void qelShell::showLoadedLevel(int32_t mode, const std::u16string &name) {
    // The screen of a mode with a level board, merged into the main board or not.
    const qelMiniGameDescriptor *game = qelMiniGameOf(mode);
    const int32_t screen = game && game->board.kind != 0 ? game->screen : kScreenNone;
    if (levelLoaded(mode)) {
        setScreen(screen, true);
        // Some games can judge their level only when they start with it (the jigsaw checks its
        // pieces against the level's image infos).
        if (levelLoaded(mode)) return;
    }
    // A level that cannot be played leaves the player on the map rather than in an empty game.
    std::fprintf(stderr, "level '%s' not played: missing, unreadable or without its board\n", osToUtf8(name).c_str());
    unloadLevelOfMode(mode);
    setScreen(kScreenMap, true);
}
