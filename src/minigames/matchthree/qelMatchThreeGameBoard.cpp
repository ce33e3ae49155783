/*
 * Deals, clears, drops and refills the items of a match-three board, and plays its end sequence.
 * The game calls prepare() and then deal(). After a swap it calls resolveMatches(), which notes
 * the cells to clear in m_clear and enters kClearing. update() then goes through kClearing and
 * kFalling and resolves again while new runs appear, until the board rests in kIdle. Questions
 * about runs, moves and power-ups go to a rules object built from the grid and the tiles. Blast
 * pictures are held in m_blasts until removeFinishedBlasts() deletes them.
 */
#include "qelMatchThreeGameBoard.h"

#include <algorithm>

#include "qelApplication.h"
#include "qelMatchThreeGame.h"
#include "qelMatchThreeGameItem.h"
#include "qelMatchThreeGameItemType.h"
#include "qelMatchThreeGameTile.h"
#include "qelMatchThreeNumbers.h"
#include "qelPanelSwitch.h"
#include "qelRandomSource.h"
#include "qelScoreInterface.h"
#include "xuiImage.h"
#include "xuiSFX.h"

namespace {

using Cell = qelFallingGrid::Cell;
using Rules = qelMatchThreeRules;

constexpr const char16_t *kBlastUp = u"bombanim_up";
constexpr const char16_t *kBlastDown = u"bombanim_down";
constexpr const char16_t *kBlastLeft = u"bombanim_left";
constexpr const char16_t *kBlastRight = u"bombanim_right";

// Gives null for a missing tile as well as for a tile without an item, so callers need one test.
// The cast relies on makeItem() as the maker of the board's items.
qelMatchThreeGameItem *itemOf(const qelFallingTile *tile) {
    return tile ? static_cast<qelMatchThreeGameItem *>(tile->item()) : nullptr;
}

}  // namespace

qelMatchThreeGameBoard::~qelMatchThreeGameBoard() = default;

bool qelMatchThreeGameBoard::isKindOf(int32_t kind) const {
    return answersKinds(kind, {kKindMatchThreeGameBoard, kKindContainer, kKindControl});
}

// Returns the first problem found, or an empty text for a playable board. The casts are there
// because the node search takes a mutable root; nothing is changed through them here.
std::u16string qelMatchThreeGameBoard::levelProblem() const {
    std::u16string problem =
        qelFallingBoard::problem(kKindMatchThreeGameTile, kKindMatchThreeGameItemType, Rules::kFewestTypes);
    if (!problem.empty()) return problem;
    if (!qelFindNode(u"powerups", kKindContainer, const_cast<qelMatchThreeGameBoard *>(this)))
        return u"the board needs its \"powerups\"";
    const auto *types =
        xuiCast<xuiContainer>(qelFindNode(u"itemtypes", kKindContainer, const_cast<qelMatchThreeGameBoard *>(this)));
    // makeItem() gives no item for a type without a bomb picture, so only types that have one
    // count towards the fewest allowed.
    const auto bombs = std::count_if(types->children().begin(), types->children().end(), [](const xuiControl *child) {
        const auto *type = xuiCast<qelMatchThreeGameItemType>(child);
        return type && type->bombTexture();
    });
    if (bombs < Rules::kFewestTypes) return u"the item types need their bomb pictures";
    return {};
}

// A Cell names its row first, while cellAt() takes the column first.
qelMatchThreeGameTile *qelMatchThreeGameBoard::tileAt(Cell cell) const {
    return static_cast<qelMatchThreeGameTile *>(cellAt(cell.col, cell.row));
}

// Must run before deal(), which hands m_powerUps to the tiles. The four blast blueprints get their
// frame time and single play here, ahead of the copies that spawnBlast() makes from them.
void qelMatchThreeGameBoard::prepare() {
    prepareCells();
    const float frameSeconds = m_game ? m_game->tuning().blastFrameSeconds : 0.0f;
    for (const char16_t *id : {kBlastUp, kBlastDown, kBlastLeft, kBlastRight})
        if (auto *blueprint = xuiCast<xuiImage>(qelFindNode(id, kKindImage, this))) {
            blueprint->setFrameTime(frameSeconds);
            blueprint->setPlayCount(1);
        }
    m_powerUps = xuiCast<xuiContainer>(qelFindNode(u"powerups", kKindContainer, this));
    m_state = kIdle;
}

qelFallingItem *qelMatchThreeGameBoard::makeItem(const qelFallingItemType &type) {
    const auto &own = static_cast<const qelMatchThreeGameItemType &>(type);
    // resolveMatches() can turn an item into a bomb later, so a type that lacks the picture yields
    // no item at all.
    if (!own.bombTexture()) return nullptr;
    auto *item = new qelMatchThreeGameItem;
    item->makeTextures(type.staticTexture(), type.animatedTexture());
    item->makeBombTexture(own.bombTexture());
    return item;
}

// The tile loses its power-up even when no item can be made for it. Tutorial items skip the
// drop-in, which is why deal() can go straight to kIdle for them.
void qelMatchThreeGameBoard::newItem(qelMatchThreeGameTile &tile, const qelFallingItemType &type) {
    auto *item = static_cast<qelMatchThreeGameItem *>(createItem(tile, type));
    tile.clearPowerUp();
    if (!item) return;
    if (m_game) item->setTuning(&m_game->tuning());
    if (!m_game || !m_game->inTutorial()) item->dropIn();
}

// A type is refused as soon as the row or the column reports more than 1: row 1 with column 1
// passes, row 2 with column 0 does not. Type number 0 fits anywhere.
bool qelMatchThreeGameBoard::fitsWithoutRun(const Rules &rules, Cell cell, const qelFallingItemType &type) const {
    const int32_t number = type.typeNumber();
    return number == 0 || (rules.rowRunLength(cell.row, number, cell.col, true) <= 1 &&
                           rules.columnRunLength(cell.col, number, cell.row, true) <= 1);
}

void qelMatchThreeGameBoard::fillRandom() {
    Rules cells = rules();
    for (int32_t row = 0; row < rows(); ++row)
        for (int32_t col = 0; col < cols(); ++col) {
            qelMatchThreeGameTile *tile = tileAt({row, col});
            // Occupied tiles are passed over, so the layout that fillTutorial() has placed stays.
            if (!tile || tile->item()) continue;
            const qelFallingItemType *type = pickItemType([&](const qelFallingItemType &t) {
                return fitsWithoutRun(cells, {row, col}, t);
            });
            if (!type) continue;
            newItem(*tile, *type);
            // Later cells are tested against this same grid, so each new item is entered at once.
            // Without that, a run could be dealt.
            if (tile->item()) cells.items().set(row, col, type->typeNumber());
        }
}

void qelMatchThreeGameBoard::fillTutorial() {
    const std::vector<qelFallingItemType *> types = itemTypes();
    // A board too small for the layout is dealt at random instead.
    if (rows() >= kTutorialRows && cols() >= kTutorialCols && types.size() > 3) {
        // Row 3 becomes types 3 3 2 3, with another 3 below the 2. Swapping columns 2 and 3 gives
        // 3 3 3 2, a run of three. tutorialPair() names the same two cells, so the two must change
        // together. Type index 3 is the reason for asking for more than 3 types.
        const struct {
            Cell cell;
            size_t type;
        } kLayout[] = {{{3, 0}, 3}, {{3, 1}, 3}, {{3, 3}, 3}, {{4, 2}, 3}, {{3, 2}, 2}};
        for (const auto &place : kLayout)
            if (qelMatchThreeGameTile *tile = tileAt(place.cell)) newItem(*tile, *types[place.type]);
    }
    fillRandom();
}

void qelMatchThreeGameBoard::deal(bool tutorial) {
    destroyAllItems();
    if (itemsContainer()) {
        if (tutorial) {
            fillTutorial();
        } else {
            fillRandom();
        }
    }
    sortItems();
    for (qelFallingTile *cell : cells()) {
        auto *tile = static_cast<qelMatchThreeGameTile *>(cell);
        if (!tile) continue;
        tile->setPowerUpLayer(m_powerUps);
        tile->setPowerUpLook(m_powerUpSize.x, m_powerUpSize.y, m_game ? m_game->tuning().powerUpFrameSeconds : 0.0f);
    }
    if (m_game) m_game->tuning().currentAcceleration = m_game->tuning().dropAcceleration;
    m_cascade = 0;
    // Tutorial items stand in place from the start, so there is nothing to wait for. Otherwise
    // update() leaves kDroppingIn when all items have settled.
    m_state = tutorial ? kIdle : kDroppingIn;
}

// Describes the board at the time of the call, with item types from the grid and power-ups from
// the tiles. Code that goes on to change tiles has to call this again or enter the change in its
// own rules object.
Rules qelMatchThreeGameBoard::rules() const {
    Rules rules(grid());
    for (int32_t row = 0; row < rules.items().rows(); ++row)
        for (int32_t col = 0; col < rules.items().cols(); ++col)
            if (const qelMatchThreeGameTile *tile = tileAt({row, col})) rules.setPowerUp({row, col}, tile->powerUp());
    return rules;
}

bool qelMatchThreeGameBoard::noMoveLeft() const { return rules().noMoveLeft(); }

// The game asks this after the two items have changed places and come to rest, not before the
// swap.
bool qelMatchThreeGameBoard::swapMakesRun(const qelMatchThreeGameTile &a, const qelMatchThreeGameTile &b) const {
    return rules().swapMakesRun({a.row(), a.col()}, {b.row(), b.col()});
}

// Also true for a board without items, so a waiting state does not hang on an empty one.
bool qelMatchThreeGameBoard::allItemsSettled() const {
    return std::all_of(items().begin(), items().end(), [](const qelFallingItem *item) {
        return static_cast<const qelMatchThreeGameItem *>(item)->isSettled();
    });
}

void qelMatchThreeGameBoard::play(Sound sound) const {
    if (m_sounds[sound]) m_sounds[sound]->play();
}

void qelMatchThreeGameBoard::awardSwapPowerUps(qelMatchThreeGameTile &a, qelMatchThreeGameTile &b) {
    for (qelMatchThreeGameTile *tile : {&a, &b}) {
        // The rules are built anew for each tile, so the question for b is asked after a has
        // received its award.
        const int32_t kind = rules().swapPowerUp({tile->row(), tile->col()});
        if (kind == Rules::kNoPowerUp) continue;
        tile->setPowerUp(m_powerUpTextures[kind], kind);
        play(kPowerUpSound);
    }
}

void qelMatchThreeGameBoard::clearTables() { m_clear.clear(); }

// Works in passes whose order matters: awards, marking with blasts, flags, clearing, score, bombs.
// Without a run m_clear stays empty and the state is left alone, which is how a cascade ends.
void qelMatchThreeGameBoard::resolveMatches() {
    Rules cells = rules();
    // Awards go onto the tiles first, so that the last pass finds them and turns their items into
    // bombs.
    for (const Rules::Award &award : cells.markPowerUps()) {
        play(kPowerUpSound);
        tileAt(award.cell)->setPowerUp(m_powerUpTextures[award.kind], award.kind);
    }
    clearTables();
    for (const Cell cell : cells.runCells()) {
        qelMatchThreeGameTile *tile = tileAt(cell);
        // The key is row * cols() + col. With 8 columns, row 2 and column 3 give 19, and 19 / 8 =
        // 2 and 19 % 8 = 3 lead back to the cell.
        m_clear[cell.row * cols() + cell.col] = Rules::kFlagRun;
        qelMatchThreeGameItem *item = itemOf(tile);
        if (item && item->isBomb()) {
            // detonate() reads the tile's power-up, so it runs before that is cleared. Left in
            // place, the power-up would make the item a bomb again in the last pass.
            detonate(*tile);
            tile->clearPowerUp();
            item->clearBomb();
            play(kBombSound);
            // A detonated cell carries both flags into score(), as part of a run and of a blast.
            m_clear[cell.row * cols() + cell.col] |= Rules::kFlagBlasted;
        } else {
            play(kMatchSound);
        }
    }
    // isCleared() is read before startClear() acts on the tiles, so cells cleared by this move can
    // be told from those cleared earlier.
    for (auto &[index, flags] : m_clear)
        if (!cellAt(index % cols(), index / cols())->isCleared()) flags |= Rules::kFlagNewlyCleared;
    for (const auto &[index, flags] : m_clear) tileAt({index / cols(), index % cols()})->startClear();
    if (m_game) score();
    // Cells that still carry a power-up now get a bomb, which update() neither waits for nor
    // destroys.
    for (const auto &[index, flags] : m_clear) {
        qelMatchThreeGameTile *tile = tileAt({index / cols(), index % cols()});
        if (tile->powerUp() != Rules::kNoPowerUp && itemOf(tile)) itemOf(tile)->makeBomb();
    }
    if (!m_clear.empty()) m_state = kClearing;
}

// Spreads m_clear over a full grid, with 0 for untouched cells, and scores runs and blasts in
// separate passes. It reads m_game unchecked, so callers must make sure there is one.
void qelMatchThreeGameBoard::score() {
    if (!scoreKeeper()) return;
    std::vector<int32_t> flags(size_t(rows()) * size_t(cols()), 0);
    for (const auto &[index, bits] : m_clear) flags[size_t(index)] = bits;
    int32_t cleared = 0;
    const int32_t w = m_game->tileWidth(), h = m_game->tileHeight();
    for (int32_t flag : {Rules::kFlagRun, Rules::kFlagBlasted})
        for (const Rules::Run &run : Rules::scoreRuns(rows(), cols(), flags, flag, cleared)) {
            const int32_t x = tileX() + run.at.col * w, y = tileY() + run.at.row * h;
            // The score is placed half a run back from run.at along the run: for a row of 3 with
            // tiles 40 wide, that is 60 to the left.
            scoreKeeper()->addMatchThreeRun(run.column ? x : x - w * run.length / 2,
                                            run.column ? y - h * run.length / 2 : y, run.length, run.cleared,
                                            m_cascade);
        }
}

// The two sweeps of a direction overlap on the bomb's own cell: the upward one ends at cell.y +
// m_powerUpSize.y and the downward one begins at cell.y. Left and right do the same along x.
void qelMatchThreeGameBoard::detonate(qelMatchThreeGameTile &bomb) {
    const int32_t kind = bomb.powerUp();
    const xuiRect &cell = bomb.rect();
    if (kind == Rules::kVertical || kind == Rules::kBothWays) {
        sweep(bomb, kBlastUp, -1, 0, {cell.x, cell.y + m_powerUpSize.y});
        sweep(bomb, kBlastDown, 1, 0, {cell.x, cell.y});
    }
    if (kind == Rules::kHorizontal || kind == Rules::kBothWays) {
        sweep(bomb, kBlastLeft, 0, -1, {cell.x + m_powerUpSize.x, cell.y});
        sweep(bomb, kBlastRight, 0, 1, {cell.x, cell.y});
    }
}

// Sends one blast picture from the bomb towards the board's edge and ties each item on the way to
// one of its frames. Without the blueprint nothing is swept and no further cell is marked.
void qelMatchThreeGameBoard::sweep(qelMatchThreeGameTile &bomb, const char16_t *templateId, int32_t dRow, int32_t dCol,
                                   xuiPoint at) {
    auto *blueprint = xuiCast<xuiImage>(qelFindNode(templateId, kKindImage, this));
    if (!blueprint) return;
    const xuiRect &cell = bomb.rect();
    // Across its direction the picture is centred on the cell: a frame 60 wide over a cell 40 wide
    // begins 10 to the left of it.
    const int32_t fw = blueprint->frameWidth(), fh = blueprint->frameHeight();
    // Up and left sweeps end at the given corner; down and right ones begin there.
    const xuiPoint corner = dRow != 0 ? xuiPoint{cell.x - (fw - cell.w) / 2, dRow < 0 ? at.y - fh : at.y}
                                      : xuiPoint{dCol < 0 ? at.x - fw : at.x, cell.y - (fh - cell.h) / 2};
    xuiImage *copy = spawnBlast(*blueprint, corner);
    // The last rows() or cols() frames are matched to the cells. With 20 frames and 8 rows, the
    // cell next to the bomb waits for frame 12 and the one after it for 13. Skipped cells still
    // use up a frame, which keeps frame and distance in step.
    int32_t frame = copy->frameCount() - (dRow != 0 ? rows() : cols());
    for (Cell c{bomb.row() + dRow, bomb.col() + dCol}; c.row >= 0 && c.row < rows() && c.col >= 0 && c.col < cols();
         c = {c.row + dRow, c.col + dCol}, ++frame) {
        qelMatchThreeGameTile *tile = tileAt(c);
        qelMatchThreeGameItem *item = itemOf(tile);
        if (!item || item->state() == qelFallingItem::kRemovalRequested) continue;
        tile->waitForBlast(copy, frame);
        // A bomb met on the way loses its bomb state here and is not detonated by this sweep.
        item->clearBomb();
        m_clear[c.row * cols() + c.col] = Rules::kFlagBlasted;
    }
}

// The play type is set on the blueprint before it is copied, so the copy starts as a single shot.
// The board keeps the copy in m_blasts and has to delete it later.
xuiImage *qelMatchThreeGameBoard::spawnBlast(xuiImage &blueprint, xuiPoint corner) {
    blueprint.setPlayType(xuiImage::kPlaySingleShot);
    auto *copy = new xuiImage(blueprint);
    // The copy starts with the blueprint's parent: it belongs nowhere until it is added.
    copy->setParent(nullptr);
    copy->setFlag(kNodeFlagUpdate | kNodeFlagRender, true);
    // The copy draws one frame of its sheet at a time: placed and cut to one frame before it
    // joins the board, its arrival, steps and removal redraw only where its frames go, not the
    // whole sheet's area there and where the blueprint stands.
    copy->setRect(corner.x, corner.y, blueprint.frameWidth(), blueprint.frameHeight(), true);
    if (auto *parent = xuiCast<xuiContainer>(blueprint.parent())) parent->addChild(copy);
    copy->invalidate();
    m_blasts.push_back(copy);
    return copy;
}

// Goes from the newest blast back and stops at the first one still playing, so an older one that
// has finished waits behind it. True means that no blast is left.
bool qelMatchThreeGameBoard::removeFinishedBlasts() {
    while (!m_blasts.empty()) {
        xuiImage *copy = m_blasts.back();
        if (copy->playType() != xuiImage::kPlayStop) return false;
        m_blasts.pop_back();
        // Cells still waiting for it clear now: nothing refers to the copy once it is gone.
        for (qelFallingTile *cell : cells())
            if (cell) static_cast<qelMatchThreeGameTile *>(cell)->blastEnded(copy);
        qelPanelSwitch::hide(copy);
        if (auto *parent = xuiCast<xuiContainer>(copy->parent())) parent->removeChild(copy);
        delete copy;
    }
    return true;
}

void qelMatchThreeGameBoard::fall(qelFallingItem &item, qelFallingTile &to) {
    static_cast<qelMatchThreeGameItem &>(item).dropTo(to);
}

void qelMatchThreeGameBoard::applyGravity() {
    // Existing items drop first, so the empty cells found afterwards are the ones that need new
    // items.
    applyDrops();
    Rules cells = rules();
    for (const Cell cell : cells.items().emptyCells()) {
        const qelFallingItemType *type =
            pickItemType([&](const qelFallingItemType &t) { return fitsWithoutRun(cells, cell, t); });
        // When no type can be picked, the cell stays empty until a later refill.
        if (!type) continue;
        qelMatchThreeGameTile *tile = tileAt(cell);
        newItem(*tile, *type);
        if (tile->item()) cells.items().set(cell.row, cell.col, type->typeNumber());
    }
    sortItems();
}

// Does nothing unless the board is idle. Random cells are tried first so that hints vary, then
// each cell in order, so that bad luck cannot hide a move: on an 8 by 8 board, up to 64 draws and
// then up to 64 cells.
void qelMatchThreeGameBoard::showHint() {
    if (m_state != kIdle) return;
    Rules cells = rules();
    const auto noMoves = [this] {
        if (m_game && m_game->owner()) m_game->owner()->showMatchThreeNoMoreMoves();
    };
    if (cells.noMoveLeft()) return noMoves();
    const auto glow = [&](Cell from) {
        // Succeeds only when the cell has a move and both cells hold items, so a hint never glows
        // on one side alone.
        const std::optional<Cell> to = cells.findMoveFrom(from.row, from.col);
        if (!to || !itemOf(tileAt(from)) || !itemOf(tileAt(*to))) return false;
        itemOf(tileAt(from))->startHintGlow();
        itemOf(tileAt(*to))->startHintGlow();
        return true;
    };
    for (int32_t tries = 0; tries < rows() * cols(); ++tries) {
        const int32_t row = random().index(rows());
        if (glow({row, random().index(cols())})) return;
    }
    for (int32_t row = 0; row < rows(); ++row)
        for (int32_t col = 0; col < cols(); ++col)
            if (glow({row, col})) return;
    noMoves();
}

// All items go first, because fillRandom() passes over tiles that still hold one. The game waits
// for the new drop-in to end before play goes on.
void qelMatchThreeGameBoard::shuffle() {
    destroyAllItems();
    for (qelFallingTile *cell : cells())
        if (cell) static_cast<qelMatchThreeGameTile *>(cell)->clearPowerUp();
    fillRandom();
    sortItems();
    m_state = kDroppingIn;
}

// Besides naming the cells of the tutorial swap it highlights their items, until
// restoreHighlightedItems() is called. With 3 or fewer rows or columns both tiles are null, which
// the caller must allow for.
std::pair<qelMatchThreeGameTile *, qelMatchThreeGameTile *> qelMatchThreeGameBoard::tutorialPair() {
    qelMatchThreeGameTile *a = rows() > 3 && cols() > 3 ? tileAt({3, 2}) : nullptr;
    qelMatchThreeGameTile *b = rows() > 3 && cols() > 3 ? tileAt({3, 3}) : nullptr;
    for (qelMatchThreeGameTile *tile : {a, b})
        if (itemOf(tile)) itemOf(tile)->setHighlighted(true);
    return {a, b};
}

void qelMatchThreeGameBoard::restoreHighlightedItems() {
    for (qelFallingItem *item : items()) static_cast<qelMatchThreeGameItem *>(item)->setHighlighted(false);
}

void qelMatchThreeGameBoard::startEndSequence() {
    // This only requests the end; the next update() begins it through endStep().
    m_state = kEndRequested;
    // The power-up pictures go out of sight; their cells keep them for the next level.
    for (qelFallingTile *cell : cells())
        if (cell) static_cast<qelMatchThreeGameTile *>(cell)->clearPowerUp();
}

void qelMatchThreeGameBoard::reset() {
    while (!m_blasts.empty()) {
        // removeFinishedBlasts() leaves a playing blast in place, so without this stop the loop
        // would not end. Blasts also have to go before forgetCells(), because their end is
        // reported to the cells.
        m_blasts.back()->setPlayType(xuiImage::kPlayStop);
        removeFinishedBlasts();
    }
    destroyAllItems();
    forgetCells();
    clearTables();
    m_state = kIdle;
}

// Gives the middle of the edge that two neighbours share: tiles of 40 by 40 at (100, 80) and (140,
// 80) give (140, 100). Equal x means that one tile lies above the other.
xuiPoint qelMatchThreeGameBoard::pointBetween(const qelMatchThreeGameTile &a, const qelMatchThreeGameTile &b) {
    const xuiRect &ra = a.rect(), &rb = b.rect();
    if (ra.x == rb.x) return {ra.x + ra.w / 2, std::max(ra.y, rb.y)};
    return {std::max(ra.x, rb.x), ra.y + ra.h / 2};
}

// Advances the end by at most one stage per update. An early return keeps the stage until its last
// item is gone or its last image is transparent, and a stage with nothing to wait for passes on
// the next call. In kIdle and kEndFinished nothing happens.
void qelMatchThreeGameBoard::endStep() {
    if (m_state == kEndRequested) {
        for (qelFallingTile *cell : cells()) {
            auto *tile = static_cast<qelMatchThreeGameTile *>(cell);
            if (!tile) continue;
            tile->startFinalFade();
            if (qelMatchThreeGameItem *item = itemOf(tile)) {
                item->clearBomb();
                item->startScaleOut(true);
            }
        }
        m_state = kEndVanishing;
    } else if (m_state == kEndVanishing) {
        for (qelFallingTile *cell : cells())
            if (itemOf(cell) && itemOf(cell)->state() != qelFallingItem::kGone) return;
        for (xuiControl *child : backgroundTiles() ? backgroundTiles()->children() : std::vector<xuiControl *>{})
            if (auto *image = xuiCast<xuiImage>(child)) {
                image->setAlpha(1.0f);
                image->fadeTo(0.0f, kBackgroundFadeSeconds, 0.0f);
            }
        m_state = kEndFading;
    } else if (m_state == kEndFading) {
        for (xuiControl *child : backgroundTiles() ? backgroundTiles()->children() : std::vector<xuiControl *>{})
            if (auto *image = xuiCast<xuiImage>(child); image && image->alpha() > 0.0f) return;
        m_state = kEndFinished;
    }
}

void qelMatchThreeGameBoard::update(float dt) {
    qelFallingBoard::update(dt);
    switch (m_state) {
        case kDroppingIn:
            if (allItemsSettled()) m_state = kIdle;
            break;
        case kClearing: {
            // Each marked item must be gone before anything drops, except bombs, which stay on the
            // board.
            for (const auto &[index, flags] : m_clear) {
                const qelMatchThreeGameItem *item = itemOf(cellAt(index % cols(), index / cols()));
                if (item && item->state() != qelFallingItem::kGone && !item->isBomb()) return;
            }
            for (const auto &[index, flags] : m_clear) {
                qelMatchThreeGameTile *tile = tileAt({index / cols(), index % cols()});
                // A tile with a power-up keeps its item, the bomb made by resolveMatches().
                if (tile->powerUp() == Rules::kNoPowerUp) destroyItem(tile->item());
            }
            applyGravity();
            m_state = kFalling;
            break;
        }
        case kFalling:
            if (!allItemsSettled()) break;
            // Set before the next pass, so kIdle stands if nothing matches or the second help page
            // holds the board. resolveMatches() replaces it with kClearing when there is more to
            // clear.
            m_state = kIdle;
            if (m_game && m_game->showSecondHelp()) {
                // Raised before the next pass is scored: the runs of the swap itself count with
                // cascade 0, the first ones to follow with 1.
                m_game->tuning().currentAcceleration += m_game->tuning().cascadeAcceleration;
                ++m_cascade;
                resolveMatches();
            }
            break;
        default:
            endStep();
            break;
    }
}
