#include "qelClickTwoGame.h"

#include <cstdio>

#include "osText.h"
#include "qelApplication.h"
#include "qelClickTwoGameBoard.h"
#include "qelClickTwoGameTile.h"
#include "qelGamePanel.h"
#include "xuiImage.h"
#include "xuiSFX.h"
#include "xuiTexture.h"
#include "zeb.h"

namespace {

xuiContainer *containerUnder(xuiNode *root, const char16_t *id) {
    return xuiCast<xuiContainer>(qelFindNode(id, kKindContainer, root));
}

xuiImage *imageAt(const xuiContainer *parent, int32_t index) {
    return parent && index < parent->childCount() ? xuiCast<xuiImage>(parent->childAt(index)) : nullptr;
}

xuiNode *firstChild(const xuiContainer *parent) { return parent->childCount() > 0 ? parent->childAt(0) : nullptr; }

}  // namespace

bool qelClickTwoGame::isKindOf(int32_t kind) const {
    return answersKinds(kind, {kKindClickTwoGame, kKindContainer, kKindControl});
}

void qelClickTwoGame::setLevelBoard(xuiNode *board) {
    m_board = xuiCast<qelClickTwoGameBoard>(board);
    m_tiles = nullptr;
    m_hovered = nullptr;
    if (!m_board) return;
    const std::u16string problem = m_board->levelProblem();
    if (problem.empty()) return;
    std::fprintf(stderr, "click two level refused: %s\n", osToUtf8(problem).c_str());
    m_board = nullptr;
}

void qelClickTwoGame::start(const std::u16string &levelName) {
    m_picture.show(firstChild(this), levelName);
    m_hovered = nullptr;
    m_tiles = nullptr;
    if (!m_board) return;
    m_board->setGame(this);
    m_board->setScoreKeeper(m_score);
    if (m_random) m_board->setRandom(*m_random);
    m_board->prepare();
    layOut();
    m_board->dealItems();
    m_state = kDealt;
}

void qelClickTwoGame::layOut() {
    m_tileCount = 0;
    m_tiles = containerUnder(m_board, u"tiles");
    if (!m_tiles) return;
    xuiContainer *shadows = containerUnder(this, u"shadows");
    xuiContainer *backgrounds = containerUnder(this, u"backgroundtiles");
    const xuiTexture *normal = m_board->normalTexture();
    for (int32_t i = 0; i < m_tiles->childCount(); ++i) {
        auto *tile = xuiCast<qelClickTwoGameTile>(m_tiles->childAt(i));
        if (!tile) continue;
        tile->setTextures(m_board->normalTexture(), m_board->clearedOverTexture());
        tile->setFlags(kNodeFlagTraverse | kNodeFlagUpdate | kNodeFlagRender);
        const int32_t x = m_board->tileX() + tile->col() * m_tileW, y = m_board->tileY() + tile->row() * m_tileH;
        tile->setRect(x, y, normal ? normal->width() : 0, normal ? normal->height() : 0, true);
        tile->resetLook();
        tile->setAlpha(1.0f);
        tile->setItem(nullptr);
        m_board->setCell(tile->col(), tile->row(), tile);
        ++m_tileCount;
        xuiImage *shadow = imageAt(shadows, i);
        if (shadow) shadow->setPosition(x, y);
        tile->setShadow(shadow);
        if (xuiImage *background = imageAt(backgrounds, i)) background->setPosition(x, y);
    }
}

qelClickTwoGameTile *qelClickTwoGame::tileAt(int32_t x, int32_t y) const {
    if (!m_tiles) return nullptr;
    for (int32_t i = m_tiles->childCount() - 1; i >= 0; --i) {
        auto *tile = xuiCast<qelClickTwoGameTile>(m_tiles->childAt(i));
        if (tile && tile->hitTest(x, y)) return tile;
    }
    return nullptr;
}

bool qelClickTwoGame::handleEvent(const xuiEvent &event) {
    if (m_state == kInput && m_board && event.hasPosition()) handlePointer(event);
    return false;
}

void qelClickTwoGame::handlePointer(const xuiEvent &event) {
    const bool inside = m_picture.contains(event.x, event.y);
    if (event.type == xuiEventMouseMotion) {
        if (!inside) return dropHover();
        qelClickTwoGameTile *tile = tileAt(event.x, event.y);
        if (tile && tile != m_hovered) hover(tile);
        return;
    }
    if (event.type != xuiEventMouseButtonDown || event.button != kLeftButton || !inside) return;
    qelClickTwoGameTile *tile = tileAt(event.x, event.y);
    if (!tile || !m_board->selectGroup(*tile)) return;
    if (m_clickSound) m_clickSound->play();
    m_hovered = nullptr;
    m_state = kRemoving;
    m_board->removeGroup();
}

void qelClickTwoGame::hover(qelClickTwoGameTile *tile) {
    m_hovered = tile;
    m_board->hoverGroup(*tile);
}

void qelClickTwoGame::dropHover() {
    if (m_hovered) m_board->clearHighlight();
    m_hovered = nullptr;
}

void qelClickTwoGame::rehover() {
    if (!m_board) return;
    int32_t x = 0, y = 0;
    zebGetMouseState(&x, &y);
    if (qelClickTwoGameTile *tile = tileAt(x, y)) hover(tile);
}

void qelClickTwoGame::refillBoard() {
    if (!m_board) return;
    m_hovered = nullptr;
    m_board->dealItems();
    m_state = kDealt;
}

void qelClickTwoGame::complete() {
    qelGamePanel::stopClock(owner());
    qelGamePanel::disablePlayButtons(owner());
    if (m_board) m_board->clearHighlight();
    m_hovered = nullptr;
    m_state = kWon;
}

void qelClickTwoGame::boardSettled() {
    m_state = kInput;
    if (m_board->allTilesCleared(m_tileCount)) return complete();
    if (!m_board->hasMove() && owner()) owner()->showMatchThreeNoMoreMoves();
}

void qelClickTwoGame::update(float dt) {
    xuiContainer::update(dt);
    m_timer += dt;
    switch (m_state) {
        case kDealt:
            if (m_board && m_board->state() == qelClickTwoGameBoard::kIdle) m_state = kRemoving;
            break;
        case kRemoving:
            if (m_board && m_board->state() == qelClickTwoGameBoard::kIdle) boardSettled();
            break;
        case kWon:
            m_state = kDone;
            if (owner()) owner()->bonusGameLevelWon();
            break;
        default:
            break;
    }
}
