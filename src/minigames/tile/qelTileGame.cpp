/*
 * Runs the puzzle in which tiles of a cut-up picture are swapped until each is in its home cell.
 * start() cuts the picture, deals the tiles and places them; handleEvent() then takes one click to
 * select and another to swap. update() drives the glide, the hint and the ending according to
 * m_state. m_rules knows which tile is in which cell, while the nodes only show it, so the two are
 * brought together in finishSwap(). reset() ends a level.
 */
#include "qelTileGame.h"

#include "qelApplication.h"
#include "qelPanelSwitch.h"
#include "qelPulsingFrame.h"
#include "qelRandomSource.h"
#include "qelScoreInterface.h"
#include "qelTileGameObject.h"
#include "qelTileGameObjects.h"
#include "qelTileNodes.h"
#include "qelTileTextures.h"
#include "xuiEvent.h"
#include "xuiImage.h"
#include "xuiSFX.h"

using namespace qelTileNodes;

qelTileGame::~qelTileGame() = default;

// While this leaves m_board null, start() does nothing.
void qelTileGame::setLevelBoard(xuiNode *board) { m_board = playableBoard<qelTileGameObjects>(board, "tile game"); }

void qelTileGame::start(const std::u16string &location) {
    if (!m_board) return;
    // This only forgets the pointers. Deleting the tiles of an earlier level is the work of
    // reset(), which has to come before a new start.
    m_tiles.clear();
    m_picture.show(firstChild(this), location);
    const xuiRect picture = m_picture.rect();
    if (m_picture.picture()) {
        m_picturePos = {picture.x, picture.y};
        // Whole pixels only: a picture 640 by 480 in 4 columns and 3 rows gives tiles of 160 by
        // 160, and any remainder of the division is left uncovered.
        m_tileSize = {picture.w / m_board->columns(), picture.h / m_board->rows()};
    }
    m_objects = container(m_board, u"objects");
    m_overlays = container(m_board, u"overlays");
    cutTiles();
    xuiNode *frames = firstChild(m_board);
    m_hoverFrame = image(frames, u"tile_select");
    m_selectionFrame = image(frames, u"tile_selected");
    const xuiPoint offset = m_board->frameOffset();
    if (m_hoverFrame) m_hoverFrame->setPosition(offset.x + m_picturePos.x, offset.y + m_picturePos.y);
    qelPanelSwitch::hide(m_selectionFrame);
    // The rules are sized by the tiles actually cut, so cutTiles() must run before this, and the
    // deal before placeTiles().
    m_rules = qelTileSwapRules(int32_t(m_tiles.size()));
    m_rules.deal(random());
    placeTiles();
    stopEnd();
    m_state = kPlay;
}

// Works row by row, so that a tile's index in m_tiles is also its home cell: with 4 columns, row 1
// and column 2 give 6. Without a picture, a container or a usable size it makes no tiles at all.
void qelTileGame::cutTiles() {
    const int32_t rows = m_board->rows(), columns = m_board->columns();
    xuiImage *picture = m_picture.picture();
    if (!m_objects || !picture || !picture->texture() || m_tileSize.x <= 0 || m_tileSize.y <= 0) return;
    for (int32_t r = 0; r < rows; ++r)
        for (int32_t c = 0; c < columns; ++c) {
            auto *tile = new qelTileGameObject();
            tile->setOwnTexture(qelTileTextures::view(
                *picture->texture(), {c * m_tileSize.x, r * m_tileSize.y, m_tileSize.x, m_tileSize.y}));
            tile->setSize(m_tileSize.x, m_tileSize.y);
            // Taken before the push_back, while the size is still this tile's own index.
            tile->setHomeCell(int32_t(m_tiles.size()));
            m_tiles.push_back(tile);
            m_objects->addChild(tile);
        }
}

// Goes by cell, not by tile: the dealt tile gets the overlay and the shadow of the cell it starts
// in.
void qelTileGame::placeTiles() {
    auto *shadows = container(m_board, u"shadows");
    for (int32_t cell = 0; cell < m_rules.count(); ++cell) {
        qelTileGameObject *tile = tileInCell(cell);
        tile->setOverlay(imageAt(m_overlays, cell));
        tile->setShadow(imageAt(shadows, cell));
        tile->setFrameOffset(m_board->frameOffset());
        const xuiPoint at = cellPosition(cell);
        tile->setRect(at.x, at.y, m_tileSize.x, m_tileSize.y, false);
        tile->setTilePosition(at.x, at.y);
    }
}

// With 4 columns, tiles of 160 and the picture at 10, 20, cell 6 is column 2 of row 1, at 330,
// 180. Without a board one column is assumed, which keeps the division defined.
xuiPoint qelTileGame::cellPosition(int32_t cell) const {
    const int32_t columns = m_board ? m_board->columns() : 1;
    return {m_picturePos.x + (cell % columns) * m_tileSize.x, m_picturePos.y + (cell / columns) * m_tileSize.y};
}

// The reverse of cellPosition(): in the same layout the point 400, 200 gives 180 / 160 * 4 + 390 /
// 160 = 4 + 2 = 6. The point must lie inside the picture, as there is no range check here.
int32_t qelTileGame::cellAt(int32_t x, int32_t y) const {
    if (!m_board || m_tileSize.x <= 0 || m_tileSize.y <= 0) return -1;
    return (y - m_picturePos.y) / m_tileSize.y * m_board->columns() + (x - m_picturePos.x) / m_tileSize.x;
}

bool qelTileGame::handleEvent(const xuiEvent &event) {
    if (!m_picture.picture() || !event.hasPosition()) return false;
    // Cleared by every event that has a position; hover() sets it again if the pointer is still
    // over a tile.
    m_hovering = false;
    const int32_t x = event.x, y = event.y;
    if (!m_picture.contains(x, y)) return false;
    const int32_t cell = hitCell(m_tiles, m_rules, x, y);
    if (cell < 0) return false;
    if (event.type == xuiEventMouseMotion) {
        if (m_state == kPlay || m_state == kSelected) hover(x, y);
        return false;
    }
    if (event.type != xuiEventMouseButtonDown || event.button != xuiEvent::kLeftButton) return false;
    if (m_state == kPlay) {
        select(cell);
        return true;
    }
    // A click on the selected tile itself changes nothing, and the selection stays.
    if (m_state == kSelected && cell != m_firstCell) {
        startSwap(cell);
        return true;
    }
    return false;
}

void qelTileGame::hover(int32_t x, int32_t y) {
    if (!m_hoverFrame) return;
    const xuiPoint at = cellPosition(cellAt(x, y));
    m_hoverFrame->setFlag(xuiNode::kNodeFlagRender, true);
    m_hoverFrame->setPosition(at.x + m_board->frameOffset().x, at.y + m_board->frameOffset().y);
    qelPulsingFrame::setAlpha(m_hoverFrame, 1.0f);
    m_hovering = true;
}

void qelTileGame::select(int32_t cell) {
    m_firstCell = cell;
    const xuiRect &r = tileInCell(cell)->rect();
    if (m_selectionFrame) {
        m_selectionFrame->setPosition(r.x + m_board->frameOffset().x, r.y + m_board->frameOffset().y);
        qelPulsingFrame::setAlpha(m_selectionFrame, 1.0f);
        qelPanelSwitch::show(m_selectionFrame);
    }
    qelPulsingFrame::setAlpha(m_hoverFrame, 1.0f);
    play(m_clickedSound);
    m_state = kSelected;
}

// m_rules is left unchanged during the glide, so that tileInCell() goes on giving the same two
// tiles for the two cells until finishSwap().
void qelTileGame::startSwap(int32_t second) {
    m_secondCell = second;
    for (xuiImage *frame : {m_hoverFrame, m_selectionFrame}) {
        if (!frame) continue;
        frame->setFlag(xuiNode::kNodeFlagRender, false);
        qelPulsingFrame::setAlpha(frame, 0.0f);
    }
    m_hovering = false;
    qelTileGameObject *first = tileInCell(m_firstCell);
    qelTileGameObject *other = tileInCell(m_secondCell);
    // Copied before any tile is told to move, because the second glide needs the place where the
    // first tile stood.
    const xuiPoint firstAt{first->rect().x, first->rect().y};
    first->moveTo(other->rect().x, other->rect().y, kGlideSeconds);
    liftTile(first);
    other->moveTo(firstAt.x, firstAt.y, kGlideSeconds);
    liftTile(other);
    play(m_clickedSound);
    m_state = kSwapping;
}

// The gliding pair draws above the other tiles.
void qelTileGame::liftTile(qelTileGameObject *tile) {
    // The overlay is added back after its tile, so that it still draws above it.
    detach(tile->overlay());
    detach(tile);
    m_board->addChild(tile);
    if (tile->overlay()) m_board->addChild(tile->overlay());
}

// Undoes liftTile() once the glide is over. Overlays are added anew, so their order in the
// container may stop following the cells; reach one through its tile.
void qelTileGame::settleTile(qelTileGameObject *tile) {
    detach(tile);
    detach(tile->overlay());
    if (m_objects) m_objects->addChild(tile);
    if (m_overlays && tile->overlay()) m_overlays->addChild(tile->overlay());
}

void qelTileGame::finishSwap() {
    // From here on the two cells name each other's tiles. Both are settled, so the exchange does
    // not matter to the calls below.
    const std::vector<int32_t> home = m_rules.swap(m_firstCell, m_secondCell);
    settleTile(tileInCell(m_firstCell));
    settleTile(tileInCell(m_secondCell));
    for (int32_t cell : home) {
        qelTileGameObject *tile = tileInCell(cell);
        tile->setHome();
        const xuiPoint centre = centreOf(tile->rect());
        if (m_score) m_score->addTileGameTileSwap(centre.x, centre.y);
    }
    if (!home.empty()) {
        // The rank follows the score, for a player.
        if (owner() && owner()->profile()) owner()->updateRank();
        play(m_foundSound);
    }
    invalidate();
    if (m_rules.solved())
        complete();
    else
        m_state = kPlay;
}

// Works during play, with a tile selected or during another hint. The penalty is taken even if the
// rules offer no cell.
void qelTileGame::showHint() {
    if (m_state != kPlay && m_state != kSelected && m_state != kHinting) return;
    if (const std::optional<int32_t> cell = m_rules.hintCell(random())) {
        m_hintCell = *cell;
        // A tile's number is its home cell. If cell 2 holds tile 5, the tiles in cells 2 and 5
        // blink, and swapping them brings tile 5 home.
        m_hintHome = m_rules.tileAt(*cell);
        qelPanelSwitch::hide(m_hoverFrame);
        qelPanelSwitch::hide(m_selectionFrame);
        m_hintTimer.start(kHintSeconds);
        m_state = kHinting;
    }
    if (m_score) m_score->subtractHintPenalty();
}

void qelTileGame::runHint(float dt) {
    m_hintTimer.step(dt);
    for (int32_t cell : {m_hintCell, m_hintHome}) {
        qelTileGameObject *tile = tileInCell(cell);
        // A new fade starts only at either end of the range; in between, the running one is left
        // alone.
        if (tile->alpha() >= 1.0f)
            tile->fadeTo(0.0f, kBlinkSeconds, 0.0f);
        else if (tile->alpha() <= 0.0f)
            tile->fadeTo(1.0f, kBlinkSeconds, 0.0f);
        tile->invalidate();
    }
    if (m_hintTimer.over()) endHint();
}

// Returns to kPlay even if a tile was selected before the hint, so only the hover frame is shown
// again. Both tiles are set fully opaque, wherever their blink had got to.
void qelTileGame::endHint() {
    qelPanelSwitch::show(m_hoverFrame);
    for (int32_t cell : {m_hintCell, m_hintHome}) {
        qelTileGameObject *tile = tileInCell(cell);
        tile->fadeTo(1.0f, 0.0f, 0.0f);
        tile->setAlpha(1.0f);
    }
    m_state = kPlay;
}

void qelTileGame::pulseFrames() {
    if (m_state == kSelected) qelPulsingFrame::pulse(m_selectionFrame);
    if (m_hovering) qelPulsingFrame::pulse(m_hoverFrame);
}

void qelTileGame::update(float dt) {
    xuiContainer::update(dt);
    switch (m_state) {
        case kPlay:
        case kSelected:
            pulseFrames();
            break;
        case kSwapping:
            // Both tiles must have arrived, since finishSwap() settles the pair together.
            if (tileInCell(m_firstCell)->moveState() == qelTileGameObject::kArrived &&
                tileInCell(m_secondCell)->moveState() == qelTileGameObject::kArrived)
                finishSwap();
            break;
        case kHinting:
            runHint(dt);
            break;
        case kEnding:
            if (stepEnd(dt)) m_state = kIdle;
            break;
        default:
            break;
    }
}

void qelTileGame::complete() {
    // A repeated call must not begin the ending again while it is running.
    if (m_state == kEnding) return;
    for (qelTileGameObject *tile : m_tiles) {
        qelPanelSwitch::hide(tile);
        qelPanelSwitch::hide(tile->overlay());
        qelPanelSwitch::hide(tile->shadow());
    }
    beginEnd();
    m_state = kEnding;
}

// The rules are emptied along with the tiles, so that no cell refers to a deleted one. The
// container and frame pointers are dropped too, as they point into the level's board; start()
// looks them up again.
void qelTileGame::reset() {
    deleteTiles(m_tiles);
    m_rules = qelTileSwapRules();
    m_objects = nullptr;
    m_overlays = nullptr;
    m_hoverFrame = nullptr;
    m_selectionFrame = nullptr;
    stopEnd();
    m_state = kIdle;
}
