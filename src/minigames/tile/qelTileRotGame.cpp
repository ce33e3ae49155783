/*
 * Plays a puzzle in which each tile stands in its own cell at a dealt angle and is turned by
 * quarters until it locks. The rules object holds angles and locks by cell, and m_tiles holds the
 * images under the same index, so the two must always agree in size. A click passes from
 * handleEvent through turn, which sets the tile rotating; update watches for the turn's end and
 * finishTurn then carries the new angle into the rules. Once the rules report a solved board,
 * complete starts the shared ending. A board and a score keeper must be set before start.
 */
#include "qelTileRotGame.h"

#include "qelPanelSwitch.h"
#include "qelPulsingFrame.h"
#include "qelRandomSource.h"
#include "qelScoreInterface.h"
#include "qelTileNodes.h"
#include "qelTileRotGameObject.h"
#include "qelTileRotGameObjects.h"
#include "qelTileTextures.h"
#include "xuiEvent.h"

using namespace qelTileNodes;

void qelTileRotGame::setLevelBoard(xuiNode *board) {
    // A refused board also replaces an earlier one with null, after which start does nothing.
    m_board = playableBoard<qelTileRotGameObjects>(board, "tile rotation");
}

void qelTileRotGame::start(const std::u16string &location) {
    if (!m_board || !m_score) return;
    m_tiles.clear();
    m_picture.show(firstChild(this), location);
    if (m_picture.picture()) m_picturePos = {m_picture.rect().x, m_picture.rect().y};
    m_objects = container(m_board, u"objects");
    m_rules = qelTileRotRules(m_board->rows, m_board->columns);
    cutTiles();
    // When no tiles could be cut, the sized rules are dropped, so that loops over the cell count
    // do not index an empty list.
    if (int32_t(m_tiles.size()) != m_rules.count()) m_rules = qelTileRotRules();
    xuiNode *frames = firstChild(m_board);
    m_backgroundOverlay = qelFindNode(u"tile_background_overlay", kKindImage, frames);
    m_hoverFrame = image(frames, u"tile_select");
    if (m_hoverFrame) {
        m_hoverFrame->setFlag(xuiNode::kNodeFlagRender, false);
        m_hoverFrame->setPosition(m_board->frameOffset.x + m_picturePos.x, m_board->frameOffset.y + m_picturePos.y);
    }
    // The deal settles the angles in the rules first; the loop below then copies them to the
    // images.
    m_rules.deal(random());
    for (int32_t cell = 0; cell < m_rules.count(); ++cell) {
        m_tiles[size_t(cell)]->setBase(cellPosition(cell));
        m_tiles[size_t(cell)]->setAngle(m_rules.angle(cell));
    }
    decorate(u"overlays", true);
    decorate(u"shadows", false);
    stopEnd();
    m_state = kPlay;
}

void qelTileRotGame::cutTiles() {
    xuiImage *picture = m_picture.picture();
    if (!m_objects || !picture || !picture->texture()) return;
    const xuiPoint size = m_board->tileSize, grid = m_board->gridOffset;
    for (int32_t r = 0; r < m_rules.rows(); ++r)
        for (int32_t c = 0; c < m_rules.columns(); ++c) {
            auto *tile = new qelTileRotGameObject();
            // The rectangle is in the picture's own pixels, so the picture's position on screen is
            // left out. With 64 x 64 tiles and a grid offset of (10, 20), row 1, column 2 starts
            // at (138, 84).
            tile->setOwnTexture(qelTileTextures::masked(*picture->texture(),
                                                        {c * size.x + grid.x, r * size.y + grid.y, size.x, size.y},
                                                        m_board->mask, m_board->maskOrigin));
            // The list's size before the push is the cell number, row by row: with 4 columns, row
            // 1, column 2 is cell 6.
            tile->setHomeCell(int32_t(m_tiles.size()));
            tile->setSquare(m_board->square);
            m_tiles.push_back(tile);
            m_objects->addChild(tile);
        }
}

void qelTileRotGame::decorate(const char16_t *id, bool overlays) {
    xuiContainer *decorations = container(m_board, id);
    for (int32_t cell = 0; cell < m_rules.count(); ++cell) {
        xuiImage *decoration = imageAt(decorations, cell);
        // A missing container or too few images leaves the remaining cells undecorated.
        if (!decoration) continue;
        qelPanelSwitch::show(decoration);
        const xuiPoint at = cellPosition(cell);
        decoration->setPosition(at.x + m_board->frameOffset.x, at.y + m_board->frameOffset.y);
        if (overlays)
            m_tiles[size_t(cell)]->setOverlay(decoration);
        else
            m_tiles[size_t(cell)]->setShadow(decoration);
    }
}

qelTileRotGameObject *qelTileRotGame::tile(int32_t cell) const {
    return m_rules.validCell(cell) ? m_tiles[size_t(cell)] : nullptr;
}

xuiPoint qelTileRotGame::cellPosition(int32_t cell) const {
    // At least 1, because rules without columns would otherwise make the divisions below divide by
    // zero.
    const int32_t columns = std::max(m_rules.columns(), 1);
    const xuiPoint size = m_board ? m_board->tileSize : xuiPoint{}, grid = m_board ? m_board->gridOffset : xuiPoint{};
    return {m_picturePos.x + grid.x + (cell % columns) * size.x, m_picturePos.y + grid.y + (cell / columns) * size.y};
}

int32_t qelTileRotGame::hitCell(int32_t x, int32_t y) const {
    for (int32_t cell = 0; cell < m_rules.count(); ++cell) {
        const xuiRect &r = m_tiles[size_t(cell)]->rect();
        // The hot area takes its corner from the image but its size from the level, whatever the
        // image's own width and height. Right and bottom edges are excluded.
        const xuiRect hot{r.x, r.y, m_board->tileSize.x, m_board->tileSize.y};
        if (!m_rules.isLocked(cell) && x >= hot.x && y >= hot.y && x < hot.right() && y < hot.bottom()) return cell;
    }
    return -1;
}

bool qelTileRotGame::handleEvent(const xuiEvent &event) {
    if (!event.hasPosition()) return false;
    // Cleared before any test, so a pointer that leaves the unlocked tiles stops the frame's
    // pulse; only a motion over such a tile sets it again.
    m_hovering = false;
    const int32_t x = event.x, y = event.y;
    if (m_state != kPlay || !m_picture.contains(x, y)) return false;
    const int32_t cell = hitCell(x, y);
    if (cell < 0) return false;
    if (event.type == xuiEventMouseMotion) {
        if (!m_hoverFrame) return false;
        const xuiRect &r = m_tiles[size_t(cell)]->rect();
        m_hoverFrame->setFlag(xuiNode::kNodeFlagRender, true);
        m_hoverFrame->setPosition(r.x + m_board->frameOffset.x, r.y + m_board->frameOffset.y);
        // A turn leaves the frame at alpha 0, so the next motion has to bring it back.
        qelPulsingFrame::setAlpha(m_hoverFrame, 1.0f);
        m_hovering = true;
        return false;
    }
    if (event.type != xuiEventMouseButtonDown ||
        (event.button != xuiEvent::kLeftButton && event.button != kTurnBackButton))
        return false;
    turn(x, y, event.button);
    // True only if this click began a turn, since the state was kPlay on the way in.
    return m_state == kTurning;
}

void qelTileRotGame::turn(int32_t x, int32_t y, int32_t button) {
    const xuiPoint size = m_board->tileSize, grid = m_board->gridOffset;
    // The cell comes from the grid, not from hitCell's answer: with 64-pixel tiles, an offset of
    // 10 and the picture at 0, x = 150 gives column 140 / 64 = 2.
    const int32_t row = (y - grid.y - m_picturePos.y) / size.y, column = (x - grid.x - m_picturePos.x) / size.x;
    if (row < 0 || row >= m_rules.rows() || column < 0 || column >= m_rules.columns()) return;
    // A turned tile reaches a pixel into its neighbour's cell: a click there must not turn a
    // locked (hidden, never updated) neighbour, whose turn would never end.
    const int32_t cell = column + row * m_rules.columns();
    if (m_rules.isLocked(cell)) return;
    m_selected = cell;
    qelPulsingFrame::setAlpha(m_hoverFrame, 0.0f);
    if (m_objects) m_objects->invalidate();
    play(m_clickedSound);
    // This only begins the rotation. The rules keep the old angle until finishTurn, and further
    // clicks are ignored while the state is kTurning.
    m_tiles[size_t(cell)]->rotate(
        button == xuiEvent::kLeftButton ? -qelTileRotRules::kQuarter : qelTileRotRules::kQuarter, kTurnSeconds);
    play(m_clickedSound);
    m_state = kTurning;
}

void qelTileRotGame::finishTurn() {
    // Set before the solved test, because complete changes the state to kEnding and a later
    // assignment would undo that.
    m_state = kPlay;
    qelTileRotGameObject *turned = m_tiles[size_t(m_selected)];
    // The lock test judges the rules' angles, so the image's final angle must be stored first.
    m_rules.setAngle(m_selected, turned->angle());
    if (m_rules.lockTest(m_selected)) {
        const xuiPoint centre = centreOf(turned->rect());
        m_score->addTileRotationInPlace(centre.x, centre.y);
        play(m_foundSound);
        // Goes over the whole board, so that any locked tile not yet home is sent there, not just
        // the turned one.
        for (int32_t cell = 0; cell < m_rules.count(); ++cell)
            if (m_rules.isLocked(cell) && !m_tiles[size_t(cell)]->atHome()) m_tiles[size_t(cell)]->setHome();
    }
    if (m_rules.solved()) complete();
}

void qelTileRotGame::update(float dt) {
    xuiContainer::update(dt);
    switch (m_state) {
        case kPlay:
            if (m_hovering) qelPulsingFrame::pulse(m_hoverFrame);
            break;
        case kTurning:
            if (m_tiles[size_t(m_selected)]->rotationState() == qelTileRotGameObject::kTurned) finishTurn();
            break;
        case kEnding:
            // Going idle on the frame the delay passes keeps the owner from being told again.
            if (stepEnd(dt)) m_state = kIdle;
            break;
        default:
            break;
    }
}

void qelTileRotGame::complete() {
    // A second call during the ending must not restart the delay.
    if (m_state == kEnding) return;
    qelPanelSwitch::hide(m_backgroundOverlay);
    // Works from an unfinished board too: all cells are locked and the tiles set upright and home,
    // whatever their angles.
    m_rules.lockAll();
    settleTiles(m_tiles);
    beginEnd();
    m_state = kEnding;
}

void qelTileRotGame::reset() {
    deleteTiles(m_tiles);
    // The rules go together with the tiles, as their cell count is used to index the list.
    m_rules = qelTileRotRules();
    // These nodes belong to the level's board, so they are forgotten rather than deleted; m_board
    // itself stays for another start.
    m_objects = nullptr;
    m_hoverFrame = nullptr;
    m_backgroundOverlay = nullptr;
    stopEnd();
    m_state = kIdle;
}
