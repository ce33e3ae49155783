/*
 * Runs the puzzle as a state machine: start() cuts and deals the tiles and enters kPlay,
 * handleEvent() turns clicks into a selection, a turn or a swap, and update() polls the moving
 * tiles and finishes the move when they report it done. The rules learn of a move only at that
 * finish, so during the animation tileInCell() still answers by the old cells. m_firstCell and
 * m_secondCell carry the move from start to finish. A solved board passes through complete() to
 * kEnding and then to kIdle.
 */
#include "qelTileSwapAndRotateGame.h"

#include "qelPanelSwitch.h"
#include "qelPulsingFrame.h"
#include "qelRandomSource.h"
#include "qelScoreInterface.h"
#include "qelTileNodes.h"
#include "qelTilePlacement.h"
#include "qelTileSwapAndRotateGameObject.h"
#include "qelTileSwapAndRotateGameObjects.h"
#include "qelTileTextures.h"
#include "xuiEvent.h"

using namespace qelTileNodes;

void qelTileSwapAndRotateGame::setLevelBoard(xuiNode *board) {
    m_board = playableBoard<qelTileSwapAndRotateGameObjects>(board, "tile swap-and-rotate");
}

void qelTileSwapAndRotateGame::start(const std::u16string &location) {
    if (!m_board) return;
    m_tiles.clear();
    m_picture.show(firstChild(this), location);
    if (m_picture.picture()) m_picture.picture()->invalidate();
    m_objects = container(m_board, u"objects");
    m_overlays = container(m_board, u"overlays");
    m_swapContainer = container(m_board, u"swapcontainer");
    cutTiles();
    // Sized by the tiles really cut: if cutTiles() gave up early there are none, and the loop
    // below has no cell to set up.
    m_rules = qelTileSwapAndRotateRules(int32_t(m_tiles.size()));
    m_rules.deal(random());
    auto *shadows = container(m_board, u"shadows");
    for (int32_t cell = 0; cell < m_rules.count(); ++cell) {
        qelTileSwapAndRotateGameObject *tile = tileInCell(cell);
        tile->setShadow(imageAt(shadows, cell));
        tile->setOverlay(imageAt(m_overlays, cell));
        tile->setFrameOffset(m_board->frameOffset);
        // Angles belong to the tile, so they are looked up by its home; shadow, overlay and
        // position go by the cell it was dealt to.
        tile->setAngle(m_rules.angle(tile->home()));
        // The cell's own rectangle, so that a tile starting at 90 degrees is not shifted up
        // until its first turn.
        const xuiPoint at = cellPosition(cell);
        tile->setRect(at.x, at.y, tile->ownWidth(), tile->ownHeight(), false);
        tile->setTilePosition(at.x, at.y);
        tile->setBase(at);
    }
    m_hoverFrame = image(m_board, u"tile_select");
    m_selectionFrame = image(m_board, u"tile_selected");
    if (m_hoverFrame) {
        m_hoverFrame->setFlag(xuiNode::kNodeFlagRender, false);
        m_hoverFrame->setPosition(m_grid.x + m_board->frameOffset.x, m_grid.y + m_board->frameOffset.y);
    }
    qelPanelSwitch::hide(m_selectionFrame);
    m_firstCell = m_secondCell = -1;
    stopEnd();
    m_state = kPlay;
}

void qelTileSwapAndRotateGame::cutTiles() {
    xuiImage *picture = m_picture.picture();
    if (!picture || !picture->texture() || !m_objects || !m_overlays || !container(m_board, u"shadows")) return;
    const xuiPoint size = m_board->tileSize, at = {m_picture.rect().x, m_picture.rect().y};
    for (int32_t r = 0; r < m_board->rows; ++r)
        for (int32_t c = 0; c < m_board->columns; ++c) {
            auto *tile = new qelTileSwapAndRotateGameObject();
            // The grid is placed on the screen but the cut is made in the picture, so the
            // picture's corner is taken off. With the grid at 110, the picture at 100 and tiles 50
            // wide, column 2 starts at 2 * 50 + 110 - 100 = 110.
            const xuiRect source{c * size.x + m_grid.x - at.x, r * size.y + m_grid.y - at.y, size.x, size.y};
            tile->setOwnTexture(
                qelTileTextures::masked(*picture->texture(), source, m_board->mask, m_board->maskOrigin));
            // The size before the push, so a tile's home is also its index in m_tiles.
            tile->setHomeCell(int32_t(m_tiles.size()));
            m_tiles.push_back(tile);
            m_objects->addChild(tile);
        }
}

xuiPoint qelTileSwapAndRotateGame::cellPosition(int32_t cell) const {
    // At least 1, so that the division below holds without a board. On three columns cell 7 is
    // column 1, row 2.
    const int32_t columns = m_board ? std::max(m_board->columns, 1) : 1;
    const xuiPoint size = m_board ? m_board->tileSize : xuiPoint{};
    return {m_grid.x + (cell % columns) * size.x, m_grid.y + (cell / columns) * size.y};
}

bool qelTileSwapAndRotateGame::handleEvent(const xuiEvent &event) {
    if (!m_picture.picture() || !event.hasPosition()) return false;
    // Any event with a position stops the hover frame's pulse; hover() starts it again when the
    // pointer is over the grid.
    m_hovering = false;
    const int32_t x = event.x, y = event.y;
    const int32_t cell = hitCell(m_tiles, m_rules, x, y);
    if (cell < 0) return false;
    if (event.type == xuiEventMouseMotion) {
        if (m_state == kPlay || m_state == kSelected) hover(x, y);
        return false;
    }
    if (event.type != xuiEventMouseButtonDown || !m_picture.contains(x, y)) return false;
    // The branches below accept a click only in kPlay or kSelected. While tiles move nothing
    // matches, so a new click cannot overwrite the cells that the running move still needs.
    if (event.button == xuiEvent::kLeftButton && m_state == kPlay) {
        select(cell);
        return true;
    }
    if (event.button == xuiEvent::kLeftButton && m_state == kSelected) {
        clearFrames();
        if (cell == m_firstCell)
            startTurn(cell);
        else
            startSwap(cell);
        return true;
    }
    // Works with or without a selection, and on a tile other than the selected one; the selection
    // is dropped.
    if (event.button == kTurnButton && (m_state == kPlay || m_state == kSelected)) {
        clearFrames();
        startTurn(cell);
        return true;
    }
    return false;
}

void qelTileSwapAndRotateGame::hover(int32_t x, int32_t y) {
    const xuiRect picture = m_picture.rect();
    const xuiPoint size = m_board->tileSize;
    if (!m_hoverFrame || x < m_grid.x || y < m_grid.y || x >= int64_t(m_grid.x) + picture.w ||
        y >= int64_t(m_grid.y) + picture.h)
        return;
    m_hoverFrame->setFlag(xuiNode::kNodeFlagsUpdateRender, true);
    // Integer division snaps the pointer to its cell: with the grid at 100 and tiles 50 wide, x =
    // 173 gives 73 / 50 = 1 and so 150, plus the frame offset. The test above keeps the difference
    // from being negative, which would round towards the wrong cell.
    m_hoverFrame->setPosition(m_grid.x + (x - m_grid.x) / size.x * size.x + m_board->frameOffset.x,
                              m_grid.y + (y - m_grid.y) / size.y * size.y + m_board->frameOffset.y);
    qelPulsingFrame::setAlpha(m_hoverFrame, 1.0f);
    m_hovering = true;
}

void qelTileSwapAndRotateGame::clearFrames() {
    for (xuiImage *frame : {m_hoverFrame, m_selectionFrame}) {
        if (!frame) continue;
        frame->setFlag(xuiNode::kNodeFlagsUpdateRender, false);
        qelPulsingFrame::setAlpha(frame, 0.0f);
    }
}

void qelTileSwapAndRotateGame::select(int32_t cell) {
    m_firstCell = cell;
    // The tile's real rectangle, not cellPosition(), because a turned tile can stand slightly off
    // its cell.
    const xuiRect &r = tileInCell(cell)->rect();
    if (m_selectionFrame) {
        m_selectionFrame->setPosition(r.x + m_board->frameOffset.x, r.y + m_board->frameOffset.y);
        qelPulsingFrame::setAlpha(m_selectionFrame, 1.0f);
        m_selectionFrame->setFlag(xuiNode::kNodeFlagsUpdateRender, true);
    }
    qelPulsingFrame::setAlpha(m_hoverFrame, 1.0f);
    play(m_clickedSound);
    m_state = kSelected;
}

void qelTileSwapAndRotateGame::startTurn(int32_t cell) {
    // Set here as well as in select(), since the turn button may come without a selection;
    // update() and finishTurn() find the tile through it.
    m_firstCell = cell;
    qelPulsingFrame::setAlpha(m_hoverFrame, 0.0f);
    m_objects->invalidate();
    tileInCell(cell)->rotate(qelTileSwapAndRotateRules::kTurn, kTurnSeconds);
    m_state = kTurning;
}

void qelTileSwapAndRotateGame::startSwap(int32_t second) {
    m_secondCell = second;
    qelTileSwapAndRotateGameObject *first = tileInCell(m_firstCell), *other = tileInCell(second);
    // The targets are the cells' own corners. The rules are exchanged in finishSwap(), after both
    // glides.
    first->moveTo(cellPosition(second), kGlideSeconds);
    other->moveTo(cellPosition(m_firstCell), kGlideSeconds);
    for (qelTileSwapAndRotateGameObject *tile : {first, other}) {
        detach(tile->overlay());
        detach(tile);
    }
    // The second tile goes in before the first, each followed by its overlay. A tile without an
    // overlay puts a null in the list, which is skipped.
    for (xuiControl *moving : {static_cast<xuiControl *>(other), static_cast<xuiControl *>(other->overlay()),
                               static_cast<xuiControl *>(first), static_cast<xuiControl *>(first->overlay())})
        if (moving) m_swapContainer->addChild(moving);
    play(m_clickedSound);
    m_state = kSwapping;
}

void qelTileSwapAndRotateGame::finishSwap() {
    // Both tiles are fetched before the exchange; afterwards the same two cell numbers would
    // answer the other way round.
    qelTileSwapAndRotateGameObject *first = tileInCell(m_firstCell), *other = tileInCell(m_secondCell);
    m_rules.swap(m_firstCell, m_secondCell);
    for (qelTileSwapAndRotateGameObject *tile : {first, other}) {
        detach(tile);
        detach(tile->overlay());
        if (tile->overlay()) m_overlays->addChild(tile->overlay());
        m_objects->addChild(tile);
    }
    // One swap can bring both tiles home, so both are tested before the board is checked for being
    // solved.
    homeTest(first);
    homeTest(other);
    m_firstCell = m_secondCell = -1;
    m_state = kPlay;
    // Comes after the state is set to kPlay, which would otherwise overwrite the kEnding set by
    // complete().
    if (m_rules.solved()) complete();
}

void qelTileSwapAndRotateGame::finishTurn() {
    qelTileSwapAndRotateGameObject *turned = tileInCell(m_firstCell);
    // Must precede homeTest(): the lock is decided by the angle stored in the rules, not by the
    // one the tile shows.
    m_rules.setAngle(turned->home(), turned->angle());
    m_state = kPlay;
    homeTest(turned);
    m_firstCell = m_secondCell = -1;
    if (m_rules.solved()) complete();
}

void qelTileSwapAndRotateGame::homeTest(qelTileSwapAndRotateGameObject *tile) {
    if (tile->atHome()) return;
    const xuiRect &r = tile->rect();
    const std::optional<qelTilePlacement::Cell> cell =
        qelTilePlacement::cellRoundedUp({r.x, r.y}, m_grid, m_board->tileSize.x, m_board->tileSize.y);
    // Without the column test a position past the right edge would name a cell of the next row: on
    // four columns, row 0 and column 4 give cell 4, which is row 1, column 0.
    if (!cell || cell->column < 0 || cell->column >= m_board->columns) return;
    // Answers true only when the lock is newly set, so score and sound come once per tile.
    if (!m_rules.lockIfHome(tile->home(), cell->row * m_board->columns + cell->column)) return;
    tile->setHome();
    const xuiPoint centre = centreOf(r);
    if (m_score) m_score->addTileRotationInPlace(centre.x, centre.y);
    play(m_foundSound);
}

void qelTileSwapAndRotateGame::update(float dt) {
    xuiContainer::update(dt);
    switch (m_state) {
        case kPlay:
        case kSelected:
            if (m_state == kSelected) qelPulsingFrame::pulse(m_selectionFrame);
            if (m_hovering) qelPulsingFrame::pulse(m_hoverFrame);
            break;
        case kTurning:
            if (tileInCell(m_firstCell)->state() == qelTileSwapAndRotateGameObject::kTurned) finishTurn();
            break;
        case kSwapping:
            // Waits for both tiles, as finishSwap() puts both back into their containers and tests
            // both.
            if (tileInCell(m_firstCell)->state() == qelTileSwapAndRotateGameObject::kGlided &&
                tileInCell(m_secondCell)->state() == qelTileSwapAndRotateGameObject::kGlided)
                finishSwap();
            break;
        case kEnding:
            if (stepEnd(dt)) m_state = kIdle;
            break;
        default:
            break;
    }
}

void qelTileSwapAndRotateGame::complete() {
    // A second call during the ending must not begin the end delay again.
    if (m_state == kEnding) return;
    m_rules.lockAll();
    settleTiles(m_tiles);
    beginEnd();
    // Leaving kSwapping or kTurning here means that a move cut short by a skip is not finished by
    // update() later.
    m_state = kEnding;
}

void qelTileSwapAndRotateGame::reset() {
    deleteTiles(m_tiles);
    // An empty rule set, so that no cell names a deleted tile. m_board is kept, and start() can be
    // called again without setting it.
    m_rules = qelTileSwapAndRotateRules();
    m_objects = m_overlays = m_swapContainer = nullptr;
    m_hoverFrame = m_selectionFrame = nullptr;
    stopEnd();
    m_state = kIdle;
}
